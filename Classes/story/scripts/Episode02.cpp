// Kansas is done; Utah has leftovers.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// Used twice: enterUtah calls it directly, and onEpisode02_2 takes it through staged(), so the
// groans come again as that line appears. The 2 is ten times what crowdAnswers passes in the first
// episode.
void distantGroans(EpisodeScene& scene) {
    groanBurst(scene, 2);
}

void enterUtah(EpisodeScene& scene) {
    arriveAt(scene, "Episode 2");
    // opening() takes one Staging, so whatever else belongs to the arrival is called from here.
    // Chaining staged() would not add to a row either: effects holds one pointer, and a second
    // call replaces the first.
    distantGroans(scene);
}

// clang-format off
constexpr StoryStep messages[]{
    // From onLime02_4 to the end each row has lead(0.01f), a hundredth of a second; the first row
    // has a full second, and the two between them do not call lead(). The closing row chains
    // lead(0.01f) and last(). Each returns a copy with the other fields kept, so the row ends up
    // with leadDelay 0.01, kind LimeLast and advance LimeCloseTap, whichever is called first. The
    // map at onLime02_13 has to follow the message that names Utah.
    message("onLime02_1", chat::hero,
        "总统阁下万福金安。\n敢问阁下此刻可方便收消息？",
        "May the sun never set upon Your Excellency. Is now a good time to send you a message?",
        "大統領閣下、\nご機嫌麗しゅう存じます。\nメッセージをお送りしても\nよろしいでしょうか。").lead(1.0f),
    message("onLime02_2", chat::president,
        "你可真累人",
        "you are so much work",
        "うわ、めんどくさ"),
    message("onLime02_3", chat::president,
        "你问的时候就已经发了",
        "that was the message. you already sent it",
        "それがもうメッセージなんよ"),
    message("onLime02_4", chat::hero,
        "在下唐突！\n容在下择一黄道吉日，\n再来请示。",
        "How rash of me! I shall withdraw and ask again on Thursday.",
        "とんだご無礼を！\n日を改め、大安吉日に\nお伺いいたします。")
        .lead(0.01f),
    message("onLime02_5", chat::president,
        "你这礼貌是拿脑子换的吧",
        "did you trade your brain for manners",
        "礼儀と引き換えに\n常識捨てた？")
        .lead(0.01f),
    message("onLime02_6", chat::president,
        "啥事。快说",
        "what. do you. want",
        "で、何。用件")
        .lead(0.01f),
    message("onLime02_7", chat::hero,
        "万分抱歉，\n浪费了阁下的流量。",
        "A thousand pardons for wasting the presidential data plan.",
        "閣下の貴重な通信量を\n無駄に消費させてしまい、\n申し訳ございません。")
        .lead(0.01f),
    message("onLime02_8", chat::hero,
        "区区小事：\n堪萨斯的魔物，已全部歼灭。",
        "A trifle only: every demon in Kansas is slain.",
        "些事ではございますが、\nカンザスの魔物は\nすべて討ち果たしました。")
        .lead(0.01f),
    message("onLime02_9", chat::president,
        "啊？这就完了？用那把剑？",
        "wait. already?? with the antique??",
        "え、もう？あの骨董品で？")
        .lead(0.01f),
    message("onLime02_10", chat::president,
        "不愧是那一家的血脉。\n真是一点都没变",
        "that bloodline, man. you people never change",
        "さすがあの一族。\nほんと昔から変わんないね")
        .lead(0.01f),
    message("onLime02_11", chat::hero,
        "阁下谬赞！\n在下要把这条消息裱起来，\n供在祠堂。",
        "Such praise! I shall have this message embroidered on a pillow.",
        "もったいなきお言葉！\nこの画面は額に入れて\n家宝にいたします。")
        .lead(0.01f),
    message("onLime02_12", chat::president,
        "好嘞，下一站犹他",
        "cool. next up, utah",
        "うん。じゃ次ユタね")
        .lead(0.01f),
    picture("onLime02_13", "episode_map02.png").lead(0.01f),
    message("onLime02_14", chat::hero,
        "下、下一站？\n莫非又有魔物现身了？",
        "\"Next,\" sire? Have more demons appeared?",
        "つ、次？\nまた新たに魔物が\n現れたのでございますか？")
        .lead(0.01f),
    message("onLime02_15", chat::president,
        "可能是剩下的吧。\n跟剩菜一个道理",
        "eh, leftovers probably. there's always leftovers",
        "んー、残りものじゃない？\nカレーも翌日残るし")
        .lead(0.01f),
    message("onLime02_16", chat::president,
        "再说你打倒魔王了吗？没有吧",
        "also did you kill a demon king? no? well then",
        "てか魔王倒した？\n倒してないよね？")
        .lead(0.01f),
    message("onLime02_17", chat::hero,
        "阁下圣明！\n在下竟敢使用问号，\n实在罪无可恕！",
        "I did not! Oh, that I ever raised a question mark against you!",
        "仰せのとおり！\n閣下に疑問符を向けるなど、\n万死に値します！")
        .lead(0.01f),
    message("onLime02_18", chat::president,
        "一个标点而已，不至于",
        "it's punctuation. breathe",
        "記号ひとつで死なないで")
        .lead(0.01f),
    message("onLime02_19", chat::hero,
        "谢阁下不杀之恩。",
        "Thank you, sire. Breathing now, as instructed.",
        "ありがたき幸せ。生きます。")
        .lead(0.01f),
    message("onLime02_20", chat::hero,
        "只是蝼蚁般的在下斗胆担忧：\n长此以往，魔爪恐及海外……",
        "Yet this unworthy worm does fear the evil may spread beyond our shores...",
        "しかしミジンコ以下の私めが\n案じますに、\n魔の手は海の向こうにまで\n及ぶのでは……")
        .lead(0.01f),
    message("onLime02_21", chat::president,
        "蝼蚁还挺有国际视野",
        "big foreign policy thoughts for a worm",
        "ミジンコ以下が\n国際情勢語ってて草")
        .lead(0.01f),
    message("onLime02_22", chat::hero,
        "那么，蝼蚁这就爬去犹他，\n荡平群魔！",
        "The worm now wriggles forth to cleanse Utah!",
        "ではミジンコ、\nユタを浄化しに\n泳いでまいります！")
        .lead(0.01f),
    message("onLime02_23", chat::president,
        "加油。小心别被踩着",
        "good luck. look out for birds",
        "がんばー。\nメダカに気をつけて")
        .lead(0.01f).last(),
};

