/*
 * Turns a style description in JSON into a bitmap font: a picture of all the letters and a file
 * saying where each one lies. The letters are painted one by one, packed into a sheet and written
 * under the name of the source. Errors in building are reported with the source's path and end the
 * run with code 1.
 */
#include "tools/art/CommandLine.h"
#include "tools/art/FileBytes.h"
#include "tools/fonts/GlyphSheet.h"

#include <iostream>

namespace {

void build(const std::filesystem::path& source, const std::filesystem::path& folder) {
    constexpr bool throwOnError = true, allowComments = true;
    const auto style = nlohmann::json::parse(art::readFile(source), nullptr, throwOnError, allowComments)
                           .get<fonts::Style>();
    const fonts::Lettering lettering(style);
    std::vector<fonts::Glyph> glyphs;
    // The codes from 32 to 126, 95 letters in all. The loop stops at 127, which a signed char can
    // still hold.
    for (char letter = ' '; letter <= '~'; ++letter)
        glyphs.push_back(lettering.paint(letter));

    const auto sheet = fonts::pack(glyphs);
    // The file name without folder or extension, so `big.json` gives `big.png` and `big.fnt`.
    const std::string name = source.stem();
    const nlohmann::json font{
        {"picture", name + ".png"}, {"lineHeight", style.lineHeight}, {"glyphs", sheet.glyphs}};
    // Both subfolders are joined to the given folder, and the font refers to its picture by bare
    // file name.
    art::writeFile(folder / "images" / (name + ".png"), sheet.picture.png());
    art::writeFile(folder / "fonts" / (name + ".fnt"), font.dump());
}

} // namespace

int main(int argc, char** argv) {
    art::CommandLine commandLine("Renders a bitmap font of printable ASCII.");
    std::string source, folder;
    commandLine.add("source", source, "The font's description").required();
    commandLine.add("--folder", folder, "Receives fonts/NAME.fnt and images/NAME.png").required();
    if (const auto stop = commandLine.parse(argc, argv))
        return *stop;
    try {
        build(source, folder);
    } catch (const std::exception& error) {
        std::cerr << source << ": " << error.what() << '\n';
        return 1;
    }
}
