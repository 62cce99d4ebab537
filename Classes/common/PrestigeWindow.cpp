/*
 * Fills an already open window with a heading, three rows of name and amount, and a note on what
 * is lost. Everything is added to the window's picture and measured from its foot, so it moves and
 * scales with the picture.
 */
#include "Classes/common/PrestigeWindow.h"

#include "Classes/app/Fonts.h"
#include "Classes/app/Localize.h"
#include "Classes/common/Layout.h"
#include "Classes/common/ModalWindow.h"

namespace vortanel {

void describePrestige(ModalWindow& window, std::string_view heading, const PrestigeReward& reward,
                      int noteOpacity, const std::function<std::string(double)>& shortText) {
    Sprite& frame = window.frame();
    frame.add(Label::create(heading, {fonts::path(), u, engine::black}), window.centered(20 * u));

    // The name starts 6.2 units from the left edge, and the value ends 4.8 units before the right
    // one, so longer amounts grow towards the name. In a picture 600 wide the values end at 504.
    const auto addRow = [&](float y, const LocalizedText& name, const std::string& value) {
        frame.add(
            Label::create(Localize::localize(name), {fonts::path(), 0.9f * u, engine::black, anchor::left}),
            units(6.2f, y));
        frame.add(Label::create(value, {fonts::path(), 0.9f * u, engine::black, anchor::right}),
                  {frame.width() - 4.8f * u, y * u});
    };
    addRow(17.4f, {"勇士的等级奖金", "Brave Level Bonus", "勇者レベルボーナス"}, shortText(reward.levelDia));
    addRow(15.4f, {"伙伴的等级奖金", "Party Level Bonus", "パーティーレベルボーナス"},
           shortText(reward.partyDia));
    // Orbs are a whole number and are written out in full, without shortText.
    addRow(13.4f, {"STAGE 奖金", "Stage Bonus", "ステージボーナス"}, std::to_string(reward.orb));

    const std::string loss = Localize::localize(
        "※[勇士的等级]、[晚会的等级]、[所持金币]都会初始化，从舞台１重新开始。",
        "*[Braves level], [party level], [possessed gold] are initialized and restarted at stage 1.",
        "※[勇者のレベル]と[パーティーのレベル]、[所持ゴールド]が初期化されSTAGE１から再スタートとなります。");
    const auto note =
        frame.add(Label::create(loss, {fonts::path(), 0.8f * u, engine::black}), window.centered(9.4f * u));
    // The note is given a box of 360 by 80, as it is too long for one line.
    note->setDimensions({18 * u, 4 * u});
    note->setOpacity(noteOpacity);
}

} // namespace vortanel
