// The hero takes the fight to the demon world, and Grandpa gets his answer.
#include "Classes/app/Keys.h"
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// The gate is dressed at this size and `gateOpens` grows it back to the same size, so both places
// must share the one value.
constexpr Vec2 gateScale{1.12f, 1.82f};
// `withinReach` is where the hero strikes from, below and to the left of the demon: 21.2 - 4 and
// 47.2 - 4.4 give `units(17.2, 42.8)`. The wound and the death burst are also placed from
// `hadesSpot`, so moving that constant moves the blow and the death along with him.
constexpr Vec2 hadesSpot = units(21.2f, 47.2f), withinReach = hadesSpot - units(4, 4.4f);

// Sets the stage for the lines below and fills the scene's pointers to the gate, the demon, the
// hero and Grandpa. Later steps use these without a null check, so a figure taken out here must
// also go from the steps that use it. The z order matters too: gate 1, demon 2, hero 4, Grandpa 6,
// with 3 left free for the effects of `criticalHit`.
void dressStormyRuin(EpisodeScene& scene) {
    // Created fully transparent and kept in the scene, because `gateOpens` reveals and grows this
    // same sprite instead of making one.
    scene.darkEffectImg = showEffect(
        *scene.stageBg, {"dark_effect01.png", 7, 2, 1.0f / 14, 0},
        {.at = units(27.8f, 54.6f), .z = 1, .scale = gateScale.x, .scaleY = gateScale.y, .opacity = 0});
    placeBoss(scene, "zombie_bossLast02/hinshi", hadesSpot, 2);
    placeHero(scene, "brave_stance/stance", units(11, 39), 4);
    // He waits unseen on the very spot where he will appear, since `grandpaTeleportsIn` takes the
    // place and depth of its light from him.
    hideGrandpa(scene, "granpa/back", units(4.5f, 33.4f), 6);
    hangRainLayer(scene);
}

// Step 12 gives this 3 seconds. The callback ends the shaking and calls for the portraits at 2
// seconds, one second before the demon speaks again, so a longer opening needs a longer step as
// well.
void gateOpens(EpisodeScene& scene) {
    startShaking(scene);
    playSound("se_weak.mp3");
    Sprite& gate = *scene.darkEffectImg;
    // `scaleTo` starts from the scale it finds when its turn comes. Without this line that would
    // be `gateScale` from the dressing, and the gate would not grow at all.
    gate.setScale(0.01f);
    gate.setOpacity(240);
    gate.setRotation(-10);
    // The ease is slow at both ends. After a quarter of the second the progress is 0.5^4 / 2 =
    // 0.03, so the width has only reached about 0.045; at half time it is 0.565, midway between
    // 0.01 and 1.12.
    gate.run({act::scaleTo(1, gateScale, ease::inOut(4))});
    scene.after(2, [&scene] {
        scene.isShaking = false;
        scene.onL2RCharaAppear();
    });
}

// Draws the hit in layers between the figures. With the depths from the dressing, the slash takes
// the hero's 4 and he rises to 5, while the effects on the wound go to 2 + 1 = 3, over the demon
// and behind the slash.
void criticalHit(EpisodeScene& scene) {
    Sprite& stage = *scene.stageBg;
    const int slashZ = scene.bravePlayer->z(), z = scene.bossPlayer->z() + 1;
    // Nothing in this script lowers him again, so he stays at 5, still behind Grandpa at 6. A
    // second call would lift him level with Grandpa.
    scene.bravePlayer->setZ(slashZ + 1);
    // These are plain points, not `units`. The remainder keeps the shift below ten on either axis.
    const Vec2 scatter{static_cast<float>(roll() % 10), static_cast<float>(roll() % 10)};
    // The slash has faded out at 0.21 + 0.1 = 0.31 seconds, which equals 5 * 4 * 0.0155, the
    // numbers given for its sheet. Change the two together. `removeSelf` stays last, as it takes
    // the node away.
    showEffect(stage, {"brave_effect01.png", 5, 4, 0.0155f},
               {.at = withinReach + scatter - units(1, 2), .z = slashZ, .scaleY = 0.5f, .opacity = 150},
               {act::wait(0.21f), act::fadeTo(0.1f, 0), act::removeSelf()});
    playSound("se_braveCRT.mp3");
    scene.onScreenShake();

    const Vec2 wound = hadesSpot - units(0, 3);
    showEffect(stage, {"brave_crt_effect.png", 4, 2, 0.0625f},
               {.at = wound, .z = z, .scale = 0.55f, .opacity = 0, .additive = true}, shownFor(0.48f));
    // Two action lists run side by side on the ring, and both take 0.5 seconds: one grows and then
    // removes it, the other waits 0.48 and fades for 0.02. `ease::out(5)` makes it burst open:
    // after a tenth of the time the progress is already 0.63 and the scale about 1.05.
    showPicture(stage, "effect_circle.png", {.at = wound, .z = z, .scale = 0.1f},
                {act::scaleTo(0.5f, 1.6f, ease::out(5)), act::removeSelf()})
        ->run({act::wait(0.48f), act::fadeTo(0.02f, 0)});
    showParticles(stage, "brave_pa.plist", wound, z);
    showParticles(stage, "blood01_pa.plist", wound, z, 0.7f);
}

