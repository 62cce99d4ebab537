#pragma once

#include <chrono>
#include <thread>

namespace vortanel::test {

/// Polls in real time until `condition` holds. The patience is long, for the sake of busy machines.
inline bool eventually(auto condition, std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace vortanel::test
