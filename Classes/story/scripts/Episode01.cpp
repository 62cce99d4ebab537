// The legend, a first chat with the president, and Kansas.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// One LocalizedText of three strings. Within a language the literals have no commas between them
// and are joined into one string; the comma after a language's closing line is what separates it
// from the next. Drop that comma and two languages merge into one string, while the third moves
// into the wrong place. A single \n ends a line and \n\n leaves a blank one, so the layout is
// fixed here line by line, separately for each language.
constexpr LocalizedText legend{"很久很久以前，\n"
                               "魔王率领大军，降临人间。\n\n"
                               "勇士沃塔内尔挺身而出，\n"
                               "一剑将他斩于马下。\n\n"
                               "魔王复活了。勇士的儿子斩了他。\n"
                               "魔王又复活了。勇士的孙子又斩了他。\n"
                               "一来二去，这便成了家族产业。\n\n"
                               "距今一百年前，\n"
                               "魔王再一次倒在圣剑之下。\n"
                               "他用尽最后一口气，立下毒誓：\n\n"
                               "“我还会回来的。\n"
                               "等到你们把我忘得一干二净，\n"
                               "等到再也没有人相信勇士……”\n\n"
                               "人们战栗不已，\n"
                               "发誓永远铭记这一天。\n\n"
                               "然后，很快就忘了。",

                               "Long, long ago,\n"
                               "the demon king made war upon the world.\n\n"
                               "There rose against him a hero, Vortanel,\n"
                               "who slew him with a shining sword.\n\n"
                               "He came back. The hero's son slew him.\n"
                               "He came back. The grandson slew him.\n"
                               "In time it became the family business.\n\n"
                               "One hundred years ago he fell once more,\n"
                               "and with his dying breath\n"
                               "he swore a terrible oath:\n\n"
                               "\"I shall return.\n"
                               "When you have all forgotten me.\n"
                               "When no one believes in heroes.\"\n\n"
                               "And the people trembled,\n"
                               "and vowed to remember it always.\n\n"
                               "They kept it up for nearly two weeks.",

                               "はるか昔、\n"
                               "魔王は大軍を率いて地上に現れた。\n\n"
                               "立ち向かったのは、勇者ヴォルタネル。\n"
                               "輝く聖剣が、魔王を討った。\n\n"
                               "魔王は蘇った。勇者の子が討った。\n"
                               "また蘇った。孫が討った。\n"
                               "いつしかそれは、家業になった。\n\n"
                               "そして百年前。\n"
                               "またも敗れた魔王は、\n"
                               "最期の息でこう誓った。\n\n"
                               "「我は必ず蘇る。\n"
                               "貴様らが我を忘れ去り、\n"
                               "誰も勇者を信じなくなった頃に……」\n\n"
                               "人々は震えあがり、\n"
                               "この日を決して忘れまいと誓った。\n\n"
                               "そして、わりとすぐ忘れた。"};

// Handed to opening() as a Staging, so it must keep the signature void(EpisodeScene&).
void enterKansas(EpisodeScene& scene) {
    // A plain string and not a LocalizedText, so the same English words go to arriveAt() in all
    // three languages.
    arriveAt(scene, "The story starts from here...");
}

// Hooked to the tap on onEpisode01_8, not to the line's appearance: onTap() fills tapEffects,
// while staged() would fill effects and let the crowd answer before the player has tapped the
// offer away. The next balloon quotes this groan, so that row's pause(4.0f) puts four seconds
// between the tap and the hero's reply.
void crowdAnswers(EpisodeScene& scene) {
    playSound("se_dead02.mp3");
    groanBurst(scene, 0.2f);
}

// clang-format off
constexpr StoryStep prologue[]{
    // A table of one row, since the whole legend is a single step. The 34.0f is shared by all
    // three languages and is not worked out from the text, so editing the legend leaves it as it
    // is.
    crawl("onProlog01", legend, 34.0f),
};

