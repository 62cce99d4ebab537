/*
 * The command line of the art tools, with one subcommand each for painting pictures, compiling a
 * rig and laying out a contact sheet. The options are parsed into variables of main, which the
 * subcommands' functions read by reference. The first two build through a Library and finish by
 * recording every file that was read, while the sheet works on pictures and animation sets already
 * built.
 */
#include "tools/art/CommandLine.h"
#include "tools/art/ContactSheet.h"
#include "tools/art/FileBytes.h"
#include "tools/art/Library.h"
#include "tools/art/Rig.h"

#include <fmt/format.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

// What the subcommands share. The output is a list of picture names, an encoded animation set or a
// contact sheet, depending on the subcommand. The folder is where pictures are written, and where
// the sheet finds the ones named in a list.
struct Job {
    fs::path library, source, output, folder, depfile;

    /// Tells the build which files the output was made from.
    void recordSources(const std::set<fs::path>& sources) const {
        const auto escaped = [](const fs::path& path) {
            std::string text = path;
            // Skips the backslash just inserted and the space after it; searching from the same
            // place would find that space again forever.
            for (auto space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 2))
                text.replace(space, 1, "\\ ");
            return text;
        };
        // A rule as make reads it, such as `out.txt: a.svg b.svg`.
        std::string rule = escaped(output) + ':';
        for (const auto& file : sources)
            rule += ' ' + escaped(file);
        art::writeFile(depfile, rule + '\n');
    }
};

void buildPictures(const Job& job) {
    art::Library library(job.library);
    std::string made;
    for (const auto& name : library.drawingsIn(job.source)) {
        const auto drawing = library.assemble(job.source.string() + '#' + name);
        art::writeFile(job.folder / (name + ".png"), art::paint(drawing).png());
        made += name + ".png\n";
    }
    // Written after the pictures, so a drawing that fails leaves no new list behind. The names
    // carry no folder; unlisted puts it back.
    art::writeFile(job.output, made);
    // The library knows only the files read so far, so this has to follow the assembling.
    job.recordSources(library.sources());
}

void buildRig(const Job& job) {
    art::Library library(job.library);
    const art::Rig rig(job.source, library);
    art::writeFile(job.output, rig.animations().encode());
    // The rig's constructor has done all the reading by now. The library knows the SVG files and
    // the rig its own includes, and the output depends on both.
    auto sources = library.sources();
    sources.insert(rig.sources().begin(), rig.sources().end());
    job.recordSources(sources);
}

/// The files, with each list of pictures replaced by the pictures in it.
std::vector<fs::path> unlisted(const std::vector<fs::path>& files, const fs::path& folder) {
    std::vector<fs::path> all;
    for (const fs::path& file : files) {
        if (file.extension() != ".txt") {
            all.push_back(file);
            continue;
        }
        std::istringstream list(art::readFile(file));
        for (std::string name; std::getline(list, name);)
            all.push_back(folder / name);
    }
    return all;
}

art::CommandLine& addJob(art::CommandLine& commandLine, const char* name, const char* purpose, Job& job,
                         void (*build)(const Job&)) {
    // The job is captured by reference because its paths are filled in only when the command line
    // is parsed; a copy made here would stay empty. The function pointer is copied, as the
    // parameter is gone once addJob returns.
    auto& command = commandLine.subcommand(name, purpose, [&job, build] { build(job); });
    command.add("source", job.source).required();
    command.add("--library", job.library, "The folder of all SVG sources").required();
    command.add("--output", job.output).required();
    command.add("--depfile", job.depfile).required();
    // Returned so that the caller can add options of its own, as "pictures" does with its folder.
    return command;
}

} // namespace

int main(int argc, char** argv) try {
    art::CommandLine commandLine("Builds Vortanel's pictures and figures from their sources.");
    commandLine.requireSubcommand();

    Job job;
    addJob(commandLine, "pictures", "Paint every drawing of an SVG file; the output lists them", job,
           buildPictures)
        .add("--folder", job.folder, "Where the pictures go")
        .required();
    addJob(commandLine, "rig", "Compile a rig into an animation set", job, buildRig);

    // These live in main, like the job, because the function below refers to them after the
    // subcommand is set up.
    std::vector<fs::path> files;
    art::ContactOptions options;
    auto& sheet =
        commandLine.subcommand("sheet", "Write a contact sheet of built pictures and animation sets", [&] {
            art::writeFile(job.output, art::contactSheet(unlisted(files, job.folder), options).png());
        });
    sheet.add("output", job.output).required();
    sheet.add("files", files, "Built .png and .ssbp files, and .txt lists of pictures").required();
    sheet.add("--folder", job.folder, "Where the listed pictures are");
    sheet.add("--scale", options.scale);
    sheet.add("--width", options.width);
    sheet.add("--frames", options.frames, "Moments shown of each animation");
    sheet.add("--only", options.only, "Only the animations whose names match");

    // A value here is the exit code to end with at once; without one, main runs off its end and
    // returns 0.
    if (const auto stop = commandLine.parse(argc, argv))
        return *stop;
} catch (const std::exception& error) {
    // Errors thrown anywhere in the work arrive here and become one line and a failing exit code,
    // which stops a build.
    fmt::print(stderr, "vortanel-art: {}\n", error.what());
    return 1;
}
