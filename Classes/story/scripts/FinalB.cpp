// Grandpa saves everyone.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// Shared by the president's figure and the vaccine picture in dressRuin, so that the vaccine
// starts its flight from where he sits. Changing it moves both.
constexpr Vec2 presidentSeat = units(24.6f, 47.6f);

// Runs as finalB's dress function and prepares what later steps only move or reveal: Grandpa,
// hidden until grandpaArrives, and the vaccine, transparent until vaccineGlidesOver. It has to run
// before the opening step, because openRouteB starts drops that use scene.rainLayer at once.
void dressRuin(EpisodeScene& scene) {
    placeHero(scene, pose::guard, units(8.5f, 37.7f), 6);
    placeFigure(scene, "episode_president_sit1.png", presidentSeat, 2);
    // This spot also steers the vaccine: floatVaccine measures its targets from Grandpa's
    // position, so moving him here shifts the vaccine's whole path with him.
    hideGrandpa(scene, "granpa/front", units(17.5f, 41.8f), 4);
    // Kept in the scene because several later steps move this same picture. Opacity 0 hides it
    // from line _1 until line _37, while z = 3 already puts it above the second stage picture,
    // which stormBreaks adds at z = 1.
    scene.wakuchinImg = showPicture(*scene.stageBg, "wakuchin.png",
                                    {.at = presidentSeat, .z = 3, .scale = 0.4f, .opacity = 0});
    // Rocks the vaccine between 30 and -30 degrees, 2 seconds each way, so a full cycle takes 4
    // seconds. Only the first swing is shorter in angle, as it starts from 0. The loop changes
    // rotation alone and can therefore go on while floatVaccine changes the position.
    scene.wakuchinImg->loop({act::rotateTo(2, 30, ease::inOut(5)), act::rotateTo(2, -30, ease::inOut(4))});
    hangRainLayer(scene);
}

// Makes one drop per call: picks a picture with its speed, picks a column, lets the drop fall and
// removes it. Without removeSelf the layer would gain a sprite twenty times a second for each
// running rain step. With it, no drop outlives its fall of at most 0.6 seconds, so two running
// steps keep about 24 drops on the layer at the most.
void rainDrop(EpisodeScene& scene) {
    struct Drop {
        std::string_view rainFile;
        // Time for the whole fall, which is the window height plus 60 u whichever picture is used.
        // A smaller number therefore means a faster drop: 0.35 is the quickest of the three and
        // 0.6 the slowest.
        float fallSeconds;
    };
    // The outer extra pair of braces belongs to the plain array inside std::array; with rows that
    // have braces of their own it cannot be left out.
    constexpr std::array<Drop, 3> drops{{{"episode_final_rain01.png", 0.5f},
                                         {"episode_final_rain02.png", 0.35f},
                                         {"episode_final_rain03.png", 0.6f}}};

    // The remainder is 0, 1 or 2, so it stays inside the array, and using size() keeps that true
    // when a row is added. A roll of 7 gives 7 % 3 = 1, the second picture with its 0.35 second
    // fall.
    const Drop& drop = drops[roll() % drops.size()];
    // The width is cast because % works on whole numbers only. For a layer 640.5 wide the cast
    // gives 640 and x runs from 0 to 639. The layer has to be at least 1 wide, since a remainder
    // by zero is undefined.
    const auto x = static_cast<float>(roll() % static_cast<unsigned>(scene.rainLayer->width()));
    // The same x at both ends makes the fall vertical. Starting 40 u above the window height and
    // ending 20 u below zero keeps a drop from popping in or vanishing in plain view. Both points
    // are relative to the rain layer, so they follow it when stormBreaks moves it.
    showPicture(*scene.rainLayer, drop.rainFile, {.at = {x, scene.winHeight + 40 * u}, .additive = true},
                {act::moveTo(drop.fallSeconds, {x, -20 * u}), act::removeSelf()});
}

/// A drop every twentieth of a second, for as long as the scene lasts.
constexpr StoryStep rain[]{timed("onEpisodeFinalB_rain", rainDrop, 0.05f, StoryStepKind::RainLoop)};

