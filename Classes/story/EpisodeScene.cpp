/*
 * Builds the saved episode's stage under a black cover, has its pictures decoded early, and takes
 * the scene apart again on the way back to the game. The picture list is worked out from the store
 * alone, so decoding can start before any EpisodeScene exists. init looks up the script, hangs
 * crowd and grain on the stage and hands over to onEpisodeStart two seconds later. From then on
 * timers use the stage and the crowd's layers, which is why onGameView stops them before it lets
 * go of either.
 */
#include "Classes/story/EpisodeScene.h"

#include "Classes/app/Keys.h"
#include "Classes/app/Scenes.h"
#include "Classes/common/Effect.h"
#include "Classes/common/Iris.h"
#include "Classes/common/Layers.h"
#include "Classes/common/Scenery.h"
#include "Classes/common/Volume.h"
#include "Classes/story/scripts/Cast.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/core/Assets.h"
#include "engine/render/ParticleDefinition.h"
#include "engine/render/Picture.h"

namespace vortanel {
namespace {

/// The effects that a fight in an episode can show.
constexpr const char* effects[] = {"brave_effect01.png", "brave_crt_effect.png", "effect_circle.png",
                                   "dark_effect01_moto.png", "dark_effect01.png"};

void preloadAssets() {
    for (const char* picture : effects)
        engine::assets().preload(picture);
    for (const char* sound :
         {"bgm_main.mp3",       "bgm_boss.mp3",      "bgmCdc.mp3",          "bgmIsaac.mp3",
          "bgmForest.mp3",      "bgmGranpaDie.mp3",  "bgm_rain.mp3",        "bgm_end.mp3",
          "bgmEnd.mp3",         "se_kettei.mp3",     "se_braveCRT.mp3",     "se_cansel.mp3",
          "se_talk.mp3",        "se_limeSend.mp3",   "se_notification.mp3", "se_dead01.mp3",
          "se_dead02.mp3",      "seGogogo.mp3",      "seBossDead.mp3",      "se_party09.mp3",
          "se_party06_1.mp3",   "se_weak.mp3",       "se_kaminari.mp3",     "seMove.mp3",
          "se_levelup.wav",     "se_fighterFly.mp3", "se_explosion01.mp3",  "se_explosion02.mp3",
          "se_explosion03.mp3", "se_camera.mp3",     "seDead.mp3"})
        audio().preloadEffect(sound);
}

/// What every episode can show beyond its own stage, its crowd and the hero: the black cover, the grain, the
/// iris, the banner of its place with the banner's letters, and the alert before the chat.
constexpr std::string_view everyEpisode[] = {
    "cm_black.png",          "screenTexture.png",    "screenMask.png",
    "cm_tapShield.png",      "enshutsu_line.png",    "fontBlur_Bold.png",
    "fontBlur_italic36.png", "cm_alertWindow_s.png", "cm_alertBtn_ok.png"};

/// By its sender, since the last step of a chat has a kind of its own.
bool postsPicture(const StoryStep& step) {
    return step.sender == chat::presidentPicture || step.sender == chat::presidentSticker ||
           step.sender == chat::presidentOwnSticker;
}

/// The pictures that the episode to play shows beyond its preload list, in the order in which they first
/// show: the stage, the chat, the balloons and the ending.
std::vector<const engine::Picture*> picturesShown() {
    std::vector<const engine::Picture*> pictures;
    const Script* script = findScript(store().get(keys::episodeNo), store().get(keys::story));
    // A saved number without a script gives an empty list, and episodePictures then returns the
    // fight effects alone.
    if (!script)
        return pictures;
    const auto add = [&](std::string_view name) { pictures.push_back(&engine::assets().picture(name)); };
    const auto addFigures = [&](std::string_view set) {
        for (const engine::Picture& sheet : engine::assets().animations(set).sheets)
            pictures.push_back(&sheet);
    };
    add(script->picture());
    addFigures(script->zombies().set);
    addFigures("brave");
    for (const std::string_view picture : everyEpisode)
        add(picture);
    if (!script->chat.steps.empty())
        for (const char* picture :
             {"lime_nextBtnOff.png", "line_tw.png", "line_twOn.png", "line_close.png", "lime_nextBtn.png",
              "lime_nextBtnOn.png", "lime_huki_brave.png", "lime_huki_pre.png", "line_icon_president.png",
              "line_icon_brave.png", "line_icon_granpa.png", "line_icon_isaac.png"})
            add(picture);
    // The text of such a step is a picture's name. It is localized here just as postMessage does
    // it, so that the picture decoded is the one that will be posted.
    for (const StoryStep& step : script->chat.steps)
        if (postsPicture(step))
            add(Localize::localize(step.text));
    for (const char* picture : {"epsode_fukidashi.png", "epsode_fukidashi_blink.png",
                                "epsode_fukidashi_btn.png", "epsode_nameShade.png", cast::hero.portrait})
        add(picture);
    // newSpeaker counts as well, since armNextStep swaps that portrait in before the next step is
    // run.
    for (const Steps steps : {script->prologue, script->scene})
        for (const StoryStep& step : steps)
            for (const Speaker* speaker : {step.speaker, step.newSpeaker})
                if (speaker && speaker->portrait)
                    add(speaker->portrait);
    // The ending of the name decides: "x.png" is a picture, "x.plist" stands for the textures of
    // its emitters, and any other name is read as an animation set.
    for (const std::string_view asset : script->staged) {
        if (asset.ends_with(".png"))
            add(asset);
        else if (asset.ends_with(".plist"))
            for (const auto& emitter : engine::assets().particles(asset).emitters)
                pictures.push_back(emitter.texture);
        else
            addFigures(asset);
    }
    if (script->endCard)
        for (const char* picture : {"episode_finalA_text.png", "episode_final_end.png", "pause_resumeBtn.png",
                                    "pause_twBtn.png", "alertWindow_prestageLast.png", "cm_alertBtn_no.png"})
            add(picture);
    return pictures;
}

} // namespace

void scenes::decodeEpisodeAhead() {
    for (const engine::Picture* picture : picturesShown())
        picture->decodeAhead();
}

std::vector<const engine::Picture*> scenes::episodePictures() {
    auto pictures = picturesShown();
    for (const char* picture : effects)
        pictures.push_back(&engine::assets().picture(picture));
    return pictures;
}

Ref<EpisodeScene> EpisodeScene::create() {
    auto scene = std::make_shared<EpisodeScene>();
    scene->init();
    return scene;
}

engine::SceneKind scenes::episode() {
    return {EpisodeScene::createScene, episodePictures};
}

void EpisodeScene::init() {
    director().setTimeScale(1);
    store().set(keys::episodePlay, 1);
    episodeNo = store().get(keys::episodeNo);
    storyNo = store().get(keys::story);
    script_ = findScript(episodeNo, storyNo);

    preloadAssets();
    // Whatever is decoded by the first frame goes up with it, and the rest as it is ready.
    for (const engine::Picture* picture : picturesShown()) {
        picture->decodeAhead();
        engine::assets().preload(*picture);
    }
    // Has to come before bgmVolume is read, since that is the level the fades start from and
    // return to.
    applySavedVolumes(storyMusicVolumes);
    bgmVolume = audio().musicVolume();
    if (script_ && !script_->music.empty())
        audio().playMusic(script_->music);

    tapShieldMenu = add(createTapShield(), parked(), layer::tapShield);
    stageBg = add(Scenery::create(), {}, 1);
    if (script_) // Under the black cover until the episode starts, but drawn, so it is the one decoded ahead.
        stageBg->setPicture(script_->picture());
    // stageRest works from the stage's height, so the picture has to be set first. It lines up the
    // top edges: a stage 1200 high in a window of 1000 is centred at 400 and reaches from -200 to
    // 1000.
    stageBg->setPosition(stageRest());
    blackCoverImg = showPicture(*this, "cm_black.png", {.at = center(), .z = 2, .scale = 1.5f});
    addCrowd(script_ ? script_->zombies() : finalCrowd);
    const auto grain = createScreenTexture();
    stageBg->add(grain, {stageBg->width() / 2, stageBg->height() - grain->height() / 2}, layer::grain);

    // Armed without a script too, as onEpisodeStart is what sends such a scene back to the game.
    after(2, [this] { onEpisodeStart(); });
}

// Each zombie is a player inside a layer of its own: the layer drifts while the player keeps the
// stance going. monsBaseLayer carries them all, so the crowd can be moved or hidden as one.
void EpisodeScene::addCrowd(const ZombieKinds& kinds) {
    monsBaseLayer = stageBg->add(Layer::create(stageBg->size()), {}, 1);
    std::array<std::string, crowdSize> monsAnimName;
    for (auto& name : monsAnimName)
        name = rollZombie(kinds) + "/stance";

    // monsLayer is indexed by member while z follows crowdBackToFront: if member 4 came first
    // there, it would sit in monsLayer[4] with z 1, behind the rest.
    int z = 0;
    for (const int member : crowdBackToFront) {
        monsLayer[member] = monsBaseLayer->add(Layer::create({}), crowdPlaces[member].home(), ++z);
        const auto monsPlayer = monsLayer[member]->add(AnimationPlayer::create(kinds.set), {}, 1);
        monsPlayer->setStep(crowdPlaces[member].step);
        monsPlayer->playForever(monsAnimName[member]);
    }
    startWandering();
}

// The offset is relative to the stage. Hiding depends on an exact match with crowdOffStage, so an
// offset that is merely far away leaves the crowd drawn.
void EpisodeScene::placeCrowd(Vec2 offset) {
    monsBaseLayer->setPosition(offset);
    monsBaseLayer->setVisible(offset != crowdOffStage);
}

// Arms itself again every second. isLeaving is tested when the second is over, so a tick can still
// come after onGameView, but it starts no new drift.
void EpisodeScene::wander(int member) {
    drift(*monsLayer[member], crowdPlaces[member].home(), member);
    after(1, [this, member] {
        if (!isLeaving)
            wander(member);
    });
}

// Spreads the way out over three seconds: the iris closes, the next scene is put in behind a black
// cover, and only at the end is this one emptied.
void EpisodeScene::onGameView() {
    if (std::exchange(isLeaving, true))
        return;
    store().set(keys::episodePlay, 0);
    onBgmFadeout();
    add(createTapShield(), center(), layer::tapShield);
    closeIris(*this, layer::storyIris);
    // Put off to the next tick, so that the iris has been started before the decoding begins.
    after(0, scenes::decodeGameAhead);
    constexpr float switchSeconds = 3;
    timeline()
        .at(irisClosingSeconds,
            [this] {
                addBlackCover(*this);
                // The switch gets what the iris leaves of the three seconds.
                director().replaceScene(scenes::game(), switchSeconds - irisClosingSeconds);
                for (int member = 0; member < crowdSize; ++member)
                    monsLayer[member]->cancel(driftTag(member));
            })
        .at(switchSeconds, [this] {
            cancelAll(); // Steps that are still armed would find the stage gone.
            removeChildren();
            monsLayer = {};
            stageBg = nullptr;
        });
}

void EpisodeScene::onEventSkip() {
    playSound(sounds::cancel);
    // findScript knows 0 to 13, so no script answers to 100.
    store().set(keys::episodeNo, 100);
    showPicture(*this, "cm_black.png", {.at = designSize.center(), .opacity = 0}, {act::fadeTo(4, 255)});
    add(Menu::create("tapShield.png"), designSize.center(), layer::tapShield);
    after(0, scenes::decodeGameAhead);
    // Waits out the four seconds of the fade, so the switch starts from full black.
    after(4, [] { director().replaceScene(scenes::game(), 1, 1); });
}

} // namespace vortanel
