#pragma once

#include "tools/art/Canvas.h"
#include "tools/art/Variables.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace art {

/// Reads the SVG sources under one folder and assembles drawings from their shared pieces.
class Library {
public:
    explicit Library(std::filesystem::path root);

    /// The drawings of a file: the `<svg id>` children of its root, or else the root under the file's name.
    std::vector<std::string> drawingsIn(const std::string& file);
    /// "file.svg#id" as a document that stands alone: pieces inlined, variables replaced, styles included.
    pugi::xml_document assemble(const std::string& reference);
    /// Every file read so far.
    std::set<std::filesystem::path> sources() const;

private:
    struct Assembly;

    pugi::xml_node load(const std::string& file);

    std::filesystem::path root_;
    std::map<std::string, pugi::xml_document> files_;
};

/// Paints an assembled drawing with `density` pixels to the point.
Canvas paint(const pugi::xml_document& drawing, double density = 1);

} // namespace art
