// A kind lie to Grandpa, and the bus to Washington.
#include "Classes/common/Iris.h"
#include "Classes/common/Layers.h"
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// Rebuilds the end of Episode 10 without any movement: the rubble lies at rubbleSpot at once, with
// the same z of 2, and the hero gets 4. garekiImg has to be set because dressWashington hides that
// sprite later.
void dressWreckedBasement(EpisodeScene& scene) {
    scene.garekiImg = scene.stageBg->add(Sprite::create("episode_gareki.png"), rubbleSpot, 2);
    placeHero(scene, pose::stand, units(15, 43.4f), 4);
}

// The hero already stands in place, so there is no walk, just the left-hand character after 1 s.
// The opening's 1.5f leaves half a second before the next step.
void lingerInBasement(EpisodeScene& scene) {
    scene.after(1, [&scene] { scene.onLeftCharaAppear(); });
}

// Swaps the whole stage in one go, so it must run behind the black cover, which travelToWashington
// sees to. The left-hand character goes off because lingerInBasement brought him up, and the crowd
// comes on because the script starts with crowdOffStage.
void dressWashington(EpisodeScene& scene) {
    scene.onLeftCharaDesappear();
    scene.bravePlayer->playForever(pose::walk);
    scene.bravePlayer->setPosition(heroEntrance);
    scene.placeCrowd(crowdNearby);
    // Goes through the script's band because `washington` is declared further down. Up to here the
    // stage has shown stagePicture, stage_10.png.
    scene.stageBg->setPicture(scene.script()->band->picture);
    // Made transparent and not removed, so garekiImg still points to a live sprite.
    scene.garekiImg->setOpacity(0);
    scene.stageBg->add(ParticleSystem::create("particle_bgFire.plist"), {scene.winWidth / 2, 4 * u}, 130);
}

// Timed step of 10.5 s: the iris closes, the stage is swapped at irisClosingSeconds, the iris
// opens at 3, the place name and the walk start at 5, the sword comes at 9 and the left-hand
// character at 9.5, which leaves 1 s before the next line. irisClosingSeconds must stay below 3
// for this order to hold. The curtain is captured by value, because the local variable is gone
// when the callbacks run.
void travelToWashington(EpisodeScene& scene) {
    const auto curtain = scene.add(Node::create(), {}, layer::storyIris);
    closeIris(*curtain, 0);
    scene.crossFadeMusic("bgm_boss.mp3");
    scene.after(irisClosingSeconds, [&scene, curtain] {
        addBlackCover(*curtain);
        dressWashington(scene);
    });
    // openIris needs the curtain's z, so it has to come before remove. The curtain takes its black
    // cover with it.
    scene.after(3, [&scene, curtain] {
        openIris(scene, curtain->z());
        curtain->remove();
    });
    scene.after(5, [&scene] {
        scene.onLineAnimation(scene.script()->place(), "And to the final battle...");
        scene.bravePlayer->run({act::moveTo(walkInSeconds, heroMark)});
    });
    scene.after(9, [&scene] { drawSword(scene); });
    scene.after(9.5f, [&scene] { scene.onLeftCharaAppear(); });
}

// clang-format off
constexpr StoryStep messages[]{
    // Comes before `lines` in the story: onEpisode11_3 looks back on this talk. The dish in
    // onLime11_11 returns in onEpisode11_5 (饺子, pie, 餅), so both tables must keep the same word in
    // each language.
    message("onLime11_1", chat::hero,
        "爷爷，上回说的那事儿",
        "hey grandpa. about that thing from before",
        "じいちゃん、\nこの前の話だけど").lead(1.0f),
    message("onLime11_2", chat::grandpa,
        "噢噢，爱孙！\n老夫可没有一直守着手机。\n何事？",
        "Grandson! I was not waiting by the device. ...What news?",
        "おお孫よ！\n電話など待っとらんぞ。\nどうした？"),
    message("onLime11_3", chat::hero,
        "我不是说魔物全是不死系嘛",
        "you know how i said it was all undead",
        "アンデッドしか出ないって\n言ったじゃん"),
    message("onLime11_4", chat::hero,
        "是我搞错了。\n一切正常，就是普通的魔王军",
        "my mistake. it's a totally normal demon army. nothing weird at all",
        "あれ俺の勘違いだった。\nごく普通の魔王軍だったわ"),
    message("onLime11_5", chat::grandpa,
        "哦？如此说来，\n史莱姆出来了？",
        "Oho! A slime, then?",
        "ほう！\nではスライムが出たか？"),
    message("onLime11_6", chat::hero,
        "出了出了，Q弹得很。\n魔王这回好像学聪明了，\n换了个顺序",
        "yep. super wobbly. guess the demon king finally learned to mix up the order",
        "出た出た、ぷるっぷるの。\n魔王も学習して\n順番変えたっぽい"),
    message("onLime11_7", chat::grandpa,
        "哇哈哈！\n想了一百年，就这么一招！",
        "Ho ho! A hundred years of plotting, and THAT is his stratagem!",
        "ふぉっふぉ！\n百年考えてそれか、\nあのアホめ！"),
    message("onLime11_8", chat::grandpa,
        "他哪里是你的对手。\n你自三岁起便剑不离手，\n老夫都看在眼里。",
        "He is no match for thee. Thou hast swung that sword since it was taller than thou. I watched every day.",
        "お前の敵ではないわ。\n三つの頃から一日も休まず\n剣を振ってきた。\nわしは全部見ておったぞ。"),
    message("onLime11_9", chat::hero,
        "嗯。简单得都有点无聊了",
        "yeah. honestly it's been almost too easy",
        "うん。\n楽勝すぎて退屈なくらい"),
    message("onLime11_10", chat::hero,
        "魔王估计也就两三下的事。\n所以别担心，新闻也别看了",
        "demon king should be a pushover too. so don't worry. and maybe don't watch the news",
        "魔王もたぶん余裕。\nだから心配しないで。\nニュースも見なくていいから"),
    message("onLime11_11", chat::hero,
        "过年我尽量回去。饺子多包点",
        "i'll try and make it home for new year. make the pie",
        "正月はなるべく帰るよ。\n餅、多めにね"),
    message("onLime11_12", chat::grandpa,
        "当真？！好，好！\n事迹从头道来，一回不许省！\n这次换你讲，老夫来听。",
        "Truly?! Then thou shalt tell me the whole tale, all ninety cantos. And I shall be the one to listen.",
        "まことか！ならば武勇伝を\nたっぷり聞かせておくれ。\n今度はわしが聞く番じゃ。"),
    message("onLime11_13", chat::hero,
        "嗯。爷爷，保重",
        "deal. bye grandpa. stay inside ok",
        "うん。\nじゃあね、じいちゃん。\n体に気をつけて").last(),
};