// One row is one posted message, so a writer may have several running, as the president does at
// onLime01_7 and onLime01_8. Ids count up from onLime01_1 to onLime01_42 with the picture and the
// sticker included; a row put in the middle shifts the numbers after it. Line breaks inside a
// message are set by hand, in Chinese and Japanese only. On the closing row last() goes by the
// LimeNextTap advance and makes it LimeLast with LimeCloseTap, so that its tap closes the chat
// instead of asking for another message.
constexpr StoryStep messages[]{
    // lead(1.0f) returns a copy of the row with leadDelay at 1.0 and the rest unchanged. No other
    // row of this chat calls it, so a row put above this one has to take the call over if the chat
    // is still to begin with that wait.
    message("onLime01_1", chat::president,
        "哟，勇士。在吗",
        "yo hero. you up?",
        "よっ勇者。起きてる？").lead(1.0f),
    message("onLime01_2", chat::hero,
        "总统阁下万福金安！\n在下方才正练剑，迟复三秒，\n罪该万死。",
        "May the sun never set upon Your Excellency! Forgive the three-second delay. I was at swordplay.",
        "大統領閣下、\nご機嫌麗しゅう存じます！\n剣の稽古中につき、\n返信が三秒も遅れました。"),
    message("onLime01_3", chat::president,
        "发个消息而已，随便点",
        "it's a text. you can just say hi",
        "かたいかたい。\nタメ口でいいよ"),
    message("onLime01_4", chat::hero,
        "总统阁下万福金安。\n这……随便二字，\n在下实在……",
        "May the sun never set upon Your Excellency. Just... \"hi,\" sire? With nothing on it?",
        "ご機嫌麗しゅう存じます。\nタ、タメ口とは……"),
    message("onLime01_5", chat::president,
        "对。就当我是你哥们儿",
        "yep. like we're buddies",
        "そ。友達だと思ってさ"),
    message("onLime01_6", chat::hero,
        "总统阁下万福金安。\n承蒙赐封“哥们儿”，\n在下阖家感激涕零！",
        "May the sun never set upon Your Excellency. I shall bear the rank of Buddy with honor.",
        "ご機嫌麗しゅう存じます。\n「友達」の位を賜り、\n末代までの誉れにございます"),
    message("onLime01_7", chat::president,
        "你这个安，每条都要请一遍？",
        "is the sun thing gonna be every message",
        "その挨拶、毎回つくの？"),
    message("onLime01_8", chat::president,
        "别请了。我安得很",
        "stop it. i like sunsets",
        "やめて。機嫌悪くなってきた"),
    message("onLime01_9", chat::hero,
        "遵命，绝不再请！\n总统阁下万福金安。",
        "It shall never happen again! May the sun never set upon Your Excellency.",
        "御意、二度と申しません！\nご機嫌麗しゅう存じます。"),
    message("onLime01_10", chat::president,
        "……行吧",
        "...ok. sure",
        "……うん、もういいや"),
    message("onLime01_11", chat::president,
        "找你也没啥大事",
        "so, tiny thing, no big deal",
        "でさ、\n大した話じゃないんだけど"),
    message("onLime01_12", chat::president,
        "就是，轮到你上场了",
        "your time has come",
        "ついに君の時代が来たよ"),
    message("onLime01_13", chat::hero,
        "什……什么？！莫非……",
        "My time...?! Sire, surely you cannot mean...",
        "な、なんと！？\nそれは、まさか……"),
    message("onLime01_14", chat::hero,
        "下一任总统就是在下？！\n好，在下周一就搬进去。",
        "I am to be the next president?! I accept. I can move in Monday.",
        "私めが次期大統領！？\n承知しました。\n月曜には入居できます。"),
    message("onLime01_15", chat::president,
        "不是。你刚才那股谦虚劲儿呢",
        "no?? where did all the groveling go",
        "違うよ？\nさっきの謙虚さどこ行った？"),
    message("onLime01_16", chat::president,
        "聊了两分钟你就要篡位",
        "two minutes in and you're doing a coup",
        "開始二分で政権とりに来たね"),
    message("onLime01_17", chat::hero,
        "在下该死！！要砍头的话，\n在下这就洗脖子！斧头自备！",
        "MERCY, SIRE!! If it must be the block, I shall bring my own basket!",
        "ひいぃ、お許しを！！\n打ち首でございますね！？\nすぐ首を洗ってまいります！"),
    message("onLime01_18", chat::president,
        "我在你心里到底是个啥",
        "what exactly do you think my job is",
        "俺のこと何だと思ってんの"),
    message("onLime01_19", chat::president,
        "都什么年代了还砍头。\n现在都是悄悄处理",
        "nobody does beheadings anymore. we have quieter ways now",
        "打ち首とか古いって。\n今はもっと静かにやるから"),
    message("onLime01_20", chat::president,
        "说正事。\n你家不是有个祖传的传说嘛",
        "so your family's got that old legend right",
        "でさ、君んちって\n古い言い伝えあるじゃん"),
    message("onLime01_21", chat::president,
        "魔王复活，沃塔内尔家的后人拯救世界，巴拉巴拉",
        "demon king comes back, heir of Vortanel saves the world, yada yada",
        "魔王が復活して、\nヴォルタネルの子孫が\n世界を救う的なやつ"),
    message("onLime01_22", chat::hero,
        "魔王果然复活了。\n在下苦练二十载，一日未歇，\n等的便是今日。",
        "So he has risen. I have trained for this every day for twenty years.",
        "復活したのですね。\nこの日のため二十年、\n毎日鍛えてまいりました。"),
    message("onLime01_23", chat::president,
        "嚯，这回倒是一点就透",
        "wow. suddenly you're quick",
        "お、急に話が早い"),
    message("onLime01_24", chat::president,
        "那你刚才怎么先想到当总统了",
        "twenty years of that and your first guess was president",
        "二十年それ待ってて、\nなんで第一候補が大統領なの"),
    message("onLime01_25", chat::president,
        "算了，当我没问",
        "nvm. don't answer",
        "いや、いい。答えなくて"),
    picture("onLime01_26", "episode_map01.png"),
    message("onLime01_27", chat::president,
        "魔王军在堪萨斯。去清理一下",
        "demon army's in kansas. go tidy that up for me",
        "魔王軍カンザスにいるから。ちょっと片づけてきて"),
    message("onLime01_28", chat::hero,
        "竟已打到堪萨斯！麦子危矣！在下即刻启程！",
        "Kansas! The fiends have struck at our very wheat! I ride at once!",
        "カンザスに！？\n小麦が危ない！\nただちに出立いたします！"),
    message("onLime01_29", chat::president,
        "不好意思啊，\n世界末日来得有点急",
        "sorry, kinda last minute apocalypse",
        "ごめんねー、\n急な世界の危機で"),
    message("onLime01_30", chat::president,
        "要不要给你配点兵？枪管够",
        "want some soldiers? guns? we have so many guns",
        "兵隊いる？銃もあるよ。\nすごいあるよ"),
    message("onLime01_31", chat::hero,
        "不劳阁下费心。\n在下有祖传圣剑，足矣。",
        "No need, sire. I carry the legendary sword of my fathers.",
        "ご無用にございます。\n私には先祖伝来の聖剣が\nございますゆえ。"),
    message("onLime01_32", chat::president,
        "那是文物。枪比较厉害，真的",
        "that's an antique. guns are better. we checked",
        "それ骨董品でしょ。\n銃のほうが強いよ、普通に"),
    message("onLime01_33", chat::hero,
        "这……恕在下斗胆……\n斗一点点胆……",
        "If I might... dare to presume... to almost disagree...",
        "お、恐れながら……\nいえ、恐れすぎながら……"),
    message("onLime01_34", chat::president,
        "拿剑得凑近吧？\n凑近了会被咬的",
        "a sword means getting close. close is where the biting happens",
        "剣って近づくじゃん。\n近づくと噛まれるじゃん"),
    message("onLime01_35", chat::hero,
        "在下竟敢顶撞阁下！\n这根打字的手指，\n回头定当严惩。",
        "I have talked back! The thumb responsible will be punished.",
        "口答えをお許しください！\n入力した親指は、\nあとで厳しく罰します。"),
    message("onLime01_36", chat::hero,
        "不过在下还会雷电魔法，\n所以真的不用。",
        "I can also summon lightning, though. So, no.",
        "ただ、私は雷の魔法も\n撃てますので。\n結構です。"),
    message("onLime01_37", chat::hero,
        "阁下的关怀如同温热的蜜糖，正缓缓淌遍在下全身。",
        "Your concern trickles over me like warm honey, sire, into every crevice.",
        "閣下のお心遣い、\nぬるい蜜のごとく\n五臓六腑に染みわたります。"),
    message("onLime01_38", chat::president,
        "噫，好恶心",
        "ew",
        "うわ、きもちわる"),
    message("onLime01_39", chat::president,
        "随你吧。缺人就说。\n总之千万别被咬。没啥原因",
        "fine, sword. holler if you need backup. just don't get bitten. no reason",
        "まあ剣でいいや。\n応援ほしけりゃ言って。\nあと絶対噛まれないでね。\n深い意味はないけど"),
    message("onLime01_40", chat::hero,
        "在下定不负厚望，完好无损、不带牙印地凯旋！",
        "I shall return victorious, sire, and entirely unchewed!",
        "必ずやご期待に応え、\n歯形ひとつなく\n凱旋いたします！"),
    sticker("onLime01_41", chat::presidentSticker, "episode_stamp_good.png"),
    message("onLime01_42", chat::hero,
        "在下告退。\n总统阁下万福金安。",
        "I take my leave. May the sun never set upon Your Excellency.",
        "では失礼いたします。\nご機嫌麗しゅう存じます。").last(),
};

