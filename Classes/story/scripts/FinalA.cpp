// The hero wins, a minute too late.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// Runs as finalA's dress function, to set up the stage for the dialogue. The president's spot here
// and the kneeling target in heroKneelsByPresident are separate numbers that belong together, so
// moving him means moving that target by the same amount.
void dressAftermath(EpisodeScene& scene) {
    placeHero(scene, pose::guard, units(11.5f, 41), 4);
    placeFigure(scene, "episode_president_down.png", units(21.7f, 44.9f), 2);
}

// Hooked to line _4 through walking. The target lies 0.2 units less in x and 0.5 more in y than
// the president's own spot, so the hero stops beside him.
void heroKneelsByPresident(EpisodeScene& scene) {
    walkAndKneel(scene, units(21.5f, 45.4f), 1);
}

// Staged by line _23. The 1.5 second delay is spent inside the 7.5 seconds that line gives to
// unanswered, so a longer delay leaves less time to hear the planes before worldEnds.
void bombersApproach(EpisodeScene& scene) {
    scene.after(1.5f, [] { playSound("se_fighterFly.mp3"); });
}

// One timeline, counted from the call: sounds and a white screen at 0, music, fade and fireball at
// 3 seconds, white gone at 4, fireball gone at 8, onEndingAStart at 9. The later parts are
// callbacks with their own delays, so changing one duration does not shift the others.
void worldEnds(EpisodeScene& scene) {
    for (const char* sound : {"se_explosion01.mp3", "se_explosion02.mp3", "se_explosion03.mp3"})
        playSound(sound);
    const auto endImg = scene.endLayer->add(Sprite::create("episode_finalA.png"), scene.size().center());
    // Added after the picture so that it covers it, and placed from endImg's position, so endImg
    // has to exist first. No fade runs yet: the white hides the picture for the first 3 seconds.
    const auto whiteFlashImg = scene.endLayer->add(Sprite::create("cm_white.png"), endImg->position());
    // The sprite handle is captured by value because the local is gone when the callback fires.
    // The scene is captured by reference, so it has to outlive the wait.
    scene.after(3, [&scene, whiteFlashImg] {
        scene.onBgmChange("bgm_end.mp3");
        whiteFlashImg->run({act::fadeTo(1, 0), act::removeSelf()});
        const auto fireball = scene.endLayer->add(ParticleSystem::create("particle_explosion.plist"),
                                                  {scene.winWidth * 0.781f, scene.winHeight * 0.409f});
        // Set before run, because scaleTo starts from the scale the node has by then: the fireball
        // shrinks from 3 to 0.5 over 5 seconds.
        fireball->setScale(3);
        fireball->run({act::scaleTo(5, 0.5f, ease::inOut(2.5f)), act::removeSelf()});
    });
    // Counted from the start of worldEnds, not from the callback above. The fireball ends at 3 + 5
    // = 8, which leaves one second of the bare picture before the ending takes over.
    scene.after(9, [&scene] { scene.onEndingAStart(); });
}

// The three-part texts run Chinese, English, Japanese, the order say uses below. Nothing labels
// the entries, so a swapped pair would still compile.
constexpr EndCard endCard{
    .title = "STORY A",
    .message = badEnding,
    .shareText = {"Cleared STORY A\n#沃塔内尔", "Cleared STORY A\n#vortanel",
                  "STORY A をクリアしました。\n#ヴォルタネル"},
    .restartHeader = {"转生，开始STORY B。", "PRESTIGE and start STORY B.",
                      "転生してアナザーストーリーを開始します。"},
};

