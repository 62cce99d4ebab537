/*
 * Cuts a drawing into a picture for each bone group and packs them on one sheet, with what is
 * needed to put them back. Each group is painted alone but at the whole drawing's size, so the box
 * of its painted pixels also tells its place. The constructor gathers bones and cut-outs in
 * drawing order, and pack() then fills in where each cell lies on the sheet. Pivots and rest
 * matrices lead to the drawing's coordinates.
 */
#include "tools/art/Figure.h"

#include "tools/art/Library.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <numeric>
#include <sstream>

namespace art {
namespace {

/// Figures are scaled up on stage and seen in tall windows, so they are painted finer than pictures.
constexpr double density = 1.5;
/// Clear pixels around a cell, so that a turned cut-out keeps a smooth edge.
constexpr int margin = 1;

std::vector<double> numbersIn(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    return {std::istream_iterator<double>(in), {}};
}

void applyTransform(cairo_matrix_t& matrix, const std::string& name, std::vector<double> n) {
    // Counted before the missing numbers become 0: `scale(2)` must scale both ways by 2, while
    // `rotate(90)` rightly turns about (0, 0).
    const std::size_t given = n.size();
    n.resize(6);
    if (name == "translate") {
        cairo_matrix_translate(&matrix, n[0], n[1]);
    } else if (name == "scale") {
        cairo_matrix_scale(&matrix, n[0], given > 1 ? n[1] : n[0]);
    } else if (name == "rotate") {
        cairo_matrix_translate(&matrix, n[1], n[2]);
        cairo_matrix_rotate(&matrix, n[0] * std::numbers::pi / 180);
        cairo_matrix_translate(&matrix, -n[1], -n[2]);
    } else if (name == "matrix") {
        const cairo_matrix_t inner{n[0], n[1], n[2], n[3], n[4], n[5]};
        // The inner matrix meets a point first, then those of the transforms around it.
        cairo_matrix_multiply(&matrix, &inner, &matrix);
    } else {
        throw std::runtime_error("a bone cannot lie under " + name + "()");
    }
}

/// From an element's own coordinates to the drawing's.
cairo_matrix_t placementOf(pugi::xml_node node) {
    if (!node)
        return {1, 0, 0, 1, 0, 0};
    cairo_matrix_t matrix = placementOf(node.parent());
    std::istringstream list(node.attribute("transform").value());
    for (std::string name, numbers;
         std::getline(list >> std::ws, name, '(') && std::getline(list, numbers, ')');)
        applyTransform(matrix, name, numbersIn(numbers));
    return matrix;
}

Figure::Bone boneOf(pugi::xml_node group, const std::string& inheritedParent) {
    auto pivot = numbersIn(group.attribute("data-pivot").value());
    pivot.resize(2);
    // The pivot is written in the group's own coordinates, inside its transform. A group without
    // one turns about its own origin.
    const cairo_matrix_t placement = placementOf(group);
    cairo_matrix_transform_point(&placement, &pivot[0], &pivot[1]);
    return {group.attribute("data-parent").as_string(inheritedParent.c_str()), pivot[0], pivot[1],
            group.attribute("data-hidden").as_bool()};
}

/// Removes from under `node` whatever is not on the way to the kept group or that group's own drawing.
void isolate(pugi::xml_node node, pugi::xml_node kept, bool isInside = false) {
    for (auto child = node.first_child(); child;) {
        // Taken now, because the child may be gone by the end of the step.
        const auto next = child.next_sibling();
        const bool leadsThere = child == kept || child.find_node([&](auto each) { return each == kept; });
        // Inside the kept group a nested bone is dropped, since it gets a painting of its own.
        // Outside it only `defs` stay, for the shapes that refer to them.
        if (leadsThere || (isInside && !child.attribute("data-bone")))
            isolate(child, kept, isInside || child == kept);
        else if (child.name() != std::string_view("defs"))
            node.remove_child(child);
        child = next;
    }
}

pugi::xpath_node_set boneGroups(const pugi::xml_document& drawing) {
    auto groups = drawing.select_nodes("//*[@data-bone]");
    // In document order an index means the same group in the drawing and in the copy that
    // paintGroup() cuts down. It also puts the cut-outs back to front.
    groups.sort();
    return groups;
}

Canvas paintGroup(const pugi::xml_document& drawing, std::size_t index) {
    pugi::xml_document alone;
    alone.reset(drawing);
    isolate(alone.document_element(), boneGroups(alone)[index].node());
    return paint(alone, density);
}

/// Lays the cells out in shelves, tallest first, and paints the sheet.
Canvas pack(std::vector<Figure::Cutout>& cutouts, const std::vector<Canvas>& paintings) {
    // Indexes are sorted rather than the cut-outs, whose own order is the drawing order and must
    // match that of the paintings.
    std::vector<std::size_t> order(cutouts.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return cutouts[i].cell.height; });
    int area = 0, width = 1;
    for (const auto& cutout : cutouts) {
        area += cutout.cell.width * cutout.cell.height;
        width = std::max(width, cutout.cell.width);
    }
    // Four cells of 100 by 100 give a width of about 230, and so two shelves of two. No cell is
    // wider than the sheet.
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.15));

    int x = 0, y = 0, height = 1;
    for (const std::size_t i : order) {
        Box& cell = cutouts[i].cell;
        if (x + cell.width > width)
            x = 0, y = height;
        cell.left = x, cell.top = y;
        x += cell.width;
        height = std::max(height, y + cell.height);
    }
    Canvas sheet(width, height);
    for (const std::size_t i : order) {
        const Box& cell = cutouts[i].cell;
        sheet.paste(paintings[i], {0, 0, cell.width, cell.height}, cell.left, cell.top);
    }
    return sheet;
}

} // namespace

