// The president checks on his doctor; the hero rehearses at the mall.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

void enterMall(EpisodeScene& scene) {
    arriveAt(scene, "Episode 6");
}

// clang-format off
constexpr StoryStep messages[]{
    // The chat is seen from the president's side, so his rows use presidentOwn and his sticker
    // presidentOwnSticker; chat::president is for chats where he is the other party. The doctor's
    // sum in onLime06_5 fits the running order: Kansas, Utah and four more steps make six, the
    // number of this episode. onLime06_4 is the one row of the president's with a capital and a
    // full stop in English, and onLime06_7 then passes it off as a joke, so a rewording should
    // keep the contrast.
    message("onLime06_1", chat::presidentOwn,
        "博士～那事儿咋样了",
        "doc! how's our little project",
        "博士〜。\n例のやつ、どんな感じ？").lead(1.0f),
    message("onLime06_2", chat::isaacer,
        "总统先生！\n您今天的文字也如此英俊！\n一切顺利，顺利得不得了！",
        "Mr. President! How handsomely you type today! All is going splendidly!",
        "これは大統領！\n本日も凛々しい文面で！\n万事順調でございます！"),
    message("onLime06_3", chat::presidentOwn,
        "堪萨斯那回你也这么说",
        "that's what you said before kansas",
        "カンザスの前もそれ聞いた"),
    message("onLime06_4", chat::presidentOwn,
        "再失败一次，\n下一个样本就是你。",
        "Fail again and you are the next sample.",
        "次に失敗したら、\nあなたが検体です。"),
    message("onLime06_5", chat::isaacer,
        "堪、堪萨斯是必要的一步！\n犹他也是！还有后面那四步！",
        "K-Kansas was a necessary step! As was Utah! And the four steps after that!",
        "カ、カンザスは\n必要な一歩でして！\nユタも！そのあとの四歩も！"),
    message("onLime06_6", chat::isaacer,
        "那不叫失败，\n那叫会走路的数据！",
        "They are not failures! They are data that walks!",
        "失敗ではございません！\n歩くデータです！"),
    message("onLime06_7", chat::presidentOwn,
        "哈哈哈开玩笑的啦",
        "lol i'm kidding",
        "あはは、冗談冗談"),
    message("onLime06_8", chat::presidentOwn,
        "我知道你尽力了。我啥都知道",
        "i know you're trying. i know everything you do",
        "頑張ってるの知ってるよ。\n全部見てるし"),
    message("onLime06_9", chat::isaacer,
        "哈、哈哈，您的玩笑\n对心脏真是不太友好……",
        "Ha ha! Your jokes go straight to the heart, sir! Like a needle!",
        "は、はは……\n大統領のご冗談は\n心臓に悪うございます……"),
    sticker("onLime06_10", chat::presidentOwnSticker, "episode_stamp_ok.png"),
    message("onLime06_11", chat::presidentOwn,
        "不过也瞒不了多久了。\n“魔王军”这说法就一个人信",
        "can't hide this forever tho. exactly one guy believes the demon army thing",
        "でもいつまでも隠せないよ。\n魔王軍って話、\n信じてるの一人だけだし"),
    message("onLime06_12", chat::presidentOwn,
        "所以拼命干吧。字面意思",
        "so work like your life depends on it",
        "だから死ぬ気でやってね"),
    message("onLime06_13", chat::isaacer,
        "是、是！这也是玩笑，对吧？",
        "Y-yes, sir! Another joke, sir?",
        "は、はいっ！\n今のもご冗談で？"),
    message("onLime06_14", chat::presidentOwn,
        "去忙吧",
        "back to work doc",
        "じゃ、続きよろしく"),
    message("onLime06_15", chat::isaacer,
        "定不负所望！\n哪怕搭上我这副身子！",
        "You shall have results! I will put my whole self into it!",
        "必ずやご期待に！\nこの身を捧げてでも！").last(),
};

// A plain run of balloons with one speaker, no timed row and no staging after the opening. The
// closing line calls last() without a pause(), so it keeps the nextDelay that say() gave it, where
// the first, second and fourth episodes set one second.
constexpr StoryStep lines[]{
    opening("onEpisode06_1", enterMall, 5.5f),
    say("onEpisode06_2", cast::hero,
        "清完这座商场，这趟差事就算办完了。\n丧尸配商场……也太典型了吧。",
        "One mall to go, and the errand list is done.\nIf I can tell the zombies from the regulars.",
        "このモールで、頼まれた分は終わりだ。\nゾンビとモールって、ベタすぎないか。"),
    say("onEpisode06_3", cast::hero,
        "完事之后，我要当面锣对面鼓地问：\n“总统！把真相给我说清楚！”",
        "And then I shall have it out with him.\n\"Slump,\" I shall say, \"I demand the truth!\"",
        "終わったら、今度こそビシッと言ってやる。\n「おい大統領、本当のことを話せ！」ってな。"),
    say("onEpisode06_4", cast::hero,
        "…………",
        "............",
        "…………"),
    say("onEpisode06_5", cast::hero,
        "不行，光是想想腿就软了。\n那个人连发个笑脸都像恐吓信。",
        "I feel sick. I can't. I only said it to a food court\nand I already want to send him a fruit basket.",
        "無理だ、想像しただけで膝が笑ってる。\nあの人、笑顔の顔文字すら怖いんだよ。"),
    say("onEpisode06_6", cast::hero,
        "要不还是让爷爷替我去问？\n……不行，我刚说过人家丢人。",
        "Perhaps Grandpa could ask him for me after all?\n...No. Not after the things I said.",
        "やっぱり、じいちゃんに頼もうかな。\n……いや、恥ずかしいって言ったばっかりだ。"),
    say("onEpisode06_7", cast::hero,
        "算了！先把丧尸收拾干净再说！\n全场清仓，一个不留！",
        "Enough! Zombies now, courage later!\nAttention, shoppers: everything must go!",
        "ええい、まずはゾンビをさっさと片づける！\n閉店セールだ、一匹残らず処分してやる！").last(),
};
// clang-format on

} // namespace

// The chat has a fifth value, bgm_main.mp3, which must come after messages since the block is
// filled by position; the first, second and fourth episodes leave it out and get its default. It
// is the file the second and fourth name in .music, while .music here is bgmForest.mp3. The alert
// is meanwhile because the hero neither sends nor receives in this chat. .crowdOffset, .dress and
// .staged are left at their defaults.
constexpr Script episode06{
    .band = &bandOf(23),
    .music = "bgmForest.mp3",
    .chat = {alerts::meanwhile, partners::isaacer, 2700, messages, "bgm_main.mp3"},
    .scene = lines,
};

} // namespace vortanel::scripts
