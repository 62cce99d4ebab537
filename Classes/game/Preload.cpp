#include "Classes/game/Preload.h"

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"

namespace vortanel {

void preloadBattleSounds() {
    static constexpr const char* sounds[] = {
        "bgm_main.mp3",        "bgm_fever.mp3",       "bgm_boss.mp3",     "bgmIsaac.mp3",
        "bgmCdc.mp3",          "bgmHades.mp3",        "se_kettei.mp3",    "se_cansel.mp3",
        "se_camera.mp3",       "se_gacha01.mp3",      "se_gacha02.mp3",   "se_gacha03.mp3",
        "se_levelup.wav",      "se_brave.mp3",        "se_braveCRT.mp3",  "se_skillFever01.mp3",
        "se_skillFever03.mp3", "se_skillFever04.mp3", "se_prestage.mp3",  "se_prestage2.mp3",
        "se_party01.mp3",      "se_party02.mp3",      "se_party03.mp3",   "se_party04.mp3",
        "se_party05_1.mp3",    "se_party05_2.mp3",    "se_party06_1.mp3", "se_party06_2.mp3",
        "se_party07_1.mp3",    "se_party07_2.mp3",    "se_party08_1.mp3", "se_party08_2.mp3",
        "se_party09.mp3",      "se_party10.mp3",      "se_party10_1.mp3", "se_party11_1.mp3",
        "se_party11_2.mp3",    "se_party12.mp3",      "se_party13_1.mp3", "se_party13_2.mp3",
        "se_party14_2.mp3",    "se_party14_1.mp3",    "se_gun01.mp3",     "seDead.mp3",
        "se_dead01.mp3",       "se_dead02.mp3",       "seBossAlert.mp3",  "seBossDead.mp3",
        "seBossEscape.mp3",    "se_cure.mp3"};
    for (const char* sound : sounds)
        engine::audio().preloadEffect(sound);
}

void preloadBattlePictures() {
    static constexpr const char* pictures[] = {
        "damageLabel.png",      "fontBlur_Bold.png",      "brave_kemuri_re.png",    "brave_effect01.png",
        "brave_crt_effect.png", "effect_circle.png",      "skillA_effect.png",      "brave_fever_effect.png",
        "warrior_effect.png",   "mage_effect02.png",      "wMage_effect5.png",      "monk_effect02_re.png",
        "dwarf_effect2.png",    "dwarf_effect3.png",      "dark_effect01.png",      "dark_effect02.png",
        "dragon_shadow.png",    "dragon_effect02.png",    "ninja_effect01.png",     "ninja_effect07.png",
        "time_effect04.png",    "time_effect05.png",      "summoner_effect01.png",  "summoner_effect02.png",
        "kakusei_effect01.png", "kakusei_effect03.png",   "yosei_effect01.png",     "madou_effect01_11.png",
        "madou_effect2.png",    "legend_effect01.png",    "legend_effect03.png",    "monsterCoin_re.png",
        "enshutsu_line.png",    "episode_final_lula.png", "episode_final_lula2.png"};
    for (const char* picture : pictures)
        engine::assets().preload(picture);
}

} // namespace vortanel
