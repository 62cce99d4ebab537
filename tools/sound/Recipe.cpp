/*
 * Parses a text recipe line by line into a Recipe. The first word of a line sets the level or the
 * room, or else names the source of a new layer. The name=value pairs after a source are stored
 * through tables of member pointers, and settings left out keep their defaults from Layer. Helpers
 * throw on a mistake, and readRecipe puts the line number in front of their message.
 */
#include "tools/sound/Recipe.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace soundc {
namespace {

const std::map<std::string, double Layer::*> numberSettings{
    {"program", &Layer::program}, {"len", &Layer::len},
    {"attack", &Layer::attack},   {"hold", &Layer::hold},
    {"fall", &Layer::fall},       {"gain", &Layer::gain},
    {"fade", &Layer::fade},       {"q", &Layer::q},
    {"drive", &Layer::drive},     {"rough", &Layer::rough},
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo},
};

const std::map<std::string, std::vector<double> Layer::*> listSettings{
    {"at", &Layer::at},       {"steps", &Layer::steps},   {"keys", &Layer::keys}, {"rate", &Layer::rate},
    {"pitch", &Layer::pitch}, {"low", &Layer::low},       {"band", &Layer::band}, {"high", &Layer::high},
    {"jaw", &Layer::jaw},     {"tongue", &Layer::tongue}, {"pan", &Layer::pan},
};

double readNumber(std::istream& text) {
    double number = 0;
    if (!(text >> number))
        throw std::runtime_error("expected a number");
    return number;
}

std::vector<double> readList(std::istream& text) {
    std::vector<double> numbers{readNumber(text)};
    // A comma and `>` separate alike: `440>220` gives {440, 220}. A space before a separator ends
    // the list. The first number is required, so a list set here is never empty, which the curve
    // lookup relies on.
    while (text.peek() == ',' || text.peek() == '>')
        numbers.push_back(readNumber(text.ignore()));
    return numbers;
}

Layer readLayer(const std::string& source, std::istream& text) {
    Layer layer{.source = source};
    for (std::string name; std::getline(text >> std::ws, name, '=');) {
        if (numberSettings.contains(name))
            layer.*numberSettings.at(name) = readNumber(text);
        else if (listSettings.contains(name))
            layer.*listSettings.at(name) = readList(text);
        else
            throw std::runtime_error("unknown setting " + name);
    }
    // Checked once all settings are in, so their order on the line is free. `len=0.1 hold=0.1`
    // throws, as the default attack brings the sum to 0.102.
    if (layer.attack + layer.hold >= layer.len)
        throw std::runtime_error("attack and hold leave no time to fall");
    if (!layer.steps.empty() && layer.steps.size() != layer.at.size())
        throw std::runtime_error("steps needs one value for each time");
    return layer;
}

void readLine(Recipe& recipe, const std::string& line) {
    // Without a `#`, find returns npos and substr keeps the whole line.
    std::istringstream text(line.substr(0, line.find('#')));
    std::string word;
    if (!(text >> word))
        return;
    if (word == "level") {
        recipe.level = readNumber(text);
    } else if (word == "room") {
        recipe.roomMix = readNumber(text);
        recipe.roomSeconds = readNumber(text);
    } else {
        // Any other word is accepted as a source here; synthesise is what rejects an unknown one.
        recipe.layers.push_back(readLayer(word, text));
    }
}

} // namespace

Recipe readRecipe(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read the recipe");

    Recipe recipe;
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
        try {
            readLine(recipe, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return recipe;
}

} // namespace soundc