// Starts the rain twice and then does what FinalA's opening does directly with catchBreath. Each
// run brings 20 drops a second, since 1 / 0.05 = 20, so the two together make 40. Removing one of
// the calls halves the rain for the whole scene.
void openRouteB(EpisodeScene& scene) {
    scene.runStep(rain);
    scene.runStep(rain);
    catchBreath(scene);
}

// Hooked to line _22 through onTap, so the half second counts from the player's tap. It fits
// inside that line's pause of one second, which lets the hero's portrait leave before the voice
// calls out in _23.
void heroTurnsToGo(EpisodeScene& scene) {
    scene.after(0.5f, [&scene] { scene.onLeftCharaDesappear(); });
}

void grandpaArrives(EpisodeScene& scene) {
    grandpaTeleportsIn(scene, 0.4f * u);
}

// Replaces the front view set up in dressRuin. The clip repeats until grandpaCastsSpell starts the
// next one, so Grandpa keeps his back turned through lines _33 to _38.
void grandpaTurnsToPresident(EpisodeScene& scene) {
    scene.granpaPlayer->playForever("granpa/back");
}

/// `offset` is from Grandpa.
void floatVaccine(EpisodeScene& scene, Vec2 offset, float seconds, float easeRate) {
    // The target is worked out once, at the call, and does not follow Grandpa if he moves later.
    // With Grandpa at units(17.5, 41.8) and an offset of units(2, 2) the vaccine goes to
    // units(19.5, 43.8), starting from wherever it is at that moment.
    scene.wakuchinImg->run(
        {act::moveTo(seconds, scene.granpaPlayer->position() + offset, ease::inOut(easeRate))});
}

// Staged by line _37. The vaccine is made visible first and then moves, so it is seen leaving the
// president's seat. This has to come before grandpaCastsSpell and stormBreaks, which move the
// picture but never touch its opacity.
void vaccineGlidesOver(EpisodeScene& scene) {
    scene.wakuchinImg->setOpacity(255);
    floatVaccine(scene, units(2, 2), 2, 4);
}

// Begins a shake that it does not end: stormBreaks clears the flag two steps later. Lines _40 and
// _41 lie in between, so the shaking has no fixed length and the two functions have to stay
// paired.
void grandpaCastsSpell(EpisodeScene& scene) {
    startShaking(scene);
    // Same x offset as in vaccineGlidesOver but 5 units up instead of 2, so the vaccine rises
    // straight by 3 units if Grandpa has not moved.
    floatVaccine(scene, units(2, 5), 1, 3);
    scene.granpaPlayer->playOnce("granpa/skill01");
    // The first clip gets one second before the repeating one takes its place, so a longer skill01
    // would be cut off. skill02 then holds the pose through the dialogue until grandpaCollapses.
    scene.after(1, [&scene] { scene.granpaPlayer->playForever("granpa/skill02"); });
}

void stormBreaks(EpisodeScene& scene) {
    playSound("se_kaminari.mp3");
    // A whole window height above Grandpa, so the vaccine travels up and away from him instead of
    // stopping at his side as it did before. The x offset drops from 2 units to 1.5 u.
    floatVaccine(scene, {1.5f * u, scene.winHeight}, 1, 5);
    // Starts transparent, one z step above the stage, so it covers the stage and what stands on
    // it. The wait of 1.9 seconds and the 0.01 second fade bring it to full white at 1.91, just
    // ahead of the callback at 2 seconds. A change to either time has to keep that order, or the
    // new stage starts to appear before the flash.
    scene.add(ColorLayer::create(engine::white, scene.size(), 0), {}, scene.stageBg->z() + 1)
        ->run({act::wait(1.9f), act::fadeTo(0.01f, 255), act::fadeTo(0.5f, 0), act::removeSelf()});
    scene.after(2, [&scene] {
        // Laid over the old stage as a child instead of replacing it, so the figures on the stage
        // stay where they are. The flash is gone by 2.41 seconds, when this fade of 2 seconds has
        // barely begun, so most of the change is seen in the open.
        showPicture(*scene.stageBg, "stage_14_1.png",
                    {.at = scene.stageBg->size().center(), .z = 1, .opacity = 0}, {act::fadeTo(2, 255)});
    });
    scene.after(5, [&scene] {
        // Ends the shake that grandpaCastsSpell started. Without this line it would run on into
        // the farewell.
        scene.isShaking = false;
        // Moves the layer, not the drops: those already falling and those made later shift
        // together by one window width, and rainDrop goes on using the same coordinates.
        scene.rainLayer->setPosition({-scene.winWidth, 0});
        scene.crossFadeMusic("bgm_rain.mp3");
    });
}