constexpr StoryStep lines[]{
    opening("onEpisode11_1", lingerInBasement, 1.5f),
    say("onEpisode11_2", cast::hero,
        "要拯救世界，就得跟整个政府作对。\n我可是连红灯都没闯过的人啊。",
        "To save the world, I must defy the government.\nI have never so much as jaywalked.",
        "世界を救うには、政府を敵に回すしかない。\n信号無視すらしたことないのに。"),
    say("onEpisode11_3", cast::hero,
        "真相怎么能告诉爷爷呢。\n他引以为傲的孙子，其实只是个保洁。",
        "I couldn't tell him. How could I?\nHe thinks his grandson is a hero, not the janitor.",
        "じいちゃんに本当のことなんて言えないよ。\n自慢の孫が、ただの清掃係だったなんて。"),
    say("onEpisode11_4", cast::hero,
        "………………",
        "... ... ...",
        "………………"),
    say("onEpisode11_5", cast::hero,
        "……真想平平安安地回去，吃顿饺子啊。",
        "...I would really like to get home for that pie.",
        "……無事に帰って、餅、食いたいな。"),
    say("onEpisode11_6", cast::hero,
        "好了，去华盛顿！\n现在出发，还赶得上末班大巴！",
        "Right. To Washington, and to destiny!\nThere's a bus at ten past.",
        "よし、行くぞワシントン！\n今ならまだ最終バスに間に合う！")
        .staged(heroFacesFront),
    timed("onEpisode11_7", travelToWashington, 10.5f),
    say("onEpisode11_8", cast::hero,
        "这……这是怎么回事？！\n首都烧起来了！",
        "What... what has happened here?!\nThe capital is on fire! Literally, for once!",
        "な……なんだこれは！？\n首都が炎上してる！本物の火で！"),
    say("onEpisode11_9", cast::hero,
        "满街都是行尸走肉……可这会儿又不是早高峰！\n华盛顿已经被丧尸占领了！",
        "Washington is crawling with mindless, grasping ghouls!\nAnd now zombies as well!",
        "どいつもこいつも死んだ目だ……残業帰りの役人か？\n違う、ゾンビだ！ワシントンはもう落ちたのか！"),
    say("onEpisode11_10", cast::hero,
        "不对，病毒不可能比大巴还快。\n这里早在泄漏之前就被感染了！",
        "But no virus could have beaten the express bus.\nThis city was infected BEFORE the leak!",
        "おかしい、ウイルスがバスより速いはずがない。\nここは漏れる前から感染していたんだ！"),
    say("onEpisode11_11", cast::hero,
        "想不通的事以后再想。\n绝不能再让它扩散下去了！",
        "I'll be baffled later.\nThis plague goes not one block further!",
        "悩むのはあとだ。\nこれ以上、感染を広げてたまるか！"),
    say("onEpisode11_12", cast::hero,
        "都给我让开！\n我找总统有事，而且没有预约！",
        "Out of my way, all of you!\nI am here to see the President, WITHOUT an appointment!",
        "道を開けろ、ゾンビども！\n大統領に会いに来た！アポなしでな！").last(),
};
// clang-format on

} // namespace

// One name for the band, so that the picture listed in `staged` and the one dressWashington sets
// through the script cannot drift apart.
constexpr const StageBand& washington = bandOf(54);

/// The stage turns to Washington's part-way through.
constexpr std::string_view staged[] = {"episode_gareki.png", "particle_bgFire.plist", washington.picture};

// Sets no music; the track is started by crossFadeMusic during the journey. The crowd offset holds
// for the basement alone.
constexpr Script episode11{
    .band = &washington,
    // It opens where the last one ended, at the C.D.C., and travels to its own band.
    .stagePicture = "stage_10.png",
    .crowdOffset = crowdOffStage,
    .dress = dressWreckedBasement,
    .chat = {alerts::toGrandpa, partners::grandpa, 2650, messages},
    .scene = lines,
    .staged = staged,
};

} // namespace vortanel::scripts
