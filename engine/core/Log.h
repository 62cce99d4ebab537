#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace engine {

/// Turns the debug log on or off. It starts off.
void setVerbose(bool verbose);
bool isVerbose();

/// Writes one line to standard error. Safe from any thread.
void writeLogLine(std::string_view line);

/// A debug message; not even formatted unless the log is on.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    if (isVerbose())
        writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// A message that always reaches standard error.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
