#include "tools/art/FileBytes.h"
#include "tools/fonts/GlyphSheet.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

void build(const std::filesystem::path& source, const std::filesystem::path& folder) {
    constexpr bool throwOnError = true, allowComments = true;
    const auto style = nlohmann::json::parse(art::readFile(source), nullptr, throwOnError, allowComments)
                           .get<fonts::Style>();
    const fonts::Lettering lettering(style);
    std::vector<fonts::Glyph> glyphs;
    for (char letter = ' '; letter <= '~'; ++letter)
        glyphs.push_back(lettering.paint(letter));

    const auto sheet = fonts::pack(glyphs);
    const std::string name = source.stem();
    const nlohmann::json font{
        {"picture", name + ".png"}, {"lineHeight", style.lineHeight}, {"glyphs", sheet.glyphs}};
    art::writeFile(folder / "images" / (name + ".png"), sheet.picture.png());
    art::writeFile(folder / "fonts" / (name + ".fnt"), font.dump());
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders a bitmap font of printable ASCII."};
    std::string source, folder;
    app.add_option("source", source, "The font's description")->required();
    app.add_option("--folder", folder, "Receives fonts/NAME.fnt and images/NAME.png")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        build(source, folder);
    } catch (const std::exception& error) {
        std::cerr << source << ": " << error.what() << '\n';
        return 1;
    }
}
