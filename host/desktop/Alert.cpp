#include "host/desktop/Alert.h"

#include "engine/core/Log.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <cctype>
#include <string_view>

namespace vortanel::desktop {

void alert(const std::string& sentence) {
    engine::warn("{}", sentence);
    try {
        const engine::Display display(engine::Display::Kind::Real);
        // An offscreen or dummy driver has nobody to show it to.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver != "x11" && driver != "wayland")
            return;
        std::string shown = sentence;
        if (!shown.empty())
            shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vortanel", shown.c_str(), nullptr);
    } catch (const std::runtime_error&) {
        // With no display, standard error is all there is.
    }
}

} // namespace vortanel::desktop