// The crowd comes in at onEpisode01_4, a timed row between the hero finding the town empty and his
// cry at onEpisode01_5; moving it changes what those two lines refer to. posing() replaces the
// row's kind with FukidashiPose. On a balloon last() changes the kind alone, to FukidashiLast, and
// keeps the advance that say() gave it; pause(1.0f) then sets nextDelay to one second. These two
// can be called in either order, as they write different fields.
constexpr StoryStep lines[]{
    // enterKansas is passed without brackets: the row needs the function's address, and there is
    // no scene to call it on while the table is built. The opening stands first because it brings
    // on the place that onEpisode01_2 talks about.
    opening("onEpisode01_1", enterKansas, 5.5f),
    say("onEpisode01_2", cast::hero,
        "“您已到达目的地”……\n看来，命运之地就是这里了。",
        "\"You have arrived at your destination.\"\nSo this is where destiny dropped the pin.",
        "「目的地に到着しました」……\nここが、運命の地か。"),
    say("onEpisode01_3", cast::hero,
        "好惨……整座镇子都毁了，连个人影也没有。\n难道镇上的人已经全都……",
        "The whole town in ruins, and not a soul about.\nThose poor people... Have I come too late?",
        "ひどい……町はボロボロ、人っ子ひとりいない。\nまさか住民は、もう……"),
    timed("onEpisode01_4", crowdApproaches, 2.0f),
    say("onEpisode01_5", cast::hero,
        "来了！魔王的爪牙！\n……走得可真慢啊！",
        "There! The demon king's vanguard!\nAdvancing at... really no speed at all!",
        "出たな、魔王の尖兵ども！\n……歩くの遅いな！").posing(),
    say("onEpisode01_6", cast::hero,
        "腐烂的皮肉，空洞的眼神，还有卷发筒……\n错不了，是不死系魔物！",
        "Rotting flesh. Hollow eyes. Hair curlers.\nUndead, just as the ancient scrolls foretold!",
        "腐った肌、うつろな目、頭にカーラー……\n間違いない、アンデッド系の魔物だ！"),
    say("onEpisode01_7", cast::hero,
        "都给我听好了！我乃传说中的勇士沃塔内尔之后，\n如假包换的嫡系传人！",
        "Hear me, foul things! In these veins runs the blood\nof Vortanel, hero of heroes! We have the paperwork!",
        "聞けい！我こそは伝説の勇者ヴォルタネルの末裔！\n家系図もある！"),
    say("onEpisode01_8", cast::hero,
        "现在退回魔界，我便饶你们不死！\n……呃，虽说你们好像已经死了！",
        "Turn back now and I shall spare your lives!\nOr... whatever it is you have!",
        "今すぐ立ち去るなら、命だけは助けてやろう！\n……命、あるのか知らんが！")
        .onTap(crowdAnswers).pause(4.0f),
    say("onEpisode01_9", cast::hero,
        "“呃啊啊”是吧。好，谈判破裂。\n那就休怪我剑下无情！",
        "\"Hurrgh,\" is it? Then negotiations are at an end.\nHave at you!",
        "「ヴァー」か。それが貴様らの答えだな。\n交渉決裂だ、いざ参る！")
        .last().pause(1.0f),
};
// clang-format on

} // namespace

// Designated initializers have to follow the order in which Script declares its members; a field
// left out, such as .music here, takes its default. crowdOffStage belongs with the crowdApproaches
// row at onEpisode01_4, and the fourth episode has the same pair. The alert is received because
// the president writes first, so it has to match the sender of the chat's first row. The band's
// address goes into a constexpr object, so bandOf() must be usable at compile time and return a
// reference to something with static storage.
constexpr Script episode01{
    .band = &bandOf(2),
    .crowdOffset = crowdOffStage,
    .dress = lowSmoke,
    .prologue = prologue,
    .chat = {alerts::received, partners::president, 7850, messages},
    .scene = lines,
    .staged = smoke,
};

} // namespace vortanel::scripts
