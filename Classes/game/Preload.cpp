/*
 * Lists the pictures and sounds of the main scene and hands them to the engine before they are
 * needed. Three functions each walk one group of pictures, those of the first frame, of battle and
 * of the screens, and pass every picture to a callback. The same lists can therefore be preloaded,
 * decoded ahead or gathered into a vector without being written out again. The first frame's group
 * is worked out from the stored stage and party levels and the screens' group from the language,
 * so both must be settled before these functions run.
 */
#include "Classes/game/Preload.h"

#include "Classes/app/Keys.h"
#include "Classes/app/Localize.h"
#include "Classes/app/Scenes.h"
#include "Classes/game/Members.h"
#include "Classes/game/Stages.h"
#include "Classes/game/economy/Boosts.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Picture.h"
#include "engine/render/Textures.h"
#include "engine/storage/Store.h"

#include <fmt/format.h>

#include <functional>
#include <span>
#include <vector>

namespace vortanel {

namespace {

using EachPicture = std::function<void(const engine::Picture&)>;

// Looks each name up in the assets and passes on the picture by reference. Callers may keep its
// address, as gamePictures does, so the callback must get the assets' own object and not a copy.
void forEach(std::span<const char* const> pictures, const EachPicture& each) {
    for (const char* picture : pictures)
        each(engine::assets().picture(picture));
}

// Wraps the member function so that it can be passed as an EachPicture.
void preload(const engine::Picture& picture) {
    engine::assets().preload(picture);
}

/// What the main scene draws in its first frame.
void firstFramePictures(const EachPicture& each) {
    // These are drawn whatever the progress; what depends on the stage or the party is added below
    // the table.
    static constexpr const char* pictures[] = {
        "cm_tapShield.png",    "cm_menuBack.png",        "cm_menuBtn.png",     "cm_coinBase.png",
        "cm_cameraBtn.png",    "cm_settingBtn.png",      "cm_infoBack.png",    "info_pause_btn.png",
        "skill_baseImage.png", "skill_meterImage.png",   "skill_lightOn.png",  "skill_feverOn.png",
        "skill_swat_swat.png", "screenTexture.png",      "screenMask.png",     "gold_chokin_effect.png",
        "gold_chokinBtn.png",  "zombie_hpMaterBase.png", "zombie_hpMater.png", "skill_lightOff.png",
        "skill_feverOff.png",  "particle_chip.png",      "particle_smoke.png", "particle_drop.png"};
    // Only the band of the stored stage is taken, with its one picture and one set of zombies, so
    // the result differs from one stage to another.
    const StageBand& band = bandOf(engine::store().get(keys::stage));
    each(engine::assets().picture(band.picture));
    forEach(pictures, each);
    // The literal is made a string_view by hand because a braced list in a range-for needs all its
    // elements to have one type.
    for (const std::string_view figures : {std::string_view("brave"), band.zombies.set})
        std::ranges::for_each(engine::assets().animations(figures).sheets, each);
    // Only hired members cost anything here. If the Warrior has level 3 and the others 0, the loop
    // yields the sheets of warrior_temp and swat. Swat is tested first, so his sheets are taken
    // without a level being read for him.
    for (int member = 0; member < std::ssize(members); ++member)
        if (member == Swat || engine::store().get(keys::partyLevel[member]) != 0)
            std::ranges::for_each(engine::assets().animations(members[member].set).sheets, each);
}

} // namespace

// The table is the same at every stage, so boss and fever music is loaded even when neither is
// near. A new sound has to be added here by its file name to be loaded ahead.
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
        "seBossEscape.mp3",    "se_cure.mp3",         "seGogogo.mp3",     "se_party04_2.mp3"};
    for (const char* sound : sounds)
        engine::audio().preloadEffect(sound);
}

