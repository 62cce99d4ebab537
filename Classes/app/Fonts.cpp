/*
 * Chooses the window font by the device's language and registers the outline fonts' names with the
 * engine.
 */
#include "Classes/app/Fonts.h"

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"

namespace vortanel::fonts {
namespace {

bool isChinese() {
    return engine::language() == engine::Language::Chinese;
}

} // namespace

std::string_view path() {
    return isChinese() ? "fonts/HiraginoSans_GB_W3.ttc" : "fonts/HiraKakuProN-W3.ttc";
}

void define() {
    // path() is resolved for the language of this moment, so the other language's file name is not
    // defined here.
    for (const std::string_view name : {regular, bold, path()})
        engine::assets().defineFont(name, isChinese() ? "Noto Sans CJK SC" : "Noto Sans CJK JP",
                                    name == bold);
}

} // namespace vortanel::fonts
