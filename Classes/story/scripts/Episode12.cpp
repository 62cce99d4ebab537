// The White House.
#include "Classes/story/scripts/Screenplay.h"

namespace vortanel::scripts {
namespace {

// The sword is drawn on arrival, and a tenth of a second later the left-hand character appears, as
// the hero has the first line. The opening's 4.6f has to cover both.
void enterWhiteHouse(EpisodeScene& scene) {
    walkIn(scene, "The truth is right there...", 4);
    scene.after(walkInSeconds, [&scene] { drawSword(scene); });
    scene.after(walkInSeconds + 0.1f, [&scene] { scene.onLeftCharaAppear(); });
}

// clang-format off
constexpr StoryStep lines[]{
    opening("onEpisode12_1", enterWhiteHouse, 4.6f),
    say("onEpisode12_2", cast::hero,
        "连白宫都成了丧尸窝……\n保镖们倒是死了还在站岗。",
        "Even the White House has fallen...\nThe bodyguards are dead and STILL won't let me in.",
        "ホワイトハウスまでゾンビの巣か……\n護衛のやつら、死んでもまだ勤務してる。"),
    say("onEpisode12_3", cast::hero,
        "消息发了四十条，全都未读。\n总统还在办公室里吗？",
        "Forty messages, and not one marked as read.\nCan he still be in his office?",
        "四十件送ったのに、既読がつかない。\n大統領はまだ執務室にいるのか？"),
    say("onEpisode12_4", cast::hero,
        "疫苗千万别出事。……还有总统，也别出事。\n骗子归骗子，好歹是我唯一的哥们儿。快！",
        "Let the vaccine be safe. And him too, curse it.\nHe's a liar, but he's the only buddy I have. Onward!",
        "無事でいてくれ、ワクチン。……あと大統領も。\n嘘つきでも、たった一人の友達なんだ。急ごう！").last(),
};
// clang-format on

} // namespace

// Needs neither dress nor staged, since the scene adds no figures of its own. The crowd is near
// from the start, where Episode 11 brings it in midway.
constexpr Script episode12{
    .band = &bandOf(69),
    .music = "bgm_boss.mp3",
    .crowdOffset = crowdNearby,
    .scene = lines,
};

} // namespace vortanel::scripts
