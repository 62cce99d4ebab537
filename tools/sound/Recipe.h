#pragma once

#include <string>
#include <vector>

namespace soundc {

/// A value that moves through evenly spaced points in the course of a layer.
using Curve = std::vector<double>;

/// One ingredient of an effect. assets/sound/README.md explains the settings.
struct Layer {
    std::string source;
    std::vector<double> at{0};
    std::vector<double> steps;
    std::vector<double> keys;
    double program = 0;
    double len = 0.2;
    double attack = 0.002;
    double hold = 0;
    double fall = 3;
    double gain = 0;
    double fade = 0;
    double q = 1.5;
    double drive = 0;
    double rough = 0;
    double vibrato = 0;
    double tremolo = 0;
    Curve rate{6};
    Curve pitch{440};
    Curve low, band, high;
    Curve jaw{600};
    Curve tongue{1000};
    Curve pan{0};
};

/// An effect: its layers, the room they sound in and its loudness.
struct Recipe {
    std::vector<Layer> layers;
    double level = -20;
    double roomMix = 0;
    double roomSeconds = 0;
};

/// Throws, naming the line, if the file cannot be read or holds a mistake.
Recipe readRecipe(const std::string& path);

} // namespace soundc
