/*
 * Keeps the debug switch and writes log lines to standard error, each with a single call.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace engine {
namespace {
std::atomic<bool> verboseLog = false;
}

void setVerbose(bool verbose) {
    verboseLog = verbose;
}

bool isVerbose() {
    return verboseLog.load(std::memory_order_relaxed);
}

void writeLogLine(std::string_view line) {
    // The precision bounds the read, as a `string_view` need not end in a null character.
    std::fprintf(stderr, "%s: %.*s\n", program_invocation_short_name, static_cast<int>(line.size()),
                 line.data());
}

} // namespace engine
