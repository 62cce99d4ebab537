#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace effects {

/// A number that may change over a life and differ between copies, such as `0>20~40@.3>0:out`.
class Curve {
public:
    explicit Curve(std::string text);

    /// The value at `age` for the copy that drew `roll` and stands at `rank` in its row; all run from 0 to 1.
    double at(double age, double roll, double rank) const;

private:
    struct Key {
        double age, low, high;
        bool ranked; ///< Spread evenly over the copies rather than rolled.
    };

    std::vector<Key> keys_;
    double (*ease_)(double);
};

std::vector<std::string> split(const std::string& text, char separator);
/// Removes the separator and what follows it from `text` and returns the latter; empty if there is none.
std::string takeSuffix(std::string& text, std::string_view separator);
/// Throws unless the whole text is a number.
double parseNumber(const std::string& text);

} // namespace effects
