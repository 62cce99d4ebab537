/*
 * Puts the figures on the stage and plays the business that scripts have in common. The placing
 * functions store each new figure in the scene, and the others reach it through that pointer, so
 * placing has to come first. Functions with timed parts return at once and leave the rest to
 * callbacks, which a script must allow for in the length of its step.
 */
#include "Classes/story/scripts/Staging.h"

namespace vortanel::scripts {

void lowSmoke(EpisodeScene& scene) {
    // Measures the foot of the screen on a picture whose top edge lines up with the screen's. A
    // picture 1000 high on a screen 800 high puts the smoke at 200 + 4 * u.
    addSmoke(*scene.stageBg, scene.stageBg->height() - scene.winHeight + 4 * u);
}

void groundSmoke(EpisodeScene& scene) {
    addSmoke(*scene.stageBg, 9 * u);
}

void placeHero(EpisodeScene& scene, std::string_view animation, Vec2 at, int z) {
    scene.bravePlayer = scene.stageBg->add(AnimationPlayer::create("brave"), at, z);
    scene.bravePlayer->playForever(animation);
}

void placeBoss(EpisodeScene& scene, std::string_view animation, Vec2 at, int z) {
    scene.bossPlayer = scene.stageBg->add(AnimationPlayer::create(bossSet), at, z);
    scene.bossPlayer->playForever(animation);
}

void placeFigure(EpisodeScene& scene, std::string_view picture, Vec2 at, int z) {
    scene.stageCharaImg = scene.stageBg->add(Sprite::create(picture), at, z);
}

void hideGrandpa(EpisodeScene& scene, std::string_view animation, Vec2 at, int z) {
    scene.granpaPlayer = scene.stageBg->add(AnimationPlayer::create("granpa"), at, z);
    scene.granpaPlayer->playOnce(animation);
    scene.granpaPlayer->setScale(0.64f);
    scene.granpaPlayer->setOpacity(0);
}

void hangRainLayer(EpisodeScene& scene) {
    // Twice the screen's width and starting one width to its left, so the tilted layer still has
    // rain to bring in from that side.
    scene.rainLayer = scene.add(Layer::create({2 * scene.winWidth, scene.winHeight}),
                                {-scene.winWidth, 10 * scene.winHeight}, 100);
    scene.rainLayer->setAnchor(anchor::bottomLeft);
    scene.rainLayer->setRotation(15);
}

// The hero goes on walking on the spot after he reaches his mark; the caller has to change his
// animation, as `arriveAt` does.
void walkIn(EpisodeScene& scene, std::string_view subtitle, int heroZ) {
    scene.onLineAnimation(scene.script()->place(), subtitle);
    placeHero(scene, pose::walk, heroEntrance, heroZ);
    scene.bravePlayer->run({act::moveTo(walkInSeconds, heroMark)});
}

void arriveAt(EpisodeScene& scene, std::string_view subtitle) {
    walkIn(scene, subtitle, 1);
    scene.timeline()
        .at(walkInSeconds, [&scene] { scene.bravePlayer->playForever(pose::stand); })
        .at(walkInSeconds + 0.5f, [&scene] { scene.onLeftCharaAppear(); });
}

void catchBreath(EpisodeScene& scene) {
    scene.after(0.5f, [&scene] { scene.onLeftCharaAppear(); });
}

void drawSword(EpisodeScene& scene) {
    scene.bravePlayer->playOnce(pose::draw);
    scene.after(0.5f, [&scene] { scene.bravePlayer->playForever(pose::guard); });
}

void heroFacesFront(EpisodeScene& scene) {
    scene.bravePlayer->playForever(pose::front);
}

void walkAndKneel(EpisodeScene& scene, Vec2 to, float seconds) {
    scene.bravePlayer->playForever(pose::walk);
    scene.bravePlayer->run({act::moveTo(seconds, to)});
    scene.after(seconds, [&scene] { scene.bravePlayer->playOnce(pose::kneel); });
}

// With a delay of 2 the first groan sounds at 2.0 and 2.1 seconds, the second at 2.1, 2.5 and 2.7.
void groanBurst(EpisodeScene& scene, float delay) {
    for (const float time : {0.0f, 0.1f})
        scene.after(delay + time, [] { playSound("se_dead01.mp3"); });
    for (const float time : {0.1f, 0.5f, 0.7f})
        scene.after(delay + time, [] { playSound("se_dead02.mp3"); });
}

void crowdClosesIn(EpisodeScene& scene) {
    scene.placeCrowd(units(18, 10.8f));
    scene.monsBaseLayer->run({act::moveTo(18, crowdNearby)});
}

void crowdApproaches(EpisodeScene& scene) {
    playSound("se_dead02.mp3");
    groanBurst(scene, 2);
    crowdClosesIn(scene);
}

// Nothing here ends the shaking. The caller must clear `isShaking` when it is done.
void startShaking(EpisodeScene& scene) {
    scene.isShaking = true;
    scene.onScreenShake();
}

void musicDiesAway(EpisodeScene& scene) {
    scene.onBgmFadeout();
}

void creditsRoll(EpisodeScene& scene) {
    scene.startEnding();
}

void grandpaTeleportsIn(EpisodeScene& scene, float beamShift) {
    const Vec2 at = scene.granpaPlayer->position();
    const int z = scene.granpaPlayer->z() + 1;
    playSound("seMove.mp3");
    playSound("se_levelup.wav");
    showEffect(*scene.stageBg, {"episode_final_lula2.png", 10, 1, 0.04f},
               {.at = at - units(0, 4.5f), .z = z, .anchor = anchor::bottom, .additive = true},
               {act::fadeTo(0.4f, 254), act::removeSelf()});
    // The place and depth are captured by value, since these locals are gone when the callback
    // runs.
    scene.after(0.15f, [=, &scene] {
        showEffect(*scene.stageBg, {"episode_final_lula.png", 10, 1, 0.06f},
                   {.at = at + Vec2{beamShift, 2 * u}, .z = z, .scaleY = 1.2f, .additive = true},
                   {act::fadeTo(0.6f, 254), act::removeSelf()});
        showParticles(*scene.stageBg, "pa_lvUp.plist", at - units(0, 4), z, 1.5f);
    });
    // Grandpa appears in five steps from 0.45 to 0.65 seconds, while the beam, which lasts from
    // 0.15 to 0.75, still covers him.
    float time = 0.45f;
    for (const int opacity : {50, 100, 150, 200, 255}) {
        scene.after(time, [&scene, opacity] { scene.granpaPlayer->setOpacity(opacity); });
        time += 0.05f;
    }
}

} // namespace vortanel::scripts
