#pragma once

#include <ctime>

namespace engine {

/// The processor time that the calling thread has spent, in milliseconds: what a frame's work costs, whatever
/// else the machine is doing.
inline double threadMilliseconds() {
    std::timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace engine
