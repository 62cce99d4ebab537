// A dying researcher tells the truth, and the doctor drops in.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

/// The doctor and his rubble wait above the top of the screen.
void dressBasement(EpisodeScene& scene) {
    // The researcher has the lowest z of the three, 1, against 2 for the rubble and 3 for the
    // doctor, so whatever comes down over him is drawn in front.
    placeFigure(scene, "episode_kenkyuin.png", units(23, 43.2f), 1);
    // Same column as the researcher, x 23, so the fall in doctorCrashesIn is straight down: from
    // 84.9 to 49.2, a drop of 35.7 units that ends 6 units above the researcher's own position.
    placeBoss(scene, "zombieIssac/stance", units(23, 84.9f), 3);
    // Kept in garekiImg because doctorCrashesIn has to move this very sprite later. That step uses
    // the pointer without a test for null, so this function must have run before it.
    scene.garekiImg = scene.stageBg->add(Sprite::create("episode_gareki.png"), units(22, 76.4f), 2);
}

// Opening step of the episode. walkIn brings the hero on, and the callbacks below take over once
// walkInSeconds have passed. The 4.6f given to the opening is a literal and does not follow
// walkInSeconds, so after a change to the walk check that it still covers the last callback, at
// walkInSeconds + 0.1.
void enterBasement(EpisodeScene& scene) {
    walkIn(scene, "And the story approaches the core...", 4);
    // On arrival the hero takes the standing pose, where Episode 12 has him draw his sword. A
    // tenth of a second later the right-hand character comes up, because the first line,
    // onEpisode10_2, is the researcher's; Episode 12 begins with the hero and calls
    // onLeftCharaAppear at the same moment. The callbacks hold a reference to the scene, so it has
    // to outlive them.
    scene.timeline()
        .at(walkInSeconds, [&scene] { scene.bravePlayer->playForever(pose::stand); })
        .at(walkInSeconds + 0.1f, [&scene] { scene.onRightCharaAppear(); });
}

// Attached to onEpisode10_4 with .walking. The target x of 17 is 6 units left of the researcher at
// 23, and it is also the spot from which doctorCrashesIn throws the hero back, so the positions in
// these functions belong together.
void heroKneelsByResearcher(EpisodeScene& scene) {
    walkAndKneel(scene, units(17, 44.6f), 0.6f);
}

// Run by the timed step onEpisode10_51. The sound, the shake, the fall and the hero's recoil start
// together at 0 s, the doctor strikes his pose at 1 s and returns to his stance at 3 s. The step
// is given 2.0f, so that last callback lies a second beyond it and overlaps what follows.
// bossPlayer and garekiImg must already be placed by dressBasement.
void doctorCrashesIn(EpisodeScene& scene) {
    playSound("se_party09.mp3");
    scene.onScreenShake();
    // Covering 35.7 units in 0.1 s makes this a crash and not a descent. The rubble's move has the
    // same 0.1 s so that both land at once; if one duration changes, the other has to follow.
    scene.bossPlayer->run({act::moveTo(0.1f, units(23, 49.2f))});
    // Episode 11 puts its rubble at rubbleSpot from the start, so ending the move there is what
    // makes its basement match the one left behind here.
    scene.garekiImg->run({act::moveTo(0.1f, rubbleSpot)});
    scene.bravePlayer->playForever(pose::guard);
    // Drives the hero from (17, 44.6), where he knelt, to (9, 39.8): 8 units left and 4.8 down.
    // Easing out covers most of the way early and then slows, as after a shove. With 1.5 s to run,
    // the slide is still going when the callback at 1 s fires.
    scene.bravePlayer->run({act::moveTo(1.5f, units(9, 39.8f), ease::out(7))});
    // By now the fall, which took 0.1 s, is long over, so the pose starts from the landing spot.
    // It is played once and does not loop, which is why the callback at 3 s has to set the stance
    // again.
    scene.after(1, [&scene] {
        playSound("seBossDead.mp3");
        scene.bossPlayer->playOnce("zombieIssac/ikaku");
    });
    // Leaves the pose 2 s, from 1 s to 3 s. An ikaku animation longer than that would be cut short
    // by this call.
    scene.after(3, [&scene] { scene.bossPlayer->playForever("zombieIssac/stance"); });
}

