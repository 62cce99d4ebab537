/*
 * Turns the time since the last save into charge for four meters; saveTime itself is left for the
 * caller to renew.
 */
#include "Classes/app/TimeAway.h"

#include "Classes/app/Keys.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"

namespace vortanel {

void creditTimeAway(engine::Store& store, std::int64_t now) {
    if (store.get(keys::firstBoot) == 0)
        return;
    const std::int64_t saved = store.get(keys::saveTime);
    const std::int64_t away = now > saved ? now - saved : 0;
    // Cut to the meter's max before the cast, as a long span may not fit an int: 5000 seconds add
    // 3600 to chargedCoinTime but 180 to skillATime.
    for (const auto& meter : {keys::chargedCoinTime, keys::skillATime, keys::skillBTime, keys::skillCTime})
        store.add(meter, static_cast<int>(std::min<std::int64_t>(away, meter.max)));
    engine::log("バックグラウンド時の時間 {}", saved);
    engine::log("復帰時の時間 {}", now);
    engine::log("差分 {}", away);
}

} // namespace vortanel