// The first clip takes over from the repeating skill02 and gets 1.5 seconds before the fallen
// pose. The step for line _48 lasts 3.5 seconds, so he lies still for up to 2 seconds before the
// hero's side enters.
void grandpaCollapses(EpisodeScene& scene) {
    scene.granpaPlayer->playOnce("granpa/skill03");
    scene.after(1.5f, [&scene] { scene.granpaPlayer->playOnce("granpa/down"); });
}

// The target is measured from the hero's own position, not from Grandpa's. From units(8.5, 37.7)
// he goes to units(10.5, 38.9), so moving Grandpa in dressRuin does not change this walk, while
// moving the hero does.
void heroKneelsByGrandpa(EpisodeScene& scene) {
    walkAndKneel(scene, scene.bravePlayer->position() + units(2, 1.2f), 0.4f);
}

// Staged by line _50, not by the collapse itself, so bgm_rain from stormBreaks plays on under the
// hero's cry in _49.
void playFarewellTheme(EpisodeScene& scene) {
    scene.crossFadeMusic("bgmGranpaDie.mp3");
}

// Swaps the picture on the existing figure, so the president keeps his place and layer. It belongs
// to line _64, where the speaker also changes from cast::president to cast::presidentOnAir.
void presidentTakesPhone(EpisodeScene& scene) {
    scene.stageCharaImg->setPicture("episode_president_sit2.png");
}

// FinalA.cpp has an endCard too; the unnamed namespace keeps the two apart. Unlike that one, this
// card sets shieldLingers.
constexpr EndCard endCard{
    .title = "STORY B",
    .message = badEnding,
    .shareText = {"Cleared STORY B\n#沃塔内尔", "Cleared STORY B\n#vortanel",
                  "STORY B をクリアしました。\n#ヴォルタネル"},
    .restartHeader = {"转生，开始STORY C。", "PRESTIGE and start another story.",
                      "転生してアナザーストーリーを開始します。"},
    .shieldLingers = true,
};

