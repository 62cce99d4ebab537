#include "tools/art/FileBytes.h"
#include "tools/effects/Painter.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) try {
    std::vector<std::filesystem::path> sources;
    std::filesystem::path library, folder, list;
    std::string pieces;

    CLI::App app("Paints Vortanel's effect sheets from their descriptions.");
    app.add_option("sources", sources)->required();
    app.add_option("--library", library, "The folder of all SVG sources")->required();
    app.add_option("--pieces", pieces, "The file in it whose drawings serve as shapes")->required();
    app.add_option("--folder", folder, "Where the sheets go")->required();
    app.add_option("--output", list, "A file that lists them")->required();
    CLI11_PARSE(app, argc, argv);

    effects::Shapes shapes(library, pieces);
    std::string made;
    const auto save = [&](const std::string& name, const art::Canvas& picture) {
        art::writeFile(folder / (name + ".png"), picture.png());
        made += name + ".png\n";
    };
    for (const auto& sheet : effects::readSheets(sources)) {
        const effects::Painter painter(sheet, shapes);
        save(sheet.name, painter.wholeSheet());
        if (!sheet.cellName.empty())
            save(sheet.cellName, painter.blankCell());
    }
    art::writeFile(list, made);
} catch (const std::exception& error) {
    fmt::print(stderr, "vortanel-effects: {}\n", error.what());
    return 1;
}
