/*
 * Turns one score or one recipe into a WAV file, choosing by the file ending. Wrong usage exits
 * with 2, a failure while rendering or writing with 1.
 */
#include "tools/sound/Effect.h"
#include "tools/sound/Loudness.h"
#include "tools/sound/Orchestra.h"

#include <iostream>

namespace {

using namespace soundc;

/// Low enough to leave the mixer room for a fever's worth of effects.
constexpr double musicLevel = -19;

Sound renderMusic(const std::string& midiPath, const std::string& soundFont) {
    Sound sound = Orchestra(soundFont).playLoop(midiPath);
    // With the whole length as the window, the level is the average of the piece rather than its
    // loudest moment.
    setLoudness(sound, musicLevel, sound[0].size());
    return sound;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: soundc SOUND_FONT (SCORE.mid | RECIPE.sfx) OUTPUT.wav\n";
        return 2;
    }
    const std::string soundFont = argv[1];
    const std::string input = argv[2];
    try {
        // The comparison is case-sensitive; anything else is read as a recipe.
        const bool music = input.ends_with(".mid");
        writeWav(music ? renderMusic(input, soundFont) : renderEffect(readRecipe(input), soundFont), argv[3]);
    } catch (const std::exception& error) {
        std::cerr << input << ": " << error.what() << '\n';
        return 1;
    }
}
