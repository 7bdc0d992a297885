#include "render/style_table.h"

#include <iterator>

// Defined by the styles' drawing files, render/draw_<style>.cpp.
extern const StyleDrawing uniformDrawing, dualDrawing, morphDrawing, truncationDrawing, netDrawing;

namespace {

constexpr StyleRow rows[] = {
    {Style::Uniform, "uniform", "uniform", uniformDrawing},
    {Style::Dual, "dual", "dual", dualDrawing},
    {Style::Morph, "morph", "morph", morphDrawing},
    {Style::Truncation, "truncation", "trunc", truncationDrawing},
    {Style::Net, "net", "net", netDrawing},
};
static_assert(std::size(rows) == styleCount, "a row for every style");

constexpr bool inEnumOrder() {
    for (int i = 0; i < styleCount; ++i)
        if (rows[i].style != styleAt(i)) return false;
    return true;
}
static_assert(inEnumOrder(), "row i of the style table is style i");

}  // namespace

const StyleRow& styleRow(Style style) { return rows[indexOf(style)]; }

void drawStyle(Style style, PolyRenderable& r, double size) { styleRow(style).drawing.draw(r, size); }

std::vector<std::string> styleTableWords() {
    std::vector<std::string> words;
    for (const StyleRow& row : rows) words.push_back(row.word);
    return words;
}
