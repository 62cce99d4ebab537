// The president drops the act.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// Shared by dressOvalOffice, which places the boss in this stance, and presidentTransforms, which
// sets it looping at the end. With two different animations he would jump from one to the other at
// that moment.
constexpr std::string_view hadesStance = "zombie_bossLast01/stance";

/// The two stand in the same place, and one of them shows at a time.
void showHades(EpisodeScene& scene, bool shown) {
    // The two opacities are opposites in the 0 to 255 range: true gives the president 0 and Hades
    // 255, false the reverse. Both nodes stay in the scene, so switching is cheap enough for quick
    // flashes, but both must have been placed before the first call.
    scene.stageCharaImg->setOpacity(shown ? 0 : 255);
    scene.bossPlayer->setOpacity(shown ? 255 : 0);
}

void dressOvalOffice(EpisodeScene& scene) {
    // Half a unit to the right of Hades, who gets (22.2, 49), and 3.5 units lower. The offsets
    // make the two pictures stand on the same spot, so moving one means moving the other.
    placeFigure(scene, "episode_president.png", units(22.7f, 45.5f), 2);
    placeBoss(scene, hadesStance, units(22.2f, 49), 3);
    // Holds the animation while Hades is hidden. He also stays still through the flashes, until
    // presidentTransforms calls playForever at 3.3 s.
    scene.bossPlayer->stop();
    // Has to come last, since it touches both nodes. Without it the scene would begin with
    // president and boss drawn over each other.
    showHades(scene, false);
}

// Same entrance as in Episode 9, with another title, and the opening below has the same 5.5f.
void enterOvalOffice(EpisodeScene& scene) {
    arriveAt(scene, "FINAL EPISODE");
}

// Run by the timed step onEpisode13_29. Five flashes of 0.1 s spread over the first two seconds,
// then ten of 0.05 s in the third, so the change speeds up; at 3 s Hades stays. The 3.3f given to
// the step equals the time of the last callback, so the two numbers have to be changed together.
void presidentTransforms(EpisodeScene& scene) {
    // Schedules one flash as a pair of callbacks: flash(0.5f, 0.1f) shows Hades at 0.5 and the
    // president again at 0.6. time and seconds are used right away to compute the moments, so the
    // callbacks capture just the scene, and nothing in them refers to this function's locals after
    // it returns.
    const auto flash = [&scene](float time, float seconds) {
        scene.timeline().at(time, [&scene] { showHades(scene, true); }).at(time + seconds, [&scene] {
            showHades(scene, false);
        });
    };
    // The gaps narrow at the end, from 0.5 s to 0.25 s. The last of these flashes ends at 1.85,
    // before the fast series begins at 2.0, so no hide from here falls into a later flash.
    for (const float time : {0.0f, 0.5f, 1.0f, 1.5f, 1.75f})
        flash(time, 0.1f);
    // Counts in whole tenths so that no rounding error adds up: 20 gives 2.0 and 29 gives 2.9.
    // Each flash lasts 0.05 s, half of its tenth, and the last ends at 2.95. The bound must stay
    // below 30, because a flash at 3.0 would hide Hades again at 3.05, after the final change.
    for (int tenths = 20; tenths < 30; ++tenths)
        flash(static_cast<float>(tenths) / 10, 0.05f);
    // The one call to showHades here without a matching hide, so it decides which figure is left
    // for the rest of the episode.
    scene.after(3, [&scene] { showHades(scene, true); });
    // Ends what startShaking began on onEpisode13_28, so the shaking covers that line, its pause
    // and the whole change. Just now does the boss begin to move, 0.3 s after he has come to stay.
    scene.after(3.3f, [&scene] {
        scene.isShaking = false;
        scene.bossPlayer->playForever(hadesStance);
    });
}

// Attached to onEpisode13_30, the hero's first line after the change. musicDiesAway came on
// onEpisode13_24, where the president's speech turns, so the talk from there to the change goes
// without a new track.
void heroFacesHades(EpisodeScene& scene) {
    scene.onBgmChange("bgmLast3_1.mp3");
}

