#pragma once

#include <string>

namespace vortanel {

class Runner;

/// Carries out one line of the driver's language and returns its answer, one line of JSON.
std::string answerCommand(Runner& game, const std::string& line);

/// The language, for the driver's help.
extern const char* const commandSummary;

} // namespace vortanel
