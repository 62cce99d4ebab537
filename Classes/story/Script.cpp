/*
 * Turns the saved episode and story numbers into a script, or into null.
 */
#include "Classes/story/Script.h"

#include "Classes/story/scripts/Scripts.h"

#include <array>

namespace vortanel {

const Script* findScript(int episodeNo, int storyNo) {
    using namespace scripts;
    // Indexed by the saved number, so 0 is episode01 and 12 is episode13. 13 goes to the routes
    // instead, which must keep the order of StoryA to StoryC.
    constexpr std::array episodes{&episode01, &episode02, &episode03, &episode04, &episode05,
                                  &episode06, &episode07, &episode08, &episode09, &episode10,
                                  &episode11, &episode12, &episode13};
    constexpr std::array routes{&finalA, &finalB, &finalC};

    if (episodeNo == finalEpisodeNo)
        return storyNo >= StoryA && storyNo <= StoryC ? routes[storyNo] : nullptr;
    return episodeNo >= 0 && episodeNo < std::ssize(episodes) ? episodes[episodeNo] : nullptr;
}

} // namespace vortanel
