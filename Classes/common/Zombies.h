/*
 * Describes zombie artwork at compile time as an animation set, a name prefix and a range of
 * numbers.
 */
#pragma once

#include <string_view>

namespace vortanel {

/// A run of numbered zombies within one animation set.
struct ZombieKinds {
    std::string_view set, prefix;
    unsigned first, count;
};

// For example, townsfolk(4, 3) covers numbers 4, 5 and 6 of the set zombie01.
constexpr ZombieKinds townsfolk(unsigned first, unsigned count) {
    return {"zombie01", "zombie", first, count};
}
constexpr ZombieKinds zooZombies(unsigned count) {
    return {"zombieZoo01", "zombieZoo", 1, count};
}
inline constexpr ZombieKinds circusZombies{"zombieCircus", "zombieCir", 1, 6};
inline constexpr ZombieKinds laboratoryZombies{"zombieCdc01", "zombieCdc", 1, 6};

inline constexpr std::string_view bossSet = "zombie_boss01";

} // namespace vortanel