namespace {

// Takes no account of progress: the effects of members not yet hired are included. A name added
// here reaches both preloadBattlePictures and gamePictures.
void battlePictures(const EachPicture& each) {
    static constexpr const char* pictures[] = {
        "damageLabel.png",        "fontBlur_Bold.png",       "brave_kemuri_re.png",
        "brave_effect01.png",     "brave_crt_effect.png",    "effect_circle.png",
        "skillA_effect.png",      "brave_fever_effect.png",  "warrior_effect.png",
        "mage_effect02.png",      "wMage_effect5.png",       "monk_effect02_re.png",
        "dwarf_effect2.png",      "dwarf_effect3.png",       "dark_effect01.png",
        "dark_effect02.png",      "dragon_shadow.png",       "dragon_effect02.png",
        "ninja_effect01.png",     "ninja_effect07.png",      "time_effect04.png",
        "time_effect05.png",      "summoner_effect01.png",   "summoner_effect02.png",
        "kakusei_effect01.png",   "kakusei_effect03.png",    "yosei_effect01.png",
        "madou_effect01_11.png",  "madou_effect2.png",       "legend_effect01.png",
        "legend_effect03.png",    "monsterCoin_re.png",      "enshutsu_line.png",
        "episode_final_lula.png", "episode_final_lula2.png", "zombieBoss_hpMaterBase.png",
        "zombieBoss_hpMater.png", "bossTimeBase.png",        "bossTimeBaseMeter.png",
        "bossTimeBaseUe.png",     "info_escape_btn2.png"};
    forEach(pictures, each);
}

// Some effects, such as particle_drop.png, are in the first frame's table too, so a walk over both
// groups meets them twice. The numbered icons at the end count from 1 and are padded to two
// digits: icon_party01.png to icon_party14.png, as partySize is 14 and leaves out Swat.
void screenPictures(const EachPicture& each) {
    static constexpr const char* pictures[] = {
        // Effects
        "gold_chokin_effect.png", "gold_chokinBtn.png", "zombie_hpMaterBase.png", "zombie_hpMater.png",
        "particle_drop.png", "particle_spark.png", "particle_star.png", "particle_flame.png",
        "wMage_effect4.png", "monk_effect_circle.png", "particle_chip.png", "particle_puff.png",
        "ninja_effect04.png", "dragon_effect_g.png", "kakusei_effect04.png", "madou_effe.png",
        "skill_lightOff.png", "skill_feverOff.png", "particle_glow.png", "skill_fever_fever.png",
        "fontBlur_italic36.png", "particle_confetti.png",
        // The menu, its tabs and panels
        "cm_tab.png", "cm_tab_btn.png", "cm_tab_closeOn.png", "cm_tab_braveOn.png", "cm_tab_braveOff.png",
        "cm_tab_partyOn.png", "cm_tab_partyOff.png", "cm_tab_boostOn.png", "cm_tab_boostOff.png",
        "cm_tab_shopOn.png", "cm_tab_shopOff.png", "cm_btn_coin.png", "cm_btn_coin_no.png", "cm_btn_none.png",
        "cm_btn_none_no.png", "cm_btn_dia.png", "10upBtn.png", "cm_btn_coinOn.png", "cm_btn_diaOn.png",
        "10upBtnOn.png", "cm_menuBtnOn.png", "cm_settingBtnOn.png", "gold_chokinBtnOn.png",
        "event_playBtnOn.png", "info_escape_btn2On.png", "icon_brave_brave.png", "icon_brave_lightning.png",
        "icon_brave_fever.png", "icon_brave_swat.png", "icon_brave_prestage.png", "icon_unknown.png",
        "icon_mask.png", "boost_gachaBtn.png", "gachaBall_mask.png", "gachaBall_red.png",
        "icon_shop_reward.png", "icon_shop_rewardOrb.png",
        // Windows
        "setting_window.png", "setting_closeBtn.png", "setting_bgm.png", "setting_se.png",
        "setting_stats.png", "setting_event.png", "setting_notifi.png", "setting_rate.png",
        "setting_twitter.png", "setting_fb.png", "setting_rcApp01.png", "setting_rcApp02.png",
        "setting_rcApp03.png", "setting_rcApp04.png", "event_window.png", "event_playBtn.png",
        "cm_alertWindow_s.png", "cm_alertBtn_ok.png", "cm_alertBtn_yes.png", "cm_alertBtn_no.png",
        "gacha_alertWindow.png", "pause_playBtn.png", "pause_twBtn.png", "alertWindow_prestage.png",
        "prestage_alertWindow2.png", "prestage_alertBtnLong.png"};
    forEach(pictures, each);
    // Each window has its text in the picture, so there is one file per language and only the
    // chosen one is passed on. The names go in the order Chinese, English, Japanese, like the
    // texts of a LocalizedText; swapping them would show the wrong language.
    for (const char* window : {"alertWin_video", "alertWin_review"})
        each(engine::assets().picture(Localize::localize(fmt::format("{}_hanz.png", window),
                                                         fmt::format("{}_en.png", window),
                                                         fmt::format("{}_ja.png", window))));
    // The members' and boosts' icons, and the thirteen episodes'.
    for (const auto& [family, count] : {std::pair{"icon_party{:02}.png", partySize},
                                        {"icon_boost{:02}.png", boostCount},
                                        {"event{:02}_icon.png", 13}})
        for (int number = 1; number <= count; ++number)
            each(engine::assets().picture(fmt::format(fmt::runtime(family), number)));
}

} // namespace

// Leaves out the first frame's group, which is dealt with in decodeGameAhead.
void preloadBattlePictures() {
    battlePictures(preload);
}

// The two alert windows are picked by language during this call, so the language has to be known
// by then.
void preloadScreenPictures() {
    screenPictures(preload);
}

// Goes over the pictures twice with different tests: first the costly ones from all three groups,
// then the first frame's group whatever each costs.
void scenes::decodeGameAhead() {
    // What costs more than a frame to make goes up with the first frame, which is long anyway.
    for (const engine::Picture* picture : engine::Textures::costingMoreThanAFrame(gamePictures()))
        picture->decodeAhead();
    // A costly picture of the first frame has already been asked for by the loop above, since
    // gamePictures includes this group; here it is asked for again.
    firstFramePictures([](const engine::Picture& picture) { picture.decodeAhead(); });
}

// Returns pointers that own nothing: the pictures belong to the assets, and callers must not
// delete them. Duplicates are kept, so the vector's size is not the number of different pictures.
std::vector<const engine::Picture*> scenes::gamePictures() {
    std::vector<const engine::Picture*> pictures;
    // Stores the address of the referenced picture, which is valid only as long as the assets keep
    // that object in place.
    const auto add = [&](const engine::Picture& picture) { pictures.push_back(&picture); };
    // The first frame's pictures lead the vector, followed by battle and then the screens. They
    // depend on the store, so a vector kept from an earlier stage may lack the present one's
    // background and zombies.
    firstFramePictures(add);
    battlePictures(add);
    screenPictures(add);
    return pictures;
}

} // namespace vortanel
