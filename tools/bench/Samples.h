#pragma once

#include "engine/core/ThreadClock.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace vortanel::bench {

/// How long `work` takes by the wall clock.
template <class Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// How much processor time the calling thread spends on `work`.
template <class Work>
double cpuMillisecondsOf(const Work& work) {
    const double start = engine::threadMilliseconds();
    work();
    return engine::threadMilliseconds() - start;
}

/// Repeated measurements of one thing.
class Samples {
public:
    void add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }
    double percentile(std::size_t percent) const { return values_.at(values_.size() * percent / 100); }
    double median() const { return percentile(50); }

private:
    std::vector<double> values_; ///< In rising order.
};

} // namespace vortanel::bench
