#pragma once

#include <string>

namespace vortanel {

/// "999", "1.23 K" and so on up to "PP", as prices and balances are shown.
std::string shortNumber(double value);

/// Writes the same into `text` and leaves `value` divided as shown. A NaN changes neither.
void shortenInPlace(double& value, std::string& text);

/// "1.23K" and so on up to "RR", as it floats over a hit.
std::string damageNumber(double value);

} // namespace vortanel
