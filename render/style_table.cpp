#include "render/style_table.h"

#include "render/poly_renderable.h"
#include "render/shown_meshes.h"

namespace {

using R = PolyRenderable;

constexpr StyleRow rows[styleCount] = {
    {Style::Uniform, "uniform", "uniform", &R::drawU, addUniformMesh},
    {Style::Dual, "dual", "dual", &R::drawD, addDualMesh},
    {Style::Morph, "morph", "morph", &R::drawUD, addMorphMesh},
    {Style::Truncation, "truncation", "trunc", &R::drawUT, addTruncationMesh},
    {Style::Net, "net", "net", &R::drawUN, addNetMesh},
};

constexpr bool inEnumOrder() {
    for (int i = 0; i < styleCount; ++i)
        if (rows[i].style != styleAt(i)) return false;
    return true;
}
static_assert(inEnumOrder(), "row i of the style table is style i");

}  // namespace

const StyleRow& styleRow(Style style) { return rows[indexOf(style)]; }

std::vector<std::string> styleWords() {
    std::vector<std::string> words;
    for (const StyleRow& row : rows) words.push_back(row.word);
    return words;
}