// Attached to onEpisode10_52, the first line after the crash. musicDiesAway on onEpisode10_50 has
// already dealt with the basement music, so the crash between the two gets its effect from its own
// sounds; starting the theme sooner would fill that gap.
void playDoctorTheme(EpisodeScene& scene) {
    scene.onBgmChange("bgmIsaac.mp3");
}

// clang-format off
constexpr StoryStep lines[]{
    // handOver(0.5f) stands on the last line of a speaker's run: onEpisode10_7 lacks it because
    // onEpisode10_8 is the researcher's too, and a line added at the end of a run must take it
    // over. From onEpisode10_50 the change is made by hand. The researcher exits, the hero enters
    // left for 52 and exits again so that the voice has 53 to itself, then enters left for 54.
    // There handOverTo names cast::isaacer, because the next speaker is new and not the one who
    // spoke opposite the hero before.
    opening("onEpisode10_1", enterBasement, 4.6f),
    say("onEpisode10_2", cast::researcher,
        "呃……呜呜……",
        "Nngh... uhhh...",
        "う……うう……").handOver(0.5f),
    say("onEpisode10_3", cast::hero,
        "又一只丧……不对，这声呻吟里有感情！\n是幸存者！",
        "Another zomb... no! That groan had feeling in it!\nA survivor!",
        "またゾン……いや、今のうめき声には心がある！\n生存者だ！").posing(),
    say("onEpisode10_4", cast::hero,
        "喂，振作点！你受伤了吗？\n啊……当我没问。",
        "You there! Are you hurt?\nOh. Oh, yes, you are. Quite a lot.",
        "おい、しっかりしろ！怪我はないか！？\n……あるな。すごくあるな。")
        .walking(heroKneelsByResearcher).handOver(0.5f),
    say("onEpisode10_5", cast::researcher,
        "你是谁……？\n我明明叫的是救护车……",
        "Who... are you?\nI called for an ambulance, not a dinner theater...",
        "誰だ、君は……？\n呼んだのは救急車で、劇団じゃないんだが……").handOver(0.5f),
    say("onEpisode10_6", cast::hero,
        "我乃勇士！\n奉总统阁下之命，前来讨伐魔物！",
        "I am the hero, sir!\nSlayer of demons, by appointment to the President!",
        "私は勇者！\n大統領閣下の命により、魔物を討つ者だ！").handOver(0.5f),
    say("onEpisode10_7", cast::researcher,
        "勇士……啊，原来就是你。\n预算表上写的那个“保洁”。",
        "The hero... Oh. So you're him.\nYou're in our budget. Under \"janitorial.\"",
        "勇者……ああ、君がそうか。\n予算書の「清掃費」の人だな。"),
    say("onEpisode10_8", cast::researcher,
        "呵……呵呵……哈哈哈哈！咳、咳咳！",
        "Heh... heh heh... ha ha ha! Ow. Ha ha! Ow.",
        "ふ……ふふ、はははは！いてて。ははは！").handOver(0.5f),
    say("onEpisode10_9", cast::hero,
        "有什么好笑的！\n快别笑了，你一笑血就往外冒！",
        "What is so funny?!\nStop it, things come out when you do that!",
        "何がおかしい！\nやめろ、笑うたびに何か出てるぞ！").handOver(0.5f),
    say("onEpisode10_10", cast::researcher,
        "魔物啊……我问你，\n你见过哪只魔物挂着工牌的？",
        "Demons... Tell me, hero.\nHow many demons have you met with a staff lanyard?",
        "魔物、ね……なあ勇者くん。\n社員証を下げた魔物がいると、本気で思うかい？").handOver(0.5f),
    say("onEpisode10_11", cast::hero,
        "那、那个嘛……魔王军也许管理比较正规……",
        "Well, I... It might be a very organized army...",
        "そ、それは……魔王軍も最近はきちんとしてて……").handOver(0.5f),
    say("onEpisode10_12", cast::researcher,
        "给我听好了。\n我的血只够讲一遍。",
        "Listen carefully.\nI have about enough blood to say this once.",
        "よく聞いてくれ。\n血の残量からして、一回しか言えない。"),
    say("onEpisode10_13", cast::researcher,
        "一百年前，你的祖先打败魔王军之后，\n政府偷偷从战场上捡回了不死系魔物的细胞。",
        "A century ago, when your family beat the demon army,\nthe government quietly scraped up some undead cells.",
        "百年前、君の先祖が魔王軍を倒したあと、\n政府はこっそり、戦場に落ちたアンデッドの細胞を拾った。").handOver(0.5f),
    say("onEpisode10_14", cast::hero,
        "捡那玩意儿干什么？\n掉在地上的东西不能捡，小孩都知道啊！",
        "Off the GROUND? Whatever for?\nHang on, go back, I have several questions...",
        "地面から拾ったのか！？何のために！？\n落ちてる物を拾うなって、子どもでも知ってるぞ！").handOver(0.5f),
    say("onEpisode10_15", cast::researcher,
        "我快死了。\n提问环节请留到最后。",
        "I am dying.\nPlease hold your questions until the end.",
        "私は死にかけている。\n質疑応答は最後にしてくれ。"),
    say("onEpisode10_16", cast::researcher,
        "我们研究不死系的基因，是为了让人类进化。\n不老，不病。宣传册上是这么写的。",
        "We studied their genes to advance the human race.\nNo aging, no disease. That was the brochure.",
        "アンデッドの遺伝子で、人類を進化させる。\n老いも病もない未来。パンフレットにはそうあった。"),
    say("onEpisode10_17", cast::researcher,
        "真正的目的，是制造不死的士兵。\n打不死，还不用发退休金。",
        "What they really wanted was soldiers who can't die.\nThink of the savings on pensions.",
        "本当の狙いは、死なない兵士だ。\n撃たれても平気で、年金もいらない。").handOver(0.5f),
    say("onEpisode10_18", cast::hero,
        "怎么可能……这种事连魔王都干不出来！",
        "That's monstrous! And I say that professionally!",
        "馬鹿な……魔王でもそこまでしないぞ！").handOver(0.5f),
    say("onEpisode10_19", cast::researcher,
        "研究一做就是一百年。\n总统换了一届又一届，唯独这笔经费从没断过。",
        "It has gone on ever since. Presidents came and went,\nand every one of them renewed the grant. Odd, that.",
        "研究は百年続いた。\n大統領が何人代わっても、なぜか予算だけは通った。"),
    say("onEpisode10_20", cast::researcher,
        "先是小白鼠，然后是一整座动物园。\n再然后……就轮到人了。",
        "First mice. Then most of a safari park.\nAnd when we ran out of animals... people.",
        "最初はネズミ。次にサファリパークをひとつ。\nそして最後は……人間だ。").handOver(0.5f),
    say("onEpisode10_21", cast::hero,
        "人……？\n等等。那堪萨斯的，犹他的，难道……",
        "People...?\nThen Kansas... and Utah, and the clowns...",
        "人間……？\n待て。じゃあカンザスの、ユタの、あいつらは……").handOver(0.5f),
    say("onEpisode10_22", cast::researcher,
        "没错。你总算想通了。",
        "There it is.",
        "そうだ。やっとつながったな。"),
    say("onEpisode10_23", cast::researcher,
        "你口中的“魔王军”，\n全是实验失败的受试者。",
        "Your \"demon army\" is our failed test subjects.\nEvery last one.",
        "君の言う「魔王軍」は、\n全部うちの実験の失敗作だよ。"),
    say("onEpisode10_24", cast::researcher,
        "他们都是普通人。有名字，有家。\n我们闯祸，你来灭迹。你干得很出色。",
        "They were people. They had names, and mortgages.\nWe made the evidence, and you made it go away.",
        "みんな普通の人だった。名前も、家族もあった。\n私たちが証拠を作り、君がきれいに消してきたんだ。")
        .handOver(0.5f),
    say("onEpisode10_25", cast::hero,
        "胡说……你胡说！\n我是勇士！我是在拯救世界！",
        "No. No, you're lying.\nI'm the hero. I was saving the world!",
        "嘘だ……嘘だ！\n俺は勇者だぞ。世界を救ってたんだ！").handOver(0.5f),
    say("onEpisode10_26", cast::researcher,
        "你其实早就察觉了吧？\n只是一直拼命不去想而已。",
        "You've half known for a while, haven't you?\nIt must have been hard work, not thinking it.",
        "薄々わかっていたんだろう？\n考えないようにするのも、大変だったはずだ。").handOver(0.5f),
    say("onEpisode10_27", cast::hero,
        "总统阁下他……从一开始就……\n他还说我们是哥们儿……",
        "His Excellency knew... all along...\nHe said we were buddies...",
        "大統領は……最初から、全部……\n友達だって、言ったのに……").handOver(0.5f),
    say("onEpisode10_28", cast::researcher,
        "……我很同情你。\n他也给我发过那个表情包。",
        "...I'm sorry, kid.\nHe sent me the thumbs-up too.",
        "……気の毒にな。\n私もあのスタンプをもらったよ。"),
    say("onEpisode10_29", cast::researcher,
        "好了，刚才那些算是好消息。",
        "Anyway, that was the good news.",
        "さて、ここまでが良いニュースだ。"),
    say("onEpisode10_30", cast::researcher,
        "研究所塌了，隔离区也破了。\n病毒已经漏到外面去了。",
        "When this place caved in, so did containment.\nThe virus is out.",
        "この施設が崩れて、隔離区画も割れた。\nウイルスはもう外に漏れている。"),
    say("onEpisode10_31", cast::researcher,
        "它在空气里活不了多久。\n可只要吸进一口，感染率就是百分之百。",
        "It doesn't last long in the air. But breathe it once\nand it takes, every time. We were so proud of that.",
        "空気中では長く生きられない。\nだが吸えば感染率は百パーセント。自信作だ。"),
    say("onEpisode10_32", cast::researcher,
        "接下来就是一传十，十传百。\n天亮之前，整座城市就完了。",
        "Then one bites two, and two bite four.\nThe city will be gone by the morning commute.",
        "あとは一人が二人を噛み、二人が四人を噛む。\n朝の通勤ラッシュで、街は終わりだ。").handOver(0.5f),
    say("onEpisode10_33", cast::hero,
        "一定有办法阻止的吧？！\n求你了，告诉我有！",
        "There must be some way to stop it!\nPlease! There's always a crystal or something!",
        "止める方法はあるんだろう！？\n頼む、あると言ってくれ！"),
    say("onEpisode10_34", cast::hero,
        "我该怎么做？\n我这辈子只会听命行事……告诉我该怎么做！",
        "What do I do? All my life someone has told me\nwhere to go and what to hit. Tell me what to do!",
        "俺はどうすればいい？\n言われた場所で剣を振ることしか、してこなかったんだ！").handOver(0.5f),
    say("onEpisode10_35", cast::researcher,
        "你是不是忘了？这病毒就是我做的。\n论文上我还是第三作者。",
        "You do realize I helped make the thing.\nI'm third author on the paper.",
        "忘れてないか？私は作った側の人間だ。\n論文の第三著者だぞ。"),
    say("onEpisode10_36", cast::researcher,
        "求我这种人，\n你是不是找错对象了？",
        "Of all the people to beg for help,\ndon't you think you've picked the wrong one?",
        "よりによって私に頼むなんて、\n相手を間違えてるんじゃないか？").handOver(0.5f),
    say("onEpisode10_37", cast::hero,
        "正因为是你做的，我才问你！\n你和我，手都不干净。所以才轮到我们收拾！",
        "That is exactly why I'm asking you!\nWe both have this on our hands. So we both fix it!",
        "作ったあんただから聞いてるんだ！\n手を汚したのは俺も同じだ。だから俺たちで止める！"),
    say("onEpisode10_38", cast::hero,
        "你当初穿上这身白大褂，\n难道不是为了救人吗！",
        "You're a scientist! The day you first put on\nthat coat, who was it you wanted to help?",
        "あんた科学者だろう！\n初めて白衣を着た日、誰かを救いたかったはずだ！").handOver(0.5f),
    say("onEpisode10_39", cast::researcher,
        "…………",
        "............",
        "…………"),
    say("onEpisode10_40", cast::researcher,
        "……我本来是想治好花粉症的。\n居然被一个拿剑的给说服了。",
        "...I was going to cure hay fever.\nHuh. Out-argued by a man with a sword.",
        "……花粉症を、治したかったんだ。\nまさか剣を持った男に論破されるとはね。"),
    say("onEpisode10_41", cast::researcher,
        "好吧。拯救世界是吧，算我一个。\n这回我要当第一作者。",
        "All right. Let's save the world.\nBut I want first author.",
        "いいだろう、世界を救おうじゃないか。\n今度は私が筆頭著者だ。"),
    say("onEpisode10_42", cast::researcher,
        "疫苗是有的。全世界只有一份，\n就锁在白宫里。",
        "There is a vaccine. One batch in all the world,\nand it's locked up in the White House.",
        "ワクチンはある。世界にひとつだけ、\nホワイトハウスに保管されている。"),
    say("onEpisode10_43", cast::researcher,
        "拿全国人民做实验，解药却搁在自己枕头边。\n真是位勇敢的领袖。",
        "He tests it on the nation and sleeps with the cure\nin his nightstand. Our fearless leader.",
        "国民で実験しておいて、薬は自分の枕元だ。\n大した肝っ玉だよ、あの大統領は。"),
    say("onEpisode10_44", cast::researcher,
        "把它用在感染者身上。期限是一天。\n饭前饭后都行。",
        "Get it into the infected within one day.\nWith or without food.",
        "それを感染者に投与しろ。期限は一日。\n食前でも食後でもいい。"),
    say("onEpisode10_45", cast::researcher,
        "只要不超过二十四小时，就能阻止发病。\n过了这个点……就只能靠你的剑了。",
        "Inside twenty-four hours, it stops the change cold.\nAfter that, the only treatment is you.",
        "二十四時間以内なら、発症は止められる。\n過ぎたら……あとは君の剣しかない。").handOver(0.5f),
    say("onEpisode10_46", cast::hero,
        "白宫是吧，我这就去！\n这一回，是我自己要去的！",
        "To the White House, then!\nAnd for once, nobody had to send me a map!",
        "ホワイトハウスだな、すぐに向かう！\n初めて自分で決めた行き先だ！"),
    say("onEpisode10_47", cast::hero,
        "来，你也一起走！我背你！\n第一作者怎么能缺席！",
        "And you're coming too. Up you get, I'll carry you.\nWe can't publish without the first author.",
        "さあ、あんたも来るんだ。背負ってやる！\n筆頭著者を置いていけるか！").handOver(0.5f),
    say("onEpisode10_48", cast::researcher,
        "心领了。我是二十五个小时前被咬的。\n……我算了两遍。",
        "Kind of you. But I was bitten twenty-five hours ago.\nI checked the math twice.",
        "気持ちだけもらうよ。噛まれたのは二十五時間前だ。\n……二回、計算し直した。"),
    say("onEpisode10_49", cast::researcher,
        "快走吧。还有，小心点。\n你就不好奇，这栋楼是怎么塌的吗？",
        "Go. And be careful.\nYou never asked what knocked the building down.",
        "行け。それと、気をつけろ。\nこの建物がなぜ崩れたのか、まだ話していない。"),
    say("onEpisode10_50", cast::researcher,
        "我们所长，艾扎克博士，给自己注射了病毒。\n他现在应该就在……我们正上方……",
        "Our director, Dr. Isaacer, injected himself with it.\nHis office is... directly above us...",
        "所長のアイザッカー博士が、自分にウイルスを打った。\n所長室は……ちょうど、この真上……")
        .staged(musicDiesAway).exit(),
    timed("onEpisode10_51", doctorCrashesIn, 2.0f).thenEnter(Side::Left),
    say("onEpisode10_52", cast::hero,
        "第一作者——！！\n这、这是什么怪物？！",
        "FIRST AUTHOR!!\nWhat... what IS that thing?!",
        "筆頭著者ーーっ！！\nな、なんだこの化け物は！？")
        .staged(playDoctorTheme).exit().pause(1.0f),
    say("onEpisode10_53", cast::voice,
        "『……艾扎克。那便是勇士。毁了他。』",
        "\"...Isaacer. That is the hero. Unmake him.\"",
        "『……アイザッカーよ。それが勇者だ。滅ぼせ』")
        .thenEnter(Side::Left),
    say("onEpisode10_54", cast::hero,
        "谁？！是谁在说话？给我出来！\n这标点的用法，好像在哪儿见过……",
        "Who said that?! Show yourself!\nAnd where have I met that punctuation before?",
        "誰だ！？どこにいる、姿を見せろ！\nこの有無を言わせない感じ、どこかで……")
        .handOverTo(cast::isaacer),
    say("onEpisode10_55", cast::isaacer,
        "遵……命……杀、勇士……\n不负……所望……！！",
        "Yesss... sirrr... Kill... hero...\nYou shall... have... RESULTSSS!!",
        "オオセノ……ママニ……ユウシャ、コロス……\nゴキタイニ……コタエルゥゥ！！").handOver(0.5f),
    say("onEpisode10_56", cast::hero,
        "会说话！而且这股邪气……\n难道这回是真正的魔物？",
        "It speaks! And that reek of darkness...\nCan it be? An actual demon?",
        "しゃべった！それにこの邪気……\nまさか今度こそ、本物の魔物なのか？"),
    say("onEpisode10_57", cast::hero,
        "原来如此，魔物的基因连他的脑子都占了。\n剩下的人性，只有拍马屁那部分。",
        "I see. The demon's genes have taken his mind.\nNothing is left of the man but the bootlicking.",
        "そうか、魔物の遺伝子に心まで乗っ取られたんだ。\n残っているのはゴマすりの本能だけか。"),
    say("onEpisode10_58", cast::hero,
        "那可太好了。\n总算来了个砍完不会做噩梦的。",
        "Good. That makes it simple.\nAt last, something I can hit and still sleep tonight.",
        "なら好都合だ。\nやっと、斬っても夢に出ない相手が来た。"),
    say("onEpisode10_59", cast::hero,
        "来吧！不为总统，也不为传说，\n这个世界，由我来守护！",
        "Come, then! Not for the President, nor the legend.\nI defend this world because I choose to!",
        "来い！命令だからでも、言い伝えだからでもない。\nこの世界は、俺が守る！").last(),
};
// clang-format on

} // namespace

// Names the files that dressBasement puts on stage, so the two have to change together. bossSet is
// listed here and in Episode 13, the two episodes that call placeBoss. As a constexpr at namespace
// scope the array has internal linkage, so it does not clash with the arrays of the same name in
// Episodes 11 and 13.
constexpr std::string_view staged[] = {"episode_kenkyuin.png", "episode_gareki.png", bossSet};

// Has no chat, so that member keeps its default. dress has to be done before the steps of `scene`
// run, since they move nodes that it creates. A constexpr object may hold the address of static
// storage alone, so bandOf must return a reference to such an object and not to a temporary. The
// music is the same file as in Episode 9, which takes place at the same centre.
constexpr Script episode10{
    .band = &bandOf(38),
    .music = "bgmCdc.mp3",
    .crowdOffset = crowdOffStage,
    .dress = dressBasement,
    .scene = lines,
    .staged = staged,
};

} // namespace vortanel::scripts
