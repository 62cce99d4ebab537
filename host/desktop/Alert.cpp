#include "host/desktop/Alert.h"

#include "engine/core/Log.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <cctype>
#include <sstream>
#include <string_view>

namespace vortanel::desktop {
namespace {

/// The box makes a line of each line, however wide: the sentence is broken at blanks into lines of about
/// this many letters, with its first letter a capital.
std::string boxText(const std::string& sentence, std::size_t width = 60) {
    std::istringstream words(sentence);
    std::string text;
    std::size_t lineStart = 0;
    for (std::string word; words >> word;) {
        if (!text.empty())
            text += text.size() - lineStart + word.size() >= width ? '\n' : ' ';
        if (text.ends_with('\n'))
            lineStart = text.size();
        text += word;
    }
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace

void alert(const std::string& sentence) {
    engine::warn("{}", sentence);
    try {
        const engine::Display display(engine::Display::Kind::Real);
        // An offscreen or dummy driver has nobody to show it to.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "x11" || driver == "wayland")
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vortanel", boxText(sentence).c_str(), nullptr);
    } catch (const std::runtime_error&) {
        // With no display, standard error is all there is.
    }
}

} // namespace vortanel::desktop