// clang-format off
constexpr StoryStep lines[]{
    // As in Episode 10, handOver(0.5f) marks the last line of a speaker's run. The president is
    // cast::president up to onEpisode13_28, where he exits, and cast::hades from onEpisode13_31.
    // Between them the timed change ends with thenEnter(Side::Left), which brings the hero back,
    // and his line names the new partner with handOverTo. A line of Hades placed before that would
    // have no one introduced to speak it. The president's loose tone stops at onEpisode13_24,
    // before the figure changes, so the wording there must differ from his earlier lines.
    opening("onEpisode13_1", enterOvalOffice, 5.5f),
    say("onEpisode13_2", cast::hero,
        "总统阁下！！",
        "Your Excellency!!",
        "大統領閣下！！"),
    say("onEpisode13_3", cast::hero,
        "您平安无事！太好了……\n满楼都是丧尸，您竟然连发型都没乱！",
        "You're alive! Thank heaven!\nA building full of zombies, and not a scratch on you!",
        "ご無事でしたか！よかった……\nゾンビだらけの中、髪ひとつ乱れていないとは！").handOver(0.5f),
    say("onEpisode13_4", cast::president,
        "哟，勇士。你还活着啊。\n发消息都要先请示的人，怎么不敲门就进来了？",
        "Oh. Hey, hero. You lived.\nYou ask permission to text, but you don't knock?",
        "あれ、勇者じゃん。生きてたんだ。\n送信にも許可とる男が、ノックもなし？").handOver(0.5f),
    say("onEpisode13_5", cast::hero,
        "失礼之罪容后再领。\n在下有紧急军情禀报！",
        "I shall grovel for it later, sire.\nI bring an urgent report!",
        "土下座はのちほど。\n至急のご報告がございます！"),
    say("onEpisode13_6", cast::hero,
        "疾控中心塌了，病毒已经泄漏！\n再过几个小时就来不及了！",
        "The C.D.C. has collapsed and the virus is loose!\nWe have only hours!",
        "疾病対策センターが崩壊し、ウイルスが漏れました！\n猶予はあと数時間です！"),
    say("onEpisode13_7", cast::hero,
        "恳请阁下，把您手里的疫苗交给在下！",
        "I most humbly beg the loan of your vaccine!",
        "どうか、閣下がお持ちのワクチンをお渡しください！").handOver(0.5f),
    say("onEpisode13_8", cast::president,
        "疫苗？啥疫苗？\n咱们不是在打魔王吗？魔王又不传染。",
        "Vaccine? What vaccine?\nIt's demons, remember? You can't catch demons.",
        "ワクチン？何それ。\n相手は魔王軍でしょ？魔王に注射は効かないよ。").handOver(0.5f),
    say("onEpisode13_9", cast::hero,
        "一位研究员全都告诉我了。\n实验的事，丧尸的事，还有“保洁”的事。",
        "A researcher told me everything.\nThe experiments. The people. The word \"janitorial.\"",
        "研究員から全部聞きました。\n実験のことも、ゾンビのことも、「清掃費」のことも。"),
    say("onEpisode13_10", cast::hero,
        "我有一肚子话要跟您算账，\n但现在没那个时间。",
        "I have a great many things to say to you,\nsome of them almost rude. But there is no time.",
        "言いたいことは山ほどありますが、\n今は言い争っている時間がありません。"),
    say("onEpisode13_12", cast::hero,
        "交出疫苗，下令全民避难。\n这两件。马上。",
        "Hand over the vaccine and order an evacuation.\nBoth. Now.",
        "ワクチンを渡して、避難命令を出してください。\n両方。今すぐ。").handOver(0.5f),
    say("onEpisode13_13", cast::president,
        "哇哦，蝼蚁会下命令了。\n万福金安呢？我还挺想念的。",
        "Wow. The worm gives orders now.\nWhat happened to the sun never setting on me?",
        "へえ、ミジンコが命令するようになったんだ。\n今日は「ご機嫌麗しゅう」ないの？"),
    say("onEpisode13_14", cast::president,
        "噗……哈哈哈。哈哈哈哈哈哈！",
        "Heh. Ha ha. Ha ha ha ha ha ha ha!",
        "ぷっ……あはは。あははははははは！").handOver(0.5f),
    say("onEpisode13_15", cast::hero,
        "阁、阁下……？\n您的嘴……原来能咧这么大吗？",
        "S-sire...?\nHas your mouth always opened that far?",
        "か、閣下……？\nお口、そんなに開きましたっけ……？").handOver(0.5f),
    say("onEpisode13_16", cast::president,
        "我说，你就没觉得哪里对不上吗？\n漏的是研究所，华盛顿怎么先完了？",
        "Come on, buddy, do the math.\nThe lab leaks today, and D.C. fell last week?",
        "ねえ、計算合わないと思わなかった？\n漏れたのは研究所なのに、なんで先に首都が落ちてんの？"),
    say("onEpisode13_17", cast::president,
        "顺便说一句，纽约和洛杉矶也没了。\n就今天早上的事。",
        "New York and L.A. are gone too, by the way.\nDid those over breakfast.",
        "ちなみにニューヨークとロスも、もうダメだよ。\n今朝やっといた。").handOver(0.5f),
    say("onEpisode13_18", cast::hero,
        "纽约和洛杉矶？！\n那可是上千万人啊！",
        "New York AND Los Angeles?!\nThat's millions of people!",
        "ニューヨークとロサンゼルスが！？\n何百万人いると思ってるんですか！").handOver(0.5f),
    say("onEpisode13_19", cast::president,
        "对呀。你觉得我会为了区区一项研究，\n把自己的选民全搭进去？",
        "Yep. Now, would a president do that for research?\nTo his own voters?",
        "だよね。たかが研究のためにそこまですると思う？\n大事な有権者だよ？").handOver(0.5f),
    say("onEpisode13_20", cast::hero,
        "这已经不是实验了……\n从什么时候起，就不是了？",
        "Then this is no experiment.\nWhen... when did it stop being one?",
        "これはもう、実験じゃない……\nいったい、いつから？").handOver(0.5f),
    say("onEpisode13_21", cast::president,
        "一开始真是实验。所以才派你去嘛，\n没做好之前传开了，我会很难办。",
        "Oh, it was one at first. That's what you were for.\nCouldn't have it getting around before it was ready.",
        "最初はほんとに実験だったよ。だから君を送ったの。\n完成前に広まると困るからさ。"),
    say("onEpisode13_22", cast::president,
        "所以专挑没人在意的小地方。\n堪萨斯没了一个镇，你看有人发现吗？",
        "So we stuck to small towns. Test, mop, repeat.\nWe lost a chunk of Kansas and nobody even called.",
        "だから田舎の町だけでやってた。試して、掃除して。\nカンザスの町がひとつ消えても、誰も気づかないし。")
        .handOver(0.5f),
    say("onEpisode13_23", cast::hero,
        "我不明白……\n同样是人，怎么能做出这种事？",
        "I don't understand.\nHow could any human being do such a thing?",
        "わからない……\n同じ人間に、どうしてそんなことができるんです？").handOver(0.5f),
    say("onEpisode13_24", cast::president,
        "“人”？呵。沃塔内尔家的血脉，\n过了一百年，还是只长力气不长脑子。",
        "\"Human.\" Ah, the blood of Vortanel.\nA hundred years, and still all arm and no head.",
        "「人間」、か。ヴォルタネルの血というものは、\n百年経っても腕ばかりで、頭が育たんな。")
        .staged(musicDiesAway).handOver(0.5f),
    say("onEpisode13_25", cast::hero,
        "…………您说什么？",
        "............Sire?",
        "…………え？").handOver(0.5f),
    say("onEpisode13_26", cast::president,
        "人类的躯壳实在太脆弱了。\n腰会疼，眼会花，用不了几年就得换。",
        "Such flimsy things, these mortal bodies.\nThe knees. The lower back. The constant sleeping.",
        "人の体というのは、実にもろい。\n腰は痛む、目はかすむ、すぐ替えねばならん。"),
    say("onEpisode13_27", cast::president,
        "吾需要一具更强的肉身。一具不死的肉身。\n而它……终于完成了。",
        "I required a stronger vessel. One that cannot die.\nAnd thanks to the American taxpayer... I have it.",
        "我には強き器が要った。決して死なぬ器がな。\nそれがついに……完成したのだ。"),
    say("onEpisode13_28", cast::president,
        "唔噢噢噢噢噢噢噢噢噢——！！！",
        "GRRRRRAAAAAAAAAAAAAAHHH!!!",
        "ヌゥオオオオオオオオオオオッ！！！")
        .staged(startShaking).exit().pause(2.5f),
    timed("onEpisode13_29", presidentTransforms, 3.3f).thenEnter(Side::Left),
    say("onEpisode13_30", cast::hero,
        "你、你是什么东西？！\n我可不记得给你投过票！",
        "What in heaven's name are you?!\nI certainly didn't vote for THAT!",
        "な、何者だ貴様！？\nそんなやつに投票した覚えはないぞ！")
        .posing().staged(heroFacesHades).handOverTo(cast::hades),
    say("onEpisode13_31", cast::hades,
        "战栗吧！跪拜吧！吾乃魔王座下第一大将，\n亡者之主，幽冥之君——冥王哈迪斯！",
        "Tremble! Kneel! For I am the demon king's right hand,\nLord of the Underworld... (hold for thunder)... HADES!",
        "震えよ！ひれ伏せ！我こそは魔王様の右腕、\n亡者を統べる冥府の主……冥王ハーデスである！").handOver(0.5f),
    say("onEpisode13_32", cast::hero,
        "哈迪斯？！那真正的总统呢？\n你把他怎么了！",
        "Hades?! Then where is the real President?\nWhat have you done with him?",
        "ハーデスだと！？では本物の大統領は？\nあの方をどこへやった！").handOver(0.5f),
    say("onEpisode13_33", cast::hades,
        "正穿在吾身上。肩膀处略紧。\n每天装年轻人发消息，你可知有多屈辱！",
        "Why, I am wearing him! He pinches at the shoulders.\nAnd oh, the agony of typing \"lol\" all these years!",
        "今まさに着ておる。少々肩がきついがな。\n毎日「り」だの「草」だの打つ屈辱、貴様にわかるか！"),
    say("onEpisode13_34", cast::hades,
        "遥想百年之前！风雨交加之夜！\n吾名号还没报完，便倒在了你祖先的剑下！",
        "Picture it! A century past! A night of storms!\nYour forefathers struck me down! In mid-SOLILOQUY!",
        "思い起こせば百年前！嵐の夜！\n我は貴様の先祖に敗れた！名乗りの途中でな！"),
    say("onEpisode13_35", cast::hades,
        "肉身虽灭，吾魂不散，\n悄悄钻进了前来视察的那位总统体内。",
        "But as my body fell, my spirit slipped away\ninto a president who had come for the photographs.",
        "だが肉体は滅びても、魂は逃れた。\n記念撮影に来ていた、時の大統領の中へな。"),
    say("onEpisode13_36", cast::hades,
        "此后一任传一任，研究从未间断。\n你们爱选谁选谁，反正都是吾！",
        "From president to president I passed, ever at my work.\nAll those elections! And it was always ME!",
        "以来、大統領から大統領へ乗り継ぎ、研究を続けた。\n貴様らが誰に投票しようと、中身は我だ！"),
    say("onEpisode13_37", cast::hades,
        "历经百年的预算听证会，\n配得上吾的不死之躯，终于大功告成！",
        "And after one hundred years of budget hearings,\nbehold! A body worthy of the role!",
        "そして百年におよぶ予算審議の末、\nついに我にふさわしき肉体が完成したのだ！").handOver(0.5f),
    say("onEpisode13_38", cast::hero,
        "竟有此事……\n怪不得换谁上台都一个样！",
        "Good heavens...\nSo THAT'S why nothing ever changes!",
        "なんてことだ……\nどうりで誰がやっても同じだと思った！").handOver(0.5f),
    say("onEpisode13_39", cast::hades,
        "好戏才刚刚开场！\n吾将以这片亡者之国为祭，恭迎魔王陛下复活！",
        "And now, the grand finale! Upon a nation of the dead,\nHis Majesty the demon king shall rise again!",
        "さあ、終幕の時だ！\nこの亡者の国を捧げ、魔王様を復活させる！"),
    say("onEpisode13_40", cast::hades,
        "舞台已搭好，群演三亿，\n万事俱备！",
        "The stage is set! The lights are lit!\nI have three hundred million extras!",
        "舞台は整った！照明もよし！\nエキストラは三億人だ！"),
    say("onEpisode13_41", cast::hades,
        "只剩下一个碍事的。就是你，勇士。\n本想让你死在研究所，你却连这都办不好。",
        "One loose end remains, and it is you, hero.\nYou were written out at the laboratory. Yet here you are.",
        "残る邪魔者はただ一人。貴様だ、勇者。\n台本では研究所で死ぬはずだったのだがな。"),
    say("onEpisode13_42", cast::hades,
        "就用你的首级，作为献给陛下的贺礼！\n对，砍头！吾其实最爱砍头了！",
        "Your head shall be my welcome gift to my master!\nYes, a beheading! I lied! I ADORE them!",
        "その首、魔王様への手土産にしてくれる！\nそう、打ち首だ！本当は大好きなのだ！").handOver(0.5f),
    say("onEpisode13_43", cast::hero,
        "…………",
        "............",
        "…………"),
    say("onEpisode13_44", cast::hero,
        "也就是说……魔王是真的，传说是真的。\n而害了那些人的元凶，就站在我面前。",
        "So the demon king is real. The legend is real.\nAnd the one who did this to all those people is you.",
        "つまり……魔王は本当にいて、言い伝えも本当で。\nあの人たちをあんな姿にした元凶が、目の前にいる。"),
    say("onEpisode13_45", cast::hero,
        "呵……呵呵。啊哈哈哈哈哈！",
        "Heh. Heh heh. Ah ha ha ha ha ha!",
        "ふ……ふふ。あっはははははは！").handOver(0.5f),
    say("onEpisode13_46", cast::hades,
        "你笑什么？\n此处应当绝望才对！",
        "Why do you laugh?\nThis is where you despair! I left a pause for it!",
        "何がおかしい。\nここは絶望する場面であろうが！").handOver(0.5f),
    say("onEpisode13_47", cast::hero,
        "我怕的是总统，又不是你。\n区区一个魔王的跟班，也配让我请安？",
        "I was terrified of the President. But a demon?\nI've been groveling all this time to a HENCHMAN?",
        "俺が怖かったのは大統領だ。お前じゃない。\n魔王のパシリごときに、敬語使って損した！"),
    say("onEpisode13_48", cast::hero,
        "听好了！我乃勇士沃塔内尔之后！\n是“伟大的原勇士”的孙子！",
        "Hear me! I am the heir of Vortanel, hero of heroes,\nand grandson of the Former Great Brave!",
        "聞け！我こそは勇者ヴォルタネルの末裔！\nそして「偉大なる元勇者」の孫だ！"),
    say("onEpisode13_49", cast::hero,
        "管你准备一百年还是一千年，\n这出戏的结局从来只有一个！",
        "Rehearse for a hundred years or a thousand.\nThis play only ever ends one way!",
        "百年かけようが千年かけようが、\nこの芝居の結末はいつも同じだ！"),
    say("onEpisode13_50", cast::hero,
        "这个世界，由我来守护！\n哈迪斯，你的任期到头了！",
        "This world is under my protection!\nHades... the sun is setting on Your Excellency!",
        "この世界は俺が守る！\nハーデス、貴様の任期は今日までだ！").last(),
};
// clang-format on

} // namespace

// Covers what dressOvalOffice places: the president's picture by name and the boss through
// bossSet. A figure added there needs its entry here as well.
constexpr std::string_view staged[] = {"episode_president.png", bossSet};

// Begins with the same track as Episode 12, so the final music is saved for heroFacesHades. The
// crowd is kept off stage, unlike in Episode 12, because this scene belongs to the hero and the
// figures set up by dressOvalOffice.
constexpr Script episode13{
    .band = &bandOf(70),
    .music = "bgm_boss.mp3",
    .crowdOffset = crowdOffStage,
    .dress = dressOvalOffice,
    .scene = lines,
    .staged = staged,
};

} // namespace vortanel::scripts
