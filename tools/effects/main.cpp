/*
 * Reads the effect sources, paints each sheet to a PNG in the output folder and finally writes a
 * list of the pictures made. Any exception ends the run with a message and exit code 1.
 */
#include "tools/art/CommandLine.h"
#include "tools/art/FileBytes.h"
#include "tools/effects/Painter.h"

#include <fmt/format.h>

int main(int argc, char** argv) try {
    std::vector<std::filesystem::path> sources;
    std::filesystem::path library, folder, list;
    std::string pieces;

    art::CommandLine commandLine("Paints Vortanel's effect sheets from their descriptions.");
    commandLine.add("sources", sources).required();
    commandLine.add("--library", library, "The folder of all SVG sources").required();
    commandLine.add("--pieces", pieces, "The file in it whose drawings serve as shapes").required();
    commandLine.add("--folder", folder, "Where the sheets go").required();
    commandLine.add("--output", list, "A file that lists them").required();
    if (const auto stop = commandLine.parse(argc, argv))
        return *stop;

    // Shared by all the painters, so a drawing used in several sheets is rendered only once.
    effects::Shapes shapes(library, pieces);
    std::string made;
    const auto save = [&](const std::string& name, const art::Canvas& picture) {
        art::writeFile(folder / (name + ".png"), picture.png());
        made += name + ".png\n";
    };
    // The sheets live until the loop ends, which the painter relies on, since it refers to its
    // sheet.
    for (const auto& sheet : effects::readSheets(sources)) {
        const effects::Painter painter(sheet, shapes);
        save(sheet.name, painter.wholeSheet());
        if (!sheet.cellName.empty())
            save(sheet.cellName, painter.blankCell());
    }
    // Written after every picture, so a run that fails on the way does not write a list naming
    // pictures it never made.
    art::writeFile(list, made);
} catch (const std::exception& error) {
    fmt::print(stderr, "vortanel-effects: {}\n", error.what());
    return 1;
}