// clang-format off
constexpr StoryStep lines[]{
    // handOver stands on exactly those lines after which the other person speaks: _8 keeps the
    // floor for _8_1, which then hands over to the president at _9. After inserting or moving a
    // line, check its neighbours for this as well.
    opening("onEpisodeFinalA_1", catchBreath, 1.0f),
    say("onEpisodeFinalA_2", cast::hero,
        "呼……呼……什么不死之王。\n这不是死得挺痛快的吗。",
        "Hah... hah... King of the undead, indeed.\nYou seem to have gotten the hang of dying.",
        "はあ……はあ……何が不死の王だ。\nちゃんと死ぬじゃないか。").handOver(0.5f),
    say("onEpisodeFinalA_3", cast::president,
        "唔……呃……",
        "Ugh... mmnh...",
        "う……うう……").handOver(0.5f),
    say("onEpisodeFinalA_4", cast::hero,
        "总统阁下！您醒了！\n太好了，原装的还在里头！",
        "Your Excellency! You're awake!\nThere was some president left in there!",
        "大統領！気がつかれましたか！\nよかった、中の人は無事だ！")
        .walking(heroKneelsByPresident).handOver(0.5f),
    say("onEpisodeFinalA_5", cast::president,
        "那把剑……\n你是沃塔内尔家的勇士吧？",
        "That sword...\nYou must be the young man from the Vortanel family.",
        "その剣……\n君は、ヴォルタネル家の勇者だね？").handOver(0.5f),
    say("onEpisodeFinalA_6", cast::hero,
        "正是在下。\n……原来您本人说话这么正经。",
        "The same, sire.\n...My word. You speak in whole sentences.",
        "はい、私です。\n……本物は、ちゃんとした話し方なんですね。").handOver(0.5f),
    say("onEpisodeFinalA_7", cast::president,
        "好痛……浑身像被人砍了几万刀。\n这里到底发生了什么？",
        "Ow. I feel as if I'd been hit with a sword\nseveral thousand times. What happened here?",
        "いたた……剣で何万回も叩かれたように痛む。\nここでいったい何があった？").handOver(0.5f),
    say("onEpisodeFinalA_8", cast::hero,
        "阁下被魔物附身了。\n请放心，在下已将它斩除。",
        "You were possessed by a demon, sire.\nRest easy. It is slain.",
        "閣下は魔物に取り憑かれていたのです。\nご安心を、すでに討ち果たしました。"),
    say("onEpisodeFinalA_8_1", cast::hero,
        "至于那几万刀……万分抱歉。\n中途还劈了几道雷。",
        "As to the several thousand times, I do apologize.\nThere was also some lightning.",
        "その何万回については、誠に申し訳ございません。\n雷も少々落としました。").handOver(0.5f),
    say("onEpisodeFinalA_9", cast::president,
        "附身？！我吗？！",
        "Possessed?! Me?!",
        "取り憑かれていた！？この私が！？"),
    say("onEpisodeFinalA_10", cast::president,
        "…………",
        "............",
        "…………"),
    say("onEpisodeFinalA_11", cast::president,
        "是吗……原来那些都不是噩梦。\n那些字，真是我亲手签的。",
        "I see. Then they weren't nightmares.\nThat really was my hand, signing those things.",
        "そうか……あれは悪い夢ではなかったのか。\nあの書類に署名したのは、本当にこの手だったんだな。"),
    say("onEpisodeFinalA_11_1", cast::president,
        "告诉我实话。\n这个国家，现在怎么样了？",
        "Tell me honestly, son.\nWhat is the state of the union?",
        "正直に教えてくれ。\nこの国は今、どうなっている？").handOver(0.5f),
    say("onEpisodeFinalA_12", cast::hero,
        "说实话，一半在着火，另一半在咬人。\n不过，在下会想办法的。",
        "Half of it is on fire and the other half is biting.\nBut nothing I can't manage.",
        "半分は燃えていて、残りの半分は噛みついてきます。\nですが、私が何とかします。"),
    say("onEpisodeFinalA_13", cast::hero,
        "哪怕一个镇一个镇地坐大巴跑，\n我也一定会救回这个国家！",
        "If I must go town by town, by bus,\nI swear I will save this country!",
        "町をひとつずつバスで回ってでも、\nこの国は必ず救ってみせます！").handOver(0.5f),
    say("onEpisodeFinalA_14", cast::president,
        "……谢谢你。\n可是，已经办不到了。",
        "...Thank you.\nBut I'm afraid that can't happen now.",
        "……ありがとう。\nだが、それはもう叶わないんだ。").handOver(0.5f),
    say("onEpisodeFinalA_15", cast::hero,
        "阁下怎能说丧气话！\n只要不放弃，明天就一定会到来！",
        "Never say so, sire!\nSo long as we don't give up, there is always tomorrow!",
        "何を弱気な！\nあきらめない限り、明日は必ず来ます！").handOver(0.5f),
    say("onEpisodeFinalA_16", cast::president,
        "不，我说的不是心态问题。\n……对不起。",
        "No, son. I'm not being gloomy. I'm being literal.\n...I'm so sorry.",
        "いや、気持ちの問題ではないんだ。\n……すまない。"),
    say("onEpisodeFinalA_17", cast::president,
        "你和它交战的时候，它松懈了一瞬。\n有那么一分钟，我夺回了自己的身体。",
        "While you fought, the creature's grip slipped.\nFor about a minute, I was myself again.",
        "君と戦っている最中、やつの力が一瞬ゆるんだ。\n一分ほど、私は私に戻れたんだ。"),
    say("onEpisodeFinalA_18", cast::president,
        "我以为你赢不了。于是用那一分钟，\n向各盟国发出了“危险等级0”。",
        "I didn't think you could win. So I used that minute\nto call our allies and declare Hazard Level Zero.",
        "君が勝てるとは思わなかった。だからその一分で、\n同盟国に「ハザードレベル０」を発令した。")
        .handOver(0.5f),
    say("onEpisodeFinalA_19", cast::hero,
        "等级0？从没听说过。\n不过既然是0，听着倒挺安全的。",
        "Level Zero? I've never heard of it.\nStill, zero hazard. That sounds nice.",
        "レベル０？聞いたことがありません。\nでもゼロなら、なんだか安全そうですね。"),
    say("onEpisodeFinalA_20", cast::hero,
        "……是挺安全的吧？\n阁下，那个0，指的是什么？",
        "...It is nice, isn't it?\nSire? Zero what?",
        "……安全、なんですよね？\n閣下、何がゼロなんです？").handOver(0.5f),
    say("onEpisodeFinalA_21", cast::president,
        "真的很对不起。\n你明明打赢了。",
        "I truly am sorry.\nAnd you did so well.",
        "本当にすまない。\n君は、勝ってくれたのに。"),
    say("onEpisodeFinalA_22", cast::president,
        "是“从零开始”的0。把病毒连同文明一起烧光。\n这道紧急命令……无法撤回。",
        "Zero everything. It's an emergency order to burn out\nthe virus, and start civilization over from the ashes.",
        "「ゼロからやり直す」のゼロだ。文明ごと焼き払う。\nこの緊急命令は……取り消せない。").handOver(0.5f),
    say("onEpisodeFinalA_23", cast::hero,
        "…………啊？",
        "............Pardon?",
        "…………はい？")
        .staged(bombersApproach).unanswered(7.5f),
    ending("onEpisodeFinalA_24", worldEnds),
};
// clang-format on

} // namespace

// Repeats the picture and particle names that dressAftermath and worldEnds load by string, so a
// renamed file has to change in both places. constexpr gives the array internal linkage, which
// lets FinalB.cpp define its own staged in the same namespace.
constexpr std::string_view staged[] = {"episode_president_down.png", "episode_finalA.png", "cm_white.png",
                                       "particle_explosion.plist"};

// Designated initializers must follow the order in which Script declares its fields. stagePicture
// is left out and keeps its default, whereas finalB sets it.
constexpr Script finalA{
    .band = &bandOf(70),
    .crowdOffset = crowdOffStage,
    .dress = dressAftermath,
    .scene = lines,
    .endCard = &endCard,
    .staged = staged,
};

} // namespace vortanel::scripts
