/*
 * Turns the text of effect sources into sheets, one line at a time. A line loses its comment, has
 * its first word replaced if that was defined, and then becomes a sheet, a pass or a layer. A pass
 * joins the latest sheet and a layer the latest pass, so the order of lines carries the structure.
 * Settings are laid over a list of defaults, which also serves as the list of permitted names. The
 * painter later reads the resulting curves through Moment.
 */
#include "tools/effects/Script.h"

#include "tools/art/FileBytes.h"
#include "tools/art/Variables.h"

#include <fmt/format.h>

#include <numeric>
#include <sstream>

namespace effects {

namespace {

using Words = std::vector<std::string>;

constexpr auto sheetDefaults = "scaleX=1 scaleY=1 zoom=1 x=0 y=0 loop=0 frames=0 rowStep=1 feather=6";
constexpr auto passDefaults = "blur=0 warp=0 erode=0 grain=24 streak=1 flow=0 gain=1 halo=0 alpha=1";
constexpr auto layerDefaults = "count=1 at=0 life=1 x=0 y=0 tilt=0 flat=1 angle=0 reach=0 upright=0 "
                               "turn=0 size=20 tall=0 width=4 from=0 to=180 jag=20 alpha=1";

/// The `name=value` words of a line; of two with one name the later holds.
class Settings {
public:
    Settings(const Words& words, std::size_t first) {
        // The name is a copy because takeSuffix cuts it: `size=20` leaves `size` and hands back
        // `20`.
        for (auto name : Words(words.begin() + static_cast<std::ptrdiff_t>(first), words.end())) {
            const auto value = takeSuffix(name, "=");
            values_[name] = value;
        }
    }

    /// Removes a setting and returns its text, empty if it is not given.
    std::string take(const std::string& name) {
        // Extracting matters as much as reading. A setting left behind would be laid over the
        // defaults, which do not know it, and be refused as unknown.
        const auto entry = values_.extract(name);
        return entry ? entry.mapped() : "";
    }

    /// Lays the remaining settings over the defaults, which must name them all.
    Curves over(const char* defaults) const {
        Curves curves;
        auto values = Settings(split(defaults, ' '), 0).values_;
        // insert_or_assign reports true when it had to insert, which means that no default bears
        // the name.
        for (const auto& [name, value] : values_)
            if (values.insert_or_assign(name, value).second)
                throw std::runtime_error("unknown setting " + name);
        for (const auto& [name, value] : values)
            curves.emplace(name, value);
        return curves;
    }

private:
    std::map<std::string, std::string> values_;
};

std::optional<Colour> colourOf(std::string text) {
    if (text.empty())
        return {};
    const auto alpha = takeSuffix(text, "/");
    const auto rgb = art::parseColour(text);
    // For 0xff8000 the red is 1, the green 128 / 255 and the blue 0. Opacity is 1 unless it
    // follows a slash.
    return Colour{(rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0,
                  alpha.empty() ? 1 : parseNumber(alpha)};
}

// The part after the `x` is cut off first, which leaves only the columns in the text: `8x4` gives
// 4 down, then 8 across. Fractions are dropped before the check, so 0.5 is refused like 0.
std::pair<int, int> dimensionsOf(std::string text) {
    const int down = static_cast<int>(parseNumber(takeSuffix(text, "x")));
    const int across = static_cast<int>(parseNumber(text));
    if (across < 1 || down < 1)
        throw std::runtime_error("a grid or a cell cannot be empty");
    return {across, down};
}

Sheet sheetOf(const Words& words) {
    if (words.size() < 4)
        throw std::runtime_error("expected: sheet NAME COLUMNSxROWS WIDTHxHEIGHT");
    Settings settings(words, 4);
    const auto [columns, rows] = dimensionsOf(words[2]);
    const auto [width, height] = dimensionsOf(words[3]);
    // The values in braces are evaluated from left to right, so `cell` is taken out before the
    // rest meets the defaults.
    return {words[1], settings.take("cell"), columns, rows, width, height, settings.over(sheetDefaults), {}};
}

Pass passOf(const Words& words) {
    Settings settings(words, 1);
    std::vector<Colour> ramp;
    for (const auto& band : split(settings.take("ramp"), ','))
        ramp.push_back(*colourOf(band));
    const auto glow = colourOf(settings.take("glow"));
    return {settings.over(passDefaults), ramp, glow, {}};
}

Layer layerOf(const Words& words) {
    Settings settings(words, 1);
    const auto colour = colourOf(settings.take("colour"));
    return {words[0], settings.over(layerDefaults), colour};
}

class Reader {
public:
    std::vector<Sheet> sheets;

    void read(std::string line) {
        takeSuffix(line, "//");
        auto words = split(line, ' ');
        if (words.empty())
            return;
        // A definition is expanded before it is stored, so it may begin with an earlier one and a
        // single lookup is enough later. Defining a name again replaces it.
        if (words[0] == "define" && words.size() > 2)
            definitions_[words[1]] = expanded({words.begin() + 2, words.end()});
        else
            add(expanded(std::move(words)));
    }

private:
    // Needs at least one word. The definition goes in front of the line's own words, so that the
    // line can override it: with `spark` defined as `disc size=10`, `spark size=30` becomes `disc
    // size=10 size=30`, and the later size holds.
    Words expanded(Words words) const {
        const auto definition = definitions_.find(words[0]);
        if (definition != definitions_.end())
            words.insert(words.erase(words.begin()), definition->second.begin(), definition->second.end());
        return words;
    }

    // A first word other than `sheet` or `pass` is taken as the shape of a layer; whether such a
    // shape exists is not checked here.
    void add(const Words& words) {
        if (words[0] == "sheet")
            sheets.push_back(sheetOf(words));
        else if (sheets.empty())
            throw std::runtime_error("no sheet has begun");
        else if (words[0] == "pass")
            sheets.back().passes.push_back(passOf(words));
        else if (sheets.back().passes.empty())
            throw std::runtime_error("no pass has begun");
        else
            sheets.back().passes.back().layers.push_back(layerOf(words));
    }

    std::map<std::string, Words> definitions_;
};

} // namespace

double Moment::operator[](const std::string& setting) const {
    // Folding the letters of the name into the dice gives each setting a roll of its own, which
    // comes out the same whenever the same copy is asked again.
    const Dice own = std::accumulate(setting.begin(), setting.end(), dice, [](Dice sofar, char letter) {
        return sofar[static_cast<std::uint32_t>(letter)];
    });
    // Throws if the line has no such setting; names in the defaults are present in any case.
    return curves.at(setting).at(age, own.roll(), rank);
}

std::vector<Sheet> readSheets(const std::vector<std::filesystem::path>& sources) {
    // One reader serves all the sources, so the latest sheet and pass stay open across files, as
    // the definitions do.
    Reader reader;
    for (const auto& source : sources) {
        std::istringstream lines(art::readFile(source));
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number)
            try {
                reader.read(line);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", source.string(), number, error.what()));
            }
    }
    return reader.sheets;
}

} // namespace effects