// drawSword hangs on the closing line through staged() and not posing(), as kind has room for one
// value. posing().last() would end as FukidashiLast and lose the pose, and last().posing() would
// end as FukidashiPose and lose the ending; staged() writes effects, so both survive. No row
// brings a crowd in: the hero speaks to the demons from onEpisode02_2 on, with distantGroans
// behind his first words.
constexpr StoryStep lines[]{
    opening("onEpisode02_1", enterUtah, 5.5f),
    say("onEpisode02_2", cast::hero,
        "找到你们了，魔物！\n……这哪是剩菜，分明是一整桌酒席。",
        "Found you, demons!\n...That is a great many leftovers.",
        "見つけたぞ、魔物ども！\n……残りものにしては多くないか？")
        .staged(distantGroans),
    say("onEpisode02_3", cast::hero,
        "又是不死系啊。\n魔王是批发来的吗？",
        "Undead again.\nThe demon king must get them in bulk.",
        "またアンデッドか。\n魔王のやつ、まとめ買いでもしたのか？"),
    say("onEpisode02_4", cast::hero,
        "也罢！只要我还有一口气在，\n就绝不许你们在犹他州为非作歹！",
        "No matter! While I draw breath, your wickedness\nshall not have Utah, nor its scenic byways!",
        "まあいい！この私がいる限り、\nユタの平和と大自然は渡さん！"),
    say("onEpisode02_5", cast::hero,
        "做好觉悟吧！\n不急，我等你们走过来！",
        "Prepare yourselves!\nTake your time! I can see that you need to!",
        "覚悟するがいい！\nこっちに着くまで待っててやる！")
        .staged(drawSword).last().pause(1.0f),
};
// clang-format on

} // namespace

// The hero writes first in this chat, so the alert is toPresident, where the first episode has
// received. No .crowdOffset is set, in step with a scene that has no crowdApproaches row. The 4500
// is a literal beside messages and not computed from it, so adding or cutting rows leaves it
// unchanged.
constexpr Script episode02{
    .band = &bandOf(5),
    .music = "bgm_main.mp3",
    .dress = lowSmoke,
    .chat = {alerts::toPresident, partners::president, 4500, messages},
    .scene = lines,
    .staged = smoke,
};

} // namespace vortanel::scripts