// The hero is set down beside the demon at once, with no walk between. The hit follows 0.1 seconds
// into the swing, inside the 0.2 seconds of step 16, so it lands before `hadesDies` is staged by
// the next line.
void finishingBlow(EpisodeScene& scene) {
    scene.bravePlayer->playOnce("brave_attack01/atk");
    scene.bravePlayer->setPosition(withinReach);
    scene.after(0.1f, [&scene] { criticalHit(scene); });
}

/// His last balloon bursts with him.
void hadesDies(EpisodeScene& scene) {
    // Sets `isShaking`, which stays on until the callback below clears it.
    startShaking(scene);
    scene.bossPlayer->playOnce("zombie_bossLast02/dead");
    playSound("seGogogo.mp3");
    playSound("seBossDead.mp3");
    // Step 17 passes 3.45 to `unanswered`, which leaves 1.5 seconds after this callback for the
    // burst and for the balloon and the right portrait to go. Keep the two times in step, because
    // the hero's portrait is due on the left next.
    scene.after(1.95f, [&scene] {
        showParticles(*scene.stageBg, "bossDead_pa.plist", hadesSpot + units(0, 1), scene.bossPlayer->z() + 1,
                      1.5f);
        scene.isShaking = false;
        playSound("seDead.mp3");
        scene.onFukidashiClose();
        scene.onRightCharaDesappear();
    });
}

/// The closing theme plays at full volume, unless the player has turned the music down.
void dawnOfVictory(EpisodeScene& scene) {
    // With any other stored value the music volume is left as this step finds it. The volume is
    // set before the theme starts, so the first notes are already at the right level.
    constexpr int highSetting = 2;
    if (store().get(keys::bgmVol) == highSetting)
        audio().setMusicVolume(1);
    audio().playMusic("bgmEnd.mp3");
    // The hero's last animation was the attack, played once, so this puts him back into a loop for
    // the talk that follows.
    scene.bravePlayer->playForever(pose::stand);
}

// A step's staging is given only the scene, so this supplies the second argument. With 0 the beam
// stands straight over Grandpa. The light is over after 0.75 seconds, half of the step's 1.5.
void grandpaArrives(EpisodeScene& scene) {
    grandpaTeleportsIn(scene, 0);
}

// Plays the pose once, where the shared `heroFacesFront` loops it.
void heroTurnsToGrandpa(EpisodeScene& scene) {
    scene.bravePlayer->playOnce(pose::front);
}

void heroLeapsIntoGate(EpisodeScene& scene) {
    scene.bravePlayer->playForever(pose::walk);
    scene.bravePlayer->run({act::moveTo(1.2f, units(23, 46.2f))});
    scene.after(1.2f, [&scene] { scene.bravePlayer->playOnce("brave_stand/jump"); });
}

// `shareText` and `restartHeader` follow the scripts' order of Chinese, English, Japanese. The
// title and the message have a single English text.
constexpr EndCard endCard{
    .title = "FINAL STORY",
    .message = "This is the true ending! Many thanks for you!!\nAnd for all user!!",
    .shareText = {"Cleared STORY C\n#沃塔内尔", "Cleared STORY C\n#vortanel",
                  "STORY C をクリアしました。\n#ヴォルタネル"},
    .restartHeader = {"转生，开始STORY C。", "PRESTIGE and start story C.",
                      "転生してストーリーCを開始します。"},
};