// clang-format off
constexpr StoryStep lines[]{
    // Plain handOver is used when the next speaker is the hero or the person who last spoke with
    // him. When the other side changes, handOverTo names the newcomer: Grandpa takes the
    // president's place after _26, _31 and _43, and the president returns after _29. Before the
    // timed steps _39, _42 and _48 the line ends with exit, and thenEnter on the step brings a
    // side back. The steps for the vaccine depend on each other, so _37, _39 and _42 must keep
    // their order.
    opening("onEpisodeFinalB_1", openRouteB, 1.0f),
    say("onEpisodeFinalB_2", cast::hero,
        "呼……呼……什么不死之王。\n总觉得以前也打赢过你一回。",
        "Hah... hah... Some king of the undead.\nI could swear I've beaten you before.",
        "はあ……はあ……何が不死の王だ。\n前にも一度、倒した気がするぞ。").handOver(0.5f),
    say("onEpisodeFinalB_3", cast::president,
        "唔……我的头……",
        "Ugh... my head...",
        "う……頭が……").handOver(0.5f),
    say("onEpisodeFinalB_4", cast::hero,
        "总统阁下！您醒了！\n请别抬头，房顶已经没了。",
        "Your Excellency! You're awake!\nDon't look up. There used to be a ceiling.",
        "大統領！気がつかれましたか！\n上は見ないでください。屋根がもうありません。").handOver(0.5f),
    say("onEpisodeFinalB_5", cast::president,
        "那把剑……\n你是沃塔内尔家的孩子吧？",
        "I know that sword...\nYou're the Vortanel boy, aren't you?",
        "その剣には見覚えがある……\nヴォルタネル家の子だね？").handOver(),
    say("onEpisodeFinalB_6", cast::hero,
        "正是在下。初次见面。\n虽然咱们已经聊了好几个月。",
        "I am, sire. An honor to meet you.\nWe've been texting for months.",
        "はい。お初にお目にかかります。\n何か月もやり取りはしておりましたが。").handOver(),
    say("onEpisodeFinalB_7", cast::president,
        "是吗……？这里出了什么事？\n我的白宫呢？",
        "Have we...? What happened here?\nWhere is the rest of my house?",
        "そうなのかね……？ここで何があった？\n私のホワイトハウスはどこだ？").handOver(),
    say("onEpisodeFinalB_8", cast::hero,
        "阁下被魔物附身，在下已将它斩除。\n房子主要是它拆的。主要是。",
        "A demon possessed you, and I have slain it.\nThe house was mostly his doing. Mostly.",
        "閣下に憑いていた魔物を、私が討ちました。\n建物を壊したのは主にやつです。主に。").handOver(),
    say("onEpisodeFinalB_9", cast::president,
        "魔物？！在我身体里？！",
        "A demon?! In ME?!",
        "魔物！？私の中に！？"),
    say("onEpisodeFinalB_10", cast::president,
        "…………",
        "............",
        "…………"),
    say("onEpisodeFinalB_11", cast::president,
        "不……我隐约想起来了。\n就像隔着毛玻璃，看着自己的手在动。",
        "No... it's coming back to me, faintly.\nLike watching my own hands through frosted glass.",
        "いや……ぼんやりと思い出してきた。\nすりガラス越しに、自分の手を見ているようだった。"),
    say("onEpisodeFinalB_12", cast::president,
        "用不死系魔物培养出来的病毒……\n天啊，是我批准的。",
        "A virus, bred from the flesh of the undead...\nDear God. I signed for it.",
        "アンデッドから作り出したウイルス……\nなんてことだ。私が承認したのか。"),
    say("onEpisodeFinalB_13", cast::president,
        "国民呢？\n大家怎么样了？这个国家还在吗？",
        "The people. What about the people?\nIs there still a country out there?",
        "国民は？\nみんなは無事なのか？この国はどうなった？").handOver(),
    say("onEpisodeFinalB_14", cast::hero,
        "病毒正在向全国蔓延。\n我们说话这会儿，也没停下。",
        "The virus is spreading through every state, sire.\nEven as we speak.",
        "ウイルスは全土に広がりつつあります。\nこうしている今も。"),
    say("onEpisodeFinalB_15", cast::hero,
        "请把疫苗交给我！\n客套话我回头再补！",
        "I need the vaccine, right now!\nKindly imagine I asked at the proper length!",
        "今すぐワクチンをください！\n前置きの挨拶は省略します！").handOver(),
    say("onEpisodeFinalB_16", cast::president,
        "疫苗就在我身上。\n只要一滴，就能让病毒彻底失效。",
        "I have it here in my jacket.\nA single drop will kill the virus outright.",
        "ワクチンならここにある。\nほんの一滴で、ウイルスは完全に消える。"),
    say("onEpisodeFinalB_17", cast::president,
        "可是全国有三亿人。\n没有飞机，没有公路，怎么送得到？",
        "But there are three hundred million people out there.\nNo planes, no roads. We could never reach them all.",
        "だが、国民は三億人だ。\n飛行機も道路もなしに、どうやって届ける？"),
    say("onEpisodeFinalB_18", cast::president,
        "二十四小时的期限……\n已经剩下不到一个小时了。",
        "And of their twenty-four hours,\nmost have less than one to go.",
        "それに、二十四時間の期限まで……\nもう一時間もない。").handOver(),
    say("onEpisodeFinalB_19", cast::hero,
        "那就能救几个是几个！\n一百个也好，十个也好，我跑着去！",
        "Then we save whoever I can run to!\nA hundred. Ten. One, if that's all there's time for!",
        "なら、救える人だけでも救います！\n百人でも十人でも、走って届けます！").handOver(),
    say("onEpisodeFinalB_20", cast::president,
        "…………",
        "............",
        "…………"),
    say("onEpisodeFinalB_21", cast::president,
        "……也只能如此了。剩下的人，罪责由我来背。\n勇士，拜托你了。",
        "...Yes. The rest will be on my conscience, not yours.\nGo, son. It's in your hands.",
        "……そうだな。救えなかった命は、私が背負おう。\n勇者よ、頼む。").handOver(),
    say("onEpisodeFinalB_22", cast::hero,
        "遵命。\n这是我接过的第一道像样的命令。",
        "At once, sire.\nIt's the first decent order you've ever given me.",
        "御意。\n初めて、まともなご命令をいただきました。")
        .onTap(heroTurnsToGo).pause(1.0f),
    say("onEpisodeFinalB_23", cast::voice,
        "且慢——！！",
        "HOOOOOLD!!",
        "待てぇーーい！！")
        .pause(1.0f),
    timed("onEpisodeFinalB_24", grandpaArrives, 1.5f).thenEnter(Side::Right),
    say("onEpisodeFinalB_25", cast::president,
        "您是……上一代的勇士！\n每周都给白宫寄投诉信的那位！",
        "Why, it's the old hero!\nThe one who writes to us every week!",
        "あなたは……先代の勇者どの！\n毎週、苦情の手紙をくださる！").handOver(),
    say("onEpisodeFinalB_26", cast::hero,
        "爷爷？！你怎么来的？！\n不是叫你别看新闻吗！",
        "Grandpa?! How did you get here?!\nI told you not to watch the news!",
        "じいちゃん！？どうやってここに！？\nニュース見るなって言ったのに！")
        .handOverTo(cast::grandpa),
    say("onEpisodeFinalB_27", cast::grandpa,
        "区区传送魔法，何足挂齿。谁说失传了？\n第二回里就有，是某人嫌长不肯听。",
        "Teleportation? A trifle. 'Twas never lost, boy.\nIt is in Canto the Second, had anyone let me get there.",
        "転移魔法など朝飯前よ。廃れてなどおらん。\n第二章まで聞けば、教えてやったものを。")
        .pause(1.0f),
    say("onEpisodeFinalB_28", cast::grandpa,
        "哼。一个不会撒谎的孙子，\n外加一个坐在地上的总统。",
        "Hmph. A grandson who cannot lie to save his life,\nand a president sitting on the floor.",
        "ふん。嘘の下手な孫と、\n地べたに座った大統領か。")
        .pause(1.0f),
    say("onEpisodeFinalB_29", cast::grandpa,
        "“能救几个是几个”？\n你们两个，当真有心拯救世界吗？",
        "\"Whoever I can run to\"?\nDo ye two mean to save the world, or only the block?",
        "「救える人だけでも」じゃと？\nおぬしら、本気で世界を救う気があるのか？")
        .handOverTo(cast::president),
    say("onEpisodeFinalB_30", cast::president,
        "……无言以对。\n被魔物趁虚而入的是我，先放弃的也是我。",
        "...I have no answer, sir. I was too weak\nto keep the demon out, and too quick to give up.",
        "……返す言葉もない。\n魔物に負けたのも、先にあきらめたのも私だ。").handOver(0.5f),
    say("onEpisodeFinalB_31", cast::hero,
        "爷爷，你不了解情况就别……",
        "Grandpa, you can't just show up and...",
        "じいちゃん、何も知らないくせに勝手な……")
        .handOverTo(cast::grandpa),
    say("onEpisodeFinalB_32", cast::grandpa,
        "住口！勇士岂能挑着人救！\n救就救全部。连这都不懂，你还差得远！",
        "Silence! A hero doth not save SOME people!\nHe saveth the lot! Call thyself a Vortanel?",
        "たわけ！救う相手を選ぶ勇者がどこにおる！\n全員救ってこそじゃ。この半人前が！")
        .pause(1.0f),
    say("onEpisodeFinalB_33", cast::grandpa,
        "思朗普小儿，把疫苗拿来。",
        "Slump, thou whelp. The vaccine. Give it here.",
        "スランプの小僧。ワクチンをよこせ。")
        .staged(grandpaTurnsToPresident).handOver(),
    say("onEpisodeFinalB_34", cast::hero,
        "没用的，就算会传送，\n挨家挨户送三亿份也来不及啊！",
        "It's no use! Even teleporting,\nyou can't make three hundred million house calls!",
        "無理だよ！いくら転移できたって、\n三億人を一軒ずつ回る時間はないんだ！").handOver(),
    say("onEpisodeFinalB_35", cast::grandpa,
        "你当老夫是谁？\n老夫的爷爷，可是打倒了魔王的大英雄！",
        "Dost thou forget to whom thou speakest?\nMy grandsire slew the demon king himself!",
        "わしを誰だと思うておる。\nわしの祖父は、あの魔王を倒した大英雄じゃぞ！").handOver(),
    say("onEpisodeFinalB_36", cast::hero,
        "那是你爷爷！\n你自己不是一辈子啥也没干过吗！",
        "That was HIM!\nYou never did anything! Not once, your whole life!",
        "それはじいちゃんのじいちゃんだろ！\nじいちゃんは一生、何もしてないじゃないか！").handOver(),
    say("onEpisodeFinalB_37", cast::grandpa,
        "……不错。什么也没干过。\n所以闭上嘴，好好看着。",
        "...No. I never did.\nSo hush now, and watch thy grandfather.",
        "……そうじゃ。何もしておらん。\nじゃから黙って、よう見ておれ。")
        .staged(vaccineGlidesOver).pause(1.0f),
    say("onEpisodeFinalB_38", cast::grandpa,
        "八十年。明知魔王不会来，老夫一天也没歇过。\n总想着是为了什么……原来是为了今天。",
        "Eighty years I trained, for a foe who never came.\nI did so wonder what it was for. Why, 'twas for today.",
        "八十年。来もせん魔王のために、一日も休まなんだ。\n何のためかと思うておったが……今日のためか。")
        .exit().pause(1.0f),
    timed("onEpisodeFinalB_39", grandpaCastsSpell, 3.0f).thenEnter(Side::Left),
    say("onEpisodeFinalB_40", cast::hero,
        "这、这是什么魔力……大地都在抖！\n这是我爷爷？！",
        "That power... the whole earth is shaking!\nThat's my GRANDPA?!",
        "な、なんだこの魔力……大地が震えてる！\nこれが、じいちゃん！？").handOver(),
    say("onEpisodeFinalB_41", cast::grandpa,
        "此乃老夫独创，本是用来浇菜园的！\n呼风唤雨大魔法——“普天同霖”！！",
        "Mine own weather magic! I use it on the tomatoes!\nBehold... ONE HUNDRED PERCENT CHANCE OF RAIN!!",
        "わしの自作じゃ！元は畑の水やり用よ！\n天候大魔法――「全国的ニ雨」！！")
        .exit().pause(1.0f),
    timed("onEpisodeFinalB_42", stormBreaks, 8.5f).thenEnter(cast::president),
    say("onEpisodeFinalB_43", cast::president,
        "是雨……乌云一直铺到了天边。\n不，是盖住了整个国家！",
        "Rain... Clouds from one horizon to the other.\nGood Lord, he's covered the whole country!",
        "雨だ……地平線の果てまで雲が続いている。\nいや、この国すべてを覆っているのか！")
        .handOverTo(cast::grandpa),
    say("onEpisodeFinalB_44", cast::grandpa,
        "疫苗已经化进云里了。\n每一滴雨，都是一剂药。",
        "The vaccine is in the clouds.\nEvery drop that falls is a dose.",
        "ワクチンは雲に溶かした。\nこの雨の一粒一粒が、薬じゃ。").handOver(),
    say("onEpisodeFinalB_45", cast::hero,
        "好厉害……太厉害了，爷爷！\n你怎么从来没说过啊！",
        "That's amazing... Grandpa, that's AMAZING!\nAll that bragging, and you never mentioned THIS?",
        "すごい……すごいよ、じいちゃん！\nあんなに自慢話するのに、なんでこれは黙ってたの！").handOver(),
    say("onEpisodeFinalB_46", cast::grandpa,
        "告诉所有人，到外头去，淋个痛快。\n今天谁也不许打伞。",
        "Tell them all to go outside and get wet.\nLet there be not one umbrella in the land.",
        "みなに伝えよ。外へ出て、雨を浴びろとな。\n今日ばかりは、傘はなしじゃ。")
        .pause(1.0f),
    say("onEpisodeFinalB_47", cast::grandpa,
        "如此一来，那病毒便……\n便…………",
        "And thus is the plague... is the...\n......",
        "これで、ウイルスは……\nもう…………")
        .exit().pause(1.0f),
    timed("onEpisodeFinalB_48", grandpaCollapses, 3.5f).thenEnter(Side::Left),
    say("onEpisodeFinalB_49", cast::hero,
        "爷爷？\n……爷爷！！",
        "Grandpa?\n...GRANDPA!!",
        "じいちゃん？\n……じいちゃん！！")
        .walking(heroKneelsByGrandpa).handOver(),
    say("onEpisodeFinalB_50", cast::grandpa,
        "呵……八十年的魔力，一次花光了。\n这菜园子……到底是大了些。",
        "Heh... Eighty years of magic, spent at one go.\n'Twas a somewhat larger garden... than I am used to.",
        "ふぉ……八十年分の魔力、使い切ったわい。\nちと、畑が……広すぎたのう。")
        .staged(playFarewellTheme).handOver(),
    say("onEpisodeFinalB_51", cast::hero,
        "别说话了！撑住，我这就背你去医院！\n你传送啊，快传送啊！",
        "Don't talk. Hold on, I'll get you to a hospital.\nTeleport us! Come on, just one more!",
        "しゃべらないで！いま病院に連れてくから！\nそうだ転移、転移してよ、あと一回だけ！").handOver(),
    say("onEpisodeFinalB_52", cast::grandpa,
        "吾之爱孙，吾血脉之……\n……罢了。孩子啊。",
        "O lantern of my twilight... fruit of the...\n...Ah, never mind all that. My boy.",
        "我が孫よ、我が血潮の……\n……いや、よそう。なあ、坊。")
        .pause(1.0f),
    say("onEpisodeFinalB_53", cast::grandpa,
        "今年过年，爷爷怕是等不到你了。\n饺子包好了，在冰箱里。包得有点多。",
        "I don't think I'll be home for New Year.\nThe pie's in the freezer. I made it early. I was excited.",
        "正月は、待っていてやれそうにない。\n餅は冷凍庫じゃ。うれしくて、つきすぎてしもうた。").handOver(),
    say("onEpisodeFinalB_54", cast::hero,
        "说什么呢！我的故事你还没听呢！\n你那九十回我也听，一回都不落！",
        "Don't say that. You have to hear my story.\nAnd I want yours. All ninety cantos. I mean it.",
        "何言ってんだよ！俺の武勇伝、聞くんだろ！\nじいちゃんの話も聞くよ。九十章、全部聞くから！")
        .handOver(),
    say("onEpisodeFinalB_55", cast::grandpa,
        "对不住啊。说好了不来找总统的。\n爷爷又……给你丢人了。",
        "I'm sorry. You asked me not to come.\nI've gone and embarrassed you... in front of the President.",
        "すまんのう。来るなと言われておったのに。\nまた、恥ずかしい思いを……させたな。").handOver(),
    say("onEpisodeFinalB_56", cast::hero,
        "…………",
        "............",
        "…………")
        .pause(1.0f),
    say("onEpisodeFinalB_57", cast::hero,
        "不是的……那条消息，我一直没回……\n我其实……",
        "No... You asked me that, and I never answered.\nI was going to... I just...",
        "違う……あの返事、ずっとしてなくて……\n俺、ほんとは……")
        .pause(1.0f),
    say("onEpisodeFinalB_58", cast::hero,
        "………………",
        "..................",
        "………………")
        .pause(1.0f),
    say("onEpisodeFinalB_59", cast::hero,
        "祖宗们只是打倒了魔王。爷爷你救了所有人。\n你是史上最伟大的勇士。没有那个“原”字。",
        "The others only ever killed a demon king.\nYou saved everyone. You're the greatest of us all.\nAnd there's no \"Former\" about it.",
        "ご先祖は魔王を倒しただけだ。じいちゃんは全員救った。\n史上いちばん偉大な勇者だよ。「元」なんかじゃない。")
        .pause(1.0f),
    say("onEpisodeFinalB_60", cast::hero,
        "剩下的交给我，您歇着吧。能当您的孙子，我很骄傲。\n爷爷……万福金安。",
        "Rest now. I'll take it from here.\nI'm proud to be your grandson.\nMay the sun never set upon you, Grandpa.",
        "あとは任せて、ゆっくり休んで。俺の、自慢のじいちゃん。\n偉大なる勇者様。……どうか、ご機嫌麗しゅう。")
        .handOver(),
    say("onEpisodeFinalB_61", cast::grandpa,
        "是吗……不丢人啊。\n那爷爷就……放心了……",
        "Proud... Well, now.\nThat's all right, then...",
        "そうか……自慢、か。\nそれなら……安心じゃ……")
        .pause(1.0f),
    say("onEpisodeFinalB_62", cast::grandpa,
        "…………",
        "............",
        "…………").handOver(),
    say("onEpisodeFinalB_63", cast::hero,
        "……爷爷？你倒是回话啊。\n你不是……每次都秒回的吗……",
        "...Grandpa? Come on.\nYou always answer right away...",
        "……じいちゃん？返事してよ。\nいつも、すぐ返してくるじゃないか……")
        .handOverTo(cast::presidentOnAir),
    say("onEpisodeFinalB_64", cast::presidentOnAir,
        "我是总统。现向全体国民发布紧急命令。\n请走到屋外，去淋这场雨。不要打伞。",
        "This is the President, with an emergency order\nto every citizen. Go outside. Stand in the rain.",
        "こちらは大統領。全国民に緊急命令を発する。\n外へ出て、雨を浴びてほしい。傘はいらない。")
        .staged(presidentTakesPhone).pause(1.0f),
    say("onEpisodeFinalB_65", cast::presidentOnAir,
        "重复一遍。请去淋这场雨。\n这是一位伟大的勇士，留给大家的礼物。",
        "I repeat: go and stand in the rain.\nIt is a gift from a great hero.",
        "繰り返す。雨を浴びてほしい。\nこれは、ある偉大な勇者からの贈り物だ。")
        .exit().pause(1.0f),
    ending("onEpisodeFinalB_66", creditsRoll),
};
// clang-format on

} // namespace

// Repeats file names that the functions above load by string, among them both pictures of the
// president, so a rename has to be made in both places. The entry granpa is the common first part
// of the clip names, such as granpa/front and granpa/skill01, and stands for them without listing
// each clip.
constexpr std::string_view staged[] = {"episode_president_sit1.png",
                                       "episode_president_sit2.png",
                                       "wakuchin.png",
                                       "stage_14_1.png",
                                       "episode_final_rain01.png",
                                       "episode_final_rain02.png",
                                       "episode_final_rain03.png",
                                       "episode_final_lula.png",
                                       "episode_final_lula2.png",
                                       "pa_lvUp.plist",
                                       "granpa"};

// Uses the same band as finalA and differs in its stage picture, dressing, lines and end card. The
// object is constexpr and holds addresses, so what it points to, such as endCard, must have static
// storage; a local object would not compile here.
constexpr Script finalB{
    .band = &bandOf(70),
    // Each route after the last boss ends on a stage of its own.
    .stagePicture = "stage_14.png",
    .crowdOffset = crowdOffStage,
    .dress = dressRuin,
    .scene = lines,
    .endCard = &endCard,
    .staged = staged,
};

} // namespace vortanel::scripts
