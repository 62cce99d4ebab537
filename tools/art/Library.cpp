/*
 * Assembles one self-contained SVG from drawings spread over several files, and paints it. load()
 * keeps each parsed file, from which sources() can later name them. Assembly holds the state of
 * one result: copy() walks the elements, inlinePiece() puts what a `use` refers to in its place by
 * calling copy() again, and import() brings in the resources of each file on the way. Variables
 * are handed down with the copying, from the palette to the file to the element.
 */
#include "tools/art/Library.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace art {
namespace {

const std::string houseStyle = "style.svg";

bool is(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

/// Paints, filters and clips are referred to by url(); every other definition is inlined where it is used.
bool isResource(pugi::xml_node node) {
    static const std::set<std::string_view> names{"linearGradient", "radialGradient", "pattern", "filter",
                                                  "clipPath",       "mask",           "marker",  "style"};
    return names.contains(node.name());
}

// Looks first, because appending alone would give the element a second attribute of the same name.
pugi::xml_attribute attribute(pugi::xml_node node, const char* name) {
    const auto existing = node.attribute(name);
    return existing ? existing : node.append_attribute(name);
}

} // namespace

struct Library::Assembly {
    Library& library;
    pugi::xml_node resources;
    Variables palette;
    std::set<std::string> imported;

    /// Brings in a file's resources, once.
    void import(const std::string& file) {
        // The file is marked before its resources are copied, so a `use` among them that leads
        // back to it does not start over.
        if (!imported.insert(file).second)
            return;
        const auto root = library.load(file);
        Variables variables = palette;
        variables.declare(root.attribute("style").value());
        for (const auto& found : root.select_nodes("style | defs/*"))
            if (isResource(found.node()))
                copy(found.node(), resources, file, variables);
    }

    static void copyAttributes(pugi::xml_node from, pugi::xml_node to, Variables& variables) {
        // The style goes first, so that the variables it declares already count for the element's
        // other attributes.
        if (const auto style = variables.declare(from.attribute("style").value()); !style.empty())
            attribute(to, "style") = style.c_str();
        for (const auto source : from.attributes())
            if (source.name() != std::string_view("style"))
                attribute(to, source.name()) = variables.substitute(source.value()).c_str();
    }

    // The variables come by value: what an element declares reaches its children, but not its
    // siblings.
    void copy(pugi::xml_node node, pugi::xml_node parent, const std::string& file, Variables variables) {
        if (node.type() != pugi::node_element) {
            parent.append_child(pugi::node_pcdata).set_value(variables.substitute(node.value()).c_str());
            return;
        }
        const auto twin = parent.append_child(is(node, "use") || is(node, "symbol") ? "g" : node.name());
        copyAttributes(node, twin, variables);
        if (is(node, "use"))
            return inlinePiece(twin, file, variables);
        for (const auto child : node.children())
            copy(child, twin, file, variables);
    }

    void inlinePiece(pugi::xml_node group, std::string file, const Variables& variables) {
        const std::string reference = group.attribute("href").value();
        const auto hash = reference.find('#');
        // In "people/hero.svg", "../parts/hat.svg#brim" leads to "parts/hat.svg"; the normal form
        // gives a file one key however it is reached. A plain "#brim" stays in the current file.
        if (hash > 0)
            file = (std::filesystem::path(file).parent_path() / reference.substr(0, hash)).lexically_normal();
        import(file);
        // The shift by x and y goes inside the element's own transform, as SVG has it for `use`.
        const auto placement =
            fmt::format("{} translate({} {})", group.attribute("transform").value(),
                        group.attribute("x").as_double(), group.attribute("y").as_double());
        attribute(group, "transform") = placement.c_str();

        // A piece's own file supplies defaults for the variables that its user leaves unset.
        Variables inner = variables;
        inner.declareDefaults(library.load(file).attribute("style").value());
        const auto piece = find(file, reference.substr(hash + 1));
        if (is(piece, "svg"))
            return inlineDrawing(piece, group, file, inner);
        copy(piece, group, file, inner);
        if (is(group.parent(), "clipPath")) // A clip path may hold only bare shapes.
            unwrap(group);
    }

    /// Another drawing used as a piece keeps its own coordinates, not its place on its board.
    void inlineDrawing(pugi::xml_node drawing, pugi::xml_node group, const std::string& file,
                       const Variables& variables) {
        copy(drawing, group, file, variables);
        // A nested `svg` would open a viewport of its own, while a `g` takes no notice of x, y,
        // width, height or viewBox.
        group.last_child().set_name("g");
    }