// clang-format off
constexpr StoryStep lines[]{
    // The order of the entries carries the state of the stage: the gate must open before the hero
    // leaps into it, and the blow must move him before the demon dies. A timed step has to outlast
    // the callbacks of its staging; here the portrait comes at 0.5 of 1.0 seconds. No id has the
    // number 21, so don't work out an entry's index from its id.
    opening("onEpisodeFinalC_1", catchBreath, 1.0f),
    say("onEpisodeFinalC_2", cast::hero,
        "呼……呼……看到了吗，这就是勇士的力量！\n感觉像是练了三辈子！",
        "Hah... hah... Behold the might of a hero!\nIt feels like three lifetimes of practice!",
        "はあ……はあ……見たか、これが勇者の力だ！\n人生三周分くらい鍛えた気がするぞ！").handOver(),
    say("onEpisodeFinalC_3", cast::woundedHades,
        "咕……吾竟全然不是对手……\n你为何连吾的台词都会背……",
        "Gah... I am outmatched... upstaged...\nYou were even mouthing along to my speeches...",
        "ぐう……まるで歯が立たぬ……\nなぜ貴様、我の台詞を先に言えるのだ……").handOver(),
    say("onEpisodeFinalC_4", cast::hero,
        "那还用说！我乃斩尽世间邪恶之人！\n保洁就保洁，专扫你这种垃圾！",
        "Naturally! I am the scourge of all that is evil!\nYou wanted a janitor? I have come to take out the trash!",
        "当然だ！我こそは悪を滅ぼす者！\n清掃係で結構。貴様が最後の粗大ゴミだ！"),
    say("onEpisodeFinalC_5", cast::hero,
        "还有什么遗言吗？\n限二十字以内。",
        "Any last words?\nMind the character limit.",
        "言い残すことはあるか？\n三行以内で頼む。").handOver(),
    say("onEpisodeFinalC_6", cast::woundedHades,
        "呵呵呵……呵哈哈哈哈哈！",
        "Heh heh heh... MWAH HA HA HA HA!",
        "ククク……フハハハハハハ！").handOver(),
    say("onEpisodeFinalC_7", cast::hero,
        "有什么好笑的？\n刚才那些也算字数的。",
        "What's so funny?\nThat was thirty-two characters, you know.",
        "何がおかしい。\n今ので一行使ったぞ。").handOver(),
    say("onEpisodeFinalC_8", cast::woundedHades,
        "精彩，勇士。虽不甘心，吾也得为你喝彩。\n论本事，你已胜过你所有的祖先。",
        "Bravo, hero. It galls me, but bravo.\nNot one of your forefathers gave such a performance.",
        "見事だ、勇者。口惜しいが拍手を送ろう。\n貴様は歴代の誰よりも強い。").handOver(),
    say("onEpisodeFinalC_9", cast::hero,
        "这回的夸奖，我就不裱起来了。\n说完了？",
        "I shan't be putting that one on a pillow.\nWill that be all?",
        "お前に褒められても、もう額には入れないぞ。\nそれで終わりか？").handOver(),
    say("onEpisodeFinalC_10", cast::woundedHades,
        "但你来迟了！吾不过是垫场的！\n通往魔界的大门，早已建成！",
        "But you are too late! I was merely the opening act!\nThe gate to the demon world already STANDS!",
        "だが遅かったな！我は前座にすぎぬ！\n魔界の門は、すでに完成しておるのだ！").handOver(),
    say("onEpisodeFinalC_11", cast::hero,
        "什么？！这段我可没见过！",
        "What?! That's new!",
        "何だと！？その展開は知らないぞ！")
        .exit().pause(1.0f),
    timed("onEpisodeFinalC_12", gateOpens, 3.0f),
    say("onEpisodeFinalC_13", cast::woundedHades,
        "呵哈哈哈！看啊，大幕拉开了！\n做好觉悟吧，勇士！",
        "MWAH HA HA! See, the curtain rises!\nTake your place, hero, and prepare for the end!",
        "フハハハ！見よ、幕が上がる！\n覚悟するがいい、勇者よ！"),
    say("onEpisodeFinalC_14", cast::woundedHades,
        "数百万魔物将从此门涌出！\n巨龙！哥布林！还有史莱姆！",
        "Through it shall pour demons in their millions!\nDragons! Goblins! SLIMES!",
        "この門より、数百万の魔物があふれ出す！\nドラゴン！ゴブリン！そしてスライム！"),
    say("onEpisodeFinalC_15", cast::woundedHades,
        "魔王陛下的归来已近在眼前！\n且听吾献上终场独白，全文共分五幕。第一幕——",
        "And soon, the demon king himself shall return!\nWhich brings me to my closing soliloquy. Part one...",
        "そして魔王様のご帰還も間近！\nではここで、我が最後の独白を。まず第一幕――")
        .pause(2.0f),
    timed("onEpisodeFinalC_16", finishingBlow, 0.2f),
    say("onEpisodeFinalC_17", cast::woundedHades,
        "呃啊啊啊啊——！又不让吾说完啊啊啊！！",
        "GYAAAAAAAH! NOT AGAIN!\nI WASN'T FINIIIIISHED!!",
        "ギャアアアアッ！また途中でェェェ！！")
        .staged(hadesDies).unanswered(3.45f).thenEnter(Side::Left),
    say("onEpisodeFinalC_18", cast::hero,
        "超字数了。\n……几百万只？那又怎样。",
        "Over the limit.\n...Millions, is it? I've had busier Tuesdays.",
        "三行を超えた。\n……数百万？それがどうした。")
        .staged(dawnOfVictory),
    say("onEpisodeFinalC_19", cast::hero,
        "我挺过了小丑、墓地，还有顶头上司。\n这世上再没有什么邪恶能打倒我。",
        "I have survived clowns, a graveyard and my boss.\nThere is no evil left that can beat me.",
        "ピエロにも墓場にも、上司にも耐えてきたんだ。\nもうどんな悪にも負ける気がしない。"),
    say("onEpisodeFinalC_20", cast::hero,
        "再说，直通魔界的大门？求之不得。\n总算有个不用坐大巴的地方了。",
        "And a gate straight to the demon world? How thoughtful.\nAt last, somewhere I needn't take the bus.",
        "それに魔界へ直通の門だって？ありがたい。\nやっとバスに乗らずに済む。"),
    say("onEpisodeFinalC_22", cast::hero,
        "祖祖辈辈，我们都在等着你们打上门来。\n这一回，换我打过去！",
        "For centuries my family has sat waiting to be invaded.\nThis time, I'm invading THEM!",
        "先祖代々、攻められるのを待ってばかりだった。\n今度はこっちから攻め込んでやる！").posing(),
    say("onEpisodeFinalC_23", cast::hero,
        "从魔王到最后一只史莱姆，连根拔起！\n让我的孙子，一辈子啥也不用干！",
        "I'll root them out, from the king to the last slime,\nso that MY grandson never has to do anything either!",
        "魔王からスライムまで、根こそぎ片づける！\n俺の孫が、一生何もしなくて済むようにな！"),
    say("onEpisodeFinalC_24", cast::hero,
        "……所以说，爷爷。\n你在看着吧？出来吧。",
        "...So, Grandpa.\nI know you're watching. You can come out.",
        "……というわけで、じいちゃん。\n見てるんだろ？出てきなよ。")
        .exit().pause(1.5f),
    timed("onEpisodeFinalC_25", grandpaArrives, 1.5f).thenEnter(cast::grandpa),
    say("onEpisodeFinalC_26", cast::grandpa,
        "哇哈哈！竟能识破老夫的隐身之术！\n不愧是吾之爱孙，长进了！",
        "Ho ho! Thou hast pierced my veil of shadows!\nTruly, the pupil is become the master!",
        "ふぉっふぉ！わしの気配を見破るとは！\nさすがは我が孫、腕を上げたのう！")
        .staged(heroTurnsToGrandpa).handOver(),
    say("onEpisodeFinalC_27", cast::hero,
        "没识破，瞎猜的。\n反正我从小到大，你哪天不在旁边看着。",
        "I didn't pierce anything. I just figured.\nYou've never missed a day.",
        "いや、なんとなく。\nじいちゃん、昔からずっと見ててくれたし。"),
    say("onEpisodeFinalC_28", cast::hero,
        "给，疫苗。这边就交给你了。\n能托付的，也只有伟大的勇士了。",
        "Here's the vaccine. I'm leaving this world to you.\nIt's a job for a Great Brave.",
        "はい、ワクチン。こっちはじいちゃんに任せた。\n偉大なる勇者にしか頼めないからさ。").handOver(),
    say("onEpisodeFinalC_29", cast::grandpa,
        "伟、伟大……不对，且慢且慢！\n老夫才刚到，开场白都还没说呢！",
        "A Great...! Why, I... no, wait, hold!\nBe not so hasty! I have only just materialized!",
        "い、偉大……いや待て待て、話が早すぎる！\nわし、いま来たばかりじゃぞ！").handOver(),
    say("onEpisodeFinalC_30", cast::hero,
        "抱歉，忙着呢。我去趟魔界。\n过年之前回来。",
        "Can't stop, sorry. Popping over to the demon world.\nBack by New Year.",
        "ごめん、忙しいんだ。ちょっと魔界行ってくる。\n正月までには帰るから。"),
    say("onEpisodeFinalC_31", cast::hero,
        "你就用那个浇菜园的魔法，\n把疫苗哗啦一下洒遍全国就行。",
        "Just do that spell you use on the tomatoes\nand rain it over the whole country. Easy.",
        "ほら、畑の水やりの魔法あるじゃん。\nあれでワクチン、国じゅうにパーッと撒いといて。")
        .pause(1.0f),
    say("onEpisodeFinalC_32", cast::hero,
        "那我走啦！\n对了，爷爷——你一点都不丢人！",
        "Okay, bye!\nOh, and Grandpa? You're not embarrassing!",
        "じゃ、行ってきます！\nあ、それと。じいちゃんは恥ずかしくなんかないよ！").exit(),
    timed("onEpisodeFinalC_33", heroLeapsIntoGate, 2.0f).thenEnter(Side::Right),
    say("onEpisodeFinalC_34", cast::grandpa,
        "啊，爱孙，等……\n那个魔法嘛，洒遍全国的话，代价有点……",
        "Ah, grandson, a moment...\nThat spell, at that size, doth take rather a toll...",
        "あ、孫よ、ちょっ……\nあの魔法はのう、国じゅうとなると、ちと負担が……"),
    say("onEpisodeFinalC_35", cast::grandpa,
        "说白了，老夫会死的。",
        "To put it plainly, I would die.",
        "ありていに言うと、わし、死ぬんじゃが。"),
    say("onEpisodeFinalC_36", cast::grandpa,
        "…………",
        "............",
        "…………"),
    say("onEpisodeFinalC_37", cast::grandpa,
        "……罢了，分几回慢慢浇吧！过年还得见孙子呢！\n去吧，爱孙！祝你旗开得胜——！！",
        "...Bah! I shall do it a state at a time. I have a pie to bake!\nGodspeed, my boy! GIVE THEM WHAT FOR!!",
        "……ええい、小分けに撒くわい！正月があるでな！\n行ってこい、孫よ！武運を祈っとるぞーーっ！！")
        .exit().pause(1.0f),
    ending("onEpisodeFinalC_38", creditsRoll),
};
// clang-format on

} // namespace

// Some of these names are used through the shared staging: both lula pictures and `pa_lvUp.plist`
// by `grandpaTeleportsIn`, `bossSet` by `placeBoss`. Look here too when those functions change
// their assets.
constexpr std::string_view staged[] = {
    "stage_14_1.png", "episode_final_lula.png", "episode_final_lula2.png", "pa_lvUp.plist",
    "brave_pa.plist", "blood01_pa.plist",       "bossDead_pa.plist",       bossSet,
    "granpa"};

// A constexpr variable at namespace scope is normally private to its source file. This one is
// visible to others because Scripts.h, included through Screenplay.h, has already declared it
// extern. The script holds pointers to the lines, the end card and the asset list, which works
// because they are constants that live as long as the program.
constexpr Script finalC{
    .band = &bandOf(70),
    // Route C opens under the storm that ends route B.
    .stagePicture = "stage_14_1.png",
    .crowdOffset = crowdOffStage,
    .dress = dressStormyRuin,
    .scene = lines,
    .endCard = &endCard,
    .staged = staged,
};

} // namespace vortanel::scripts
