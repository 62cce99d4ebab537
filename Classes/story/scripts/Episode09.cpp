// One last job.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// Runs as the opening step of `lines` and leaves the whole entrance to arriveAt; just the title
// text is set here. Episode 13 opens through arriveAt as well, and both openings carry 5.5f, while
// the walkIn openings of Episodes 10 and 12 carry 4.6f. The number goes with the kind of entrance,
// so change both together.
void enterDiseaseCentre(EpisodeScene& scene) {
    arriveAt(scene, "Episode 9");
}

// clang-format off
constexpr StoryStep messages[]{
    // The texts stand in a fixed order, Chinese, English, Japanese, and as they are plain string
    // literals nothing but that order tells them apart. The president writes loosely except in
    // onLime09_6 and onLime09_17, which are stiff full sentences with a closing stop in all three
    // languages. The hero recalls such punctuation in onEpisode10_54, so smoothing these two
    // messages would lose the clue.
    message("onLime09_1", chat::president,
        "勇士",
        "hero",
        "勇者くーん").lead(1.0f),
    message("onLime09_2", chat::hero,
        "在。阁下有何吩咐。",
        "Here, sire. How may I be of service?",
        "はい。ご用でしょうか。"),
    message("onLime09_3", chat::president,
        "咦，不请安了？任务呢",
        "no sun thing? huh. how's the job going",
        "あれ、ご機嫌は？\nてか任務どう？"),
    message("onLime09_4", chat::hero,
        "周二就办完了。",
        "I finished on Tuesday.",
        "火曜に終わっております。"),
    message("onLime09_5", chat::president,
        "今天都周五了。汇报呢？",
        "it's friday. you used to report your sneezes",
        "今日金曜だよ。報連相は？"),
    message("onLime09_6", chat::president,
        "你该不会是想撂挑子吧。",
        "You were not thinking of quitting.",
        "まさか、\n辞めるつもりでしたか。"),
    message("onLime09_7", chat::hero,
        "绝无此意！\n勇士的字典里没有辞职！\n也没有工资！",
        "Never! \"Resign\" is not in a hero's vocabulary! Nor, come to that, is \"salary\"!",
        "断じて！\n勇者に退職はございません！\n給料もございません！"),
    message("onLime09_8", chat::president,
        "哦。那就好",
        "mm. good",
        "ふーん。ならいいけど"),
    message("onLime09_9", chat::president,
        "好消息，这是最后一处了",
        "good news, it's the last one",
        "朗報。次で最後だよ"),
    picture("onLime09_10", "episode_map09.png"),
    message("onLime09_11", chat::president,
        "麻烦跑一趟",
        "pop over there for me",
        "ちょっと行ってきて"),
    message("onLime09_12", chat::hero,
        "这不是……疾病控制中心吗？",
        "Is that not... the disease control center?",
        "ここは……\n疾病対策センターでは？"),
    message("onLime09_13", chat::president,
        "对。停车免费",
        "yep. free parking",
        "そ。駐車場タダだよ"),
    message("onLime09_14", chat::hero,
        "魔物去那里做什么？体检吗？",
        "What would demons want there? A flu shot?",
        "魔物がなぜそんな所に。\n予防接種でしょうか。"),
    message("onLime09_15", chat::hero,
        "还有，阁下说的“最后”，\n是指魔王就在那里吗？",
        "And \"last,\" sire? Do you mean the demon king is there?",
        "それに「最後」とは、\n魔王がいるという意味で？"),
    message("onLime09_16", chat::president,
        "最后就是最后。你的最后一处",
        "last means last. your last",
        "最後は最後だよ。君の最後"),
    message("onLime09_17", chat::president,
        "你最近话有点多。",
        "You have had a lot to say lately.",
        "最近、口数が多いですね。"),
    message("onLime09_18", chat::hero,
        "在下失言，万望恕罪。",
        "Forgive me. I shall have less.",
        "失礼いたしました。\n減らします。"),
    message("onLime09_19", chat::hero,
        "在下即刻讨伐……“魔王”。",
        "I go at once to face the \"demon king.\"",
        "ただちに「魔王」の\n討伐へ向かいます。"),
    sticker("onLime09_20", chat::presidentSticker, "episode_stamp_good.png").last(),
};

// The hero is the one speaker here, so no step hands over to anyone. .last() belongs on the final
// entry: a step appended after onEpisode09_5 has to take it over. Each language gets at most one
// \n, which makes two rows of text.
constexpr StoryStep lines[]{
    opening("onEpisode09_1", enterDiseaseCentre, 5.5f),
    say("onEpisode09_2", cast::hero,
        "疾病控制中心……\n全国最危险的病毒，都是在这里研究的。",
        "The disease control center.\nWhere they study the deadliest viruses in the land.",
        "疾病対策センター……\n国じゅうの危ないウイルスを研究している場所だ。"),
    say("onEpisode09_3", cast::hero,
        "病毒。一咬就传染。“千万别被咬”。\n难道我一路砍过来的那些，其实是……",
        "Viruses. Spread by biting. \"Do not get bitten.\"\nCould it be that everything I've fought was...",
        "ウイルス。噛まれるとうつる。「絶対噛まれないでね」。\nまさか、俺が今まで斬ってきたのは……")
        .pause(1.5f),
    say("onEpisode09_4", cast::hero,
        "……不会不会，巧合而已。\n好险，差一点就想通了。",
        "...No. Coincidence.\nPhew. I very nearly put that together.",
        "……いやいや、偶然だ。\n危ない、もう少しで全部つながるところだった。"),
    say("onEpisode09_5", cast::hero,
        "反正是最后一仗了，全力以赴吧！\n打完就回家过年！",
        "One last job, and it shall have all I've got!\nNothing bad ever happens on one last job!",
        "とにかくこれが最後の仕事だ、全力でいくぞ！\n俺、これが終わったら実家に帰るんだ！").last(),
};
// clang-format on

} // namespace

// Designated initializers must follow the order in which Script declares its members, and members
// left out take their defaults. The object sits outside the unnamed namespace, but constexpr alone
// still gives it internal linkage, so another source file can reach it just through an earlier
// extern declaration.
constexpr Script episode09{
    .band = &bandOf(37),
    .music = "bgmCdc.mp3",
    .crowdOffset = crowdOffStage,
    .dress = groundSmoke,
    .chat = {alerts::received, partners::president, 3600, messages},
    .scene = lines,
    .staged = smoke,
};

} // namespace vortanel::scripts