Figure::Figure(const pugi::xml_document& drawing, const Skeleton& skeleton) {
    const auto view = numbersIn(drawing.document_element().attribute("viewBox").value());
    // Drawing units to a painted pixel: 1 / 1.5 when the viewBox is as wide as `width`.
    const double pixel = view.at(2) / drawing.document_element().attribute("width").as_double() / density;
    const auto groups = boneGroups(drawing);
    std::vector<Canvas> paintings;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto group = groups[i].node();
        const std::string name = group.attribute("data-bone").value();
        const auto holder = group.select_node("ancestor::*[@data-bone][1]").node().attribute("data-bone");
        // The first group of a bone sets its pivot; later ones only add cut-outs. The parent is
        // `data-parent`, else the skeleton's, else the enclosing bone, else "root".
        bones.try_emplace(
            name, boneOf(group, skeleton.contains(name) ? skeleton.at(name) : holder.as_string("root")));

        const Canvas whole = paintGroup(drawing, i);
        const Box box = whole.paintedBox();
        // A group that paints nothing still makes a bone, but adds neither a cut-out nor a
        // painting, so that the two lists stay in step.
        if (box.width == 0)
            continue;
        const Box cell{0, 0, box.width + 2 * margin, box.height + 2 * margin};
        paintings.emplace_back(cell.width, cell.height).paste(whole, box, margin, margin);
        // The cell begins a margin before the box. At 2/3 of a unit a pixel and a view from 0, a
        // box at 31 gives (31 - 1) * 2/3 = 20.
        const cairo_matrix_t rest{
            pixel, 0, 0, pixel, view[0] + (box.left - margin) * pixel, view[1] + (box.top - margin) * pixel};
        cutouts.push_back({name, cell, rest, group.attribute("data-glow").as_bool()});
    }
    for (const auto& [name, parent] : skeleton)
        bones.try_emplace(name, Bone{parent});
    // Makes the root if nothing has named it, and clears any parent it was given, so that every
    // chain can end here.
    bones["root"].parent.clear();
    sheetPng = pack(cutouts, paintings).png();
}

} // namespace art