    static void unwrap(pugi::xml_node group) {
        const auto shape = group.parent().insert_move_before(group.first_child(), group);
        // The group's transform was the outer one, so it is written before the shape's.
        attribute(shape, "transform") =
            fmt::format("{} {}", group.attribute("transform").value(), shape.attribute("transform").value())
                .c_str();
        group.parent().remove_child(group);
    }

    pugi::xml_node find(const std::string& file, const std::string& id) {
        const auto root = library.load(file);
        if (const auto node = root.find_node([&](auto each) { return each.attribute("id").value() == id; }))
            return node;
        // The file's stem stands for the whole drawing, as in "hat.svg#hat", unless an element has
        // that id.
        if (id == std::filesystem::path(file).stem())
            return root;
        throw std::runtime_error(fmt::format("{} has no #{}", file, id));
    }
};

Library::Library(std::filesystem::path root) : root_(std::move(root)) {}

pugi::xml_node Library::load(const std::string& file) {
    // The document stays in `files_`, so the node returned can be used for as long as the library
    // lives.
    const auto [entry, isNew] = files_.try_emplace(file);
    if (isNew)
        if (const auto result = entry->second.load_file((root_ / file).c_str()); !result)
            throw std::runtime_error(
                fmt::format("{}, byte {}: {}", file, result.offset, result.description()));
    return entry->second.document_element();
}

std::vector<std::string> Library::drawingsIn(const std::string& file) {
    std::vector<std::string> names;
    // Only drawings directly under the root that carry an id are listed. A file with none counts
    // as one drawing under its stem, a name that find() accepts.
    for (const auto child : load(file).children("svg"))
        if (const auto id = child.attribute("id"))
            names.emplace_back(id.value());
    if (names.empty())
        names.push_back(std::filesystem::path(file).stem());
    return names;
}

pugi::xml_document Library::assemble(const std::string& reference) {
    const auto hash = reference.find('#');
    const std::string file = reference.substr(0, hash);
    pugi::xml_document result;
    auto root = result.append_child("svg");
    Assembly assembly{*this, root.append_child("defs")};
    // The palette must be filled before the first import, which starts from a copy of it.
    assembly.palette.declare(load(houseStyle).attribute("style").value());
    assembly.import(houseStyle);

    const auto drawing = assembly.find(file, reference.substr(hash + 1));
    const bool isOnBoard = drawing != load(file);
    Variables variables = assembly.palette;
    variables.declare(load(file).attribute("style").value());
    Assembly::copyAttributes(drawing, root, variables);
    // These give the drawing's place on its board, which means nothing once it stands alone.
    root.remove_attribute("x");
    root.remove_attribute("y");
    attribute(root, "xmlns") = "http://www.w3.org/2000/svg";
    // Figure reads the viewBox, and scaling to a denser canvas rests on it. A drawing of 200 by
    // 100 gets "0 0 200 100".
    if (!root.attribute("viewBox"))
        attribute(root, "viewBox") =
            fmt::format("0 0 {} {}", root.attribute("width").value(), root.attribute("height").value())
                .c_str();

    assembly.import(file);
    // import() has already brought in the resources of a whole file, so its `defs` are left out. A
    // drawing on a board may have `defs` of its own, which import() does not look into.
    for (const auto child : drawing.children())
        if (isOnBoard || !is(child, "defs"))
            assembly.copy(child, root, file, variables);
    return result;
}

// Covers files reached through `use` as well, so it is to be asked after assembling.
std::set<std::filesystem::path> Library::sources() const {
    std::set<std::filesystem::path> paths;
    for (const auto& [file, document] : files_)
        paths.insert(root_ / file);
    return paths;
}

Canvas paint(const pugi::xml_document& drawing, double density) {
    // A side of 640 at a density of 1.5 becomes 960 pixels, and paintSvg() scales the drawing to
    // fit.
    const auto pixels = [&](const char* side) {
        return static_cast<int>(
            std::lround(drawing.document_element().attribute(side).as_double() * density));
    };
    Canvas canvas(pixels("width"), pixels("height"));
    std::ostringstream svg;
    drawing.save(svg, "", pugi::format_raw);
    canvas.paintSvg(svg.str());
    return canvas;
}

} // namespace art
