#include "scenes/polyballs/facts_block.h"

#include <GL/gl.h>

#include "widgets/text_item.h"

namespace {

constexpr int lineCount = 7;
constexpr int lineStep = 18;  // from one line's bottom to the next one's

}  // namespace

std::vector<std::string> factsLines(const FactsTable& table, int number) {
    if (!table.problem.empty()) return {"Facts: " + table.problem};
    const FactsRow* row = table.find(number);
    if (!row) return {"Facts: none for model " + std::to_string(number)};
    const FactsRow& r = *row;
    return {
        "No. " + std::to_string(r.number) + " of " + std::to_string(table.rows.size()) + "   Wythoff " + r.symbol,
        "Vertex " + r.configuration,
        "Symmetry " + r.symmetry,
        "F " + std::to_string(r.faces) + ": " + r.facesByType,
        "E " + std::to_string(r.edges) + "  V " + std::to_string(r.vertices) + "  Euler " + std::to_string(r.euler),
        "Density " + r.density + "  Orientable " + (r.orientable ? "yes" : "no"),
        "Dual " + r.dual,
    };
}

void FactsBlock::build(const TextItem* nameItem, const std::string& path) {
    table = readFactsTable(path);
    for (int i = 0; i < lineCount; ++i) {
        TextItem* item = new TextItem(nameItem->x, nameItem->marginY + lineStep * (i + 1), "");
        item->anchorY = anchorFarEdge;
        item->hasPicture = nameItem->hasPicture;
        item->picture = nameItem->picture;
        item->glyphWidths = nameItem->glyphWidths;
        item->layout();
        menu.append(item);
        items.push_back(item);
    }
}

void FactsBlock::showModel(int number) {
    if (number == shownNumber) return;
    shownNumber = number;
    const std::vector<std::string> lines = factsLines(table, number);
    for (size_t i = 0; i < items.size(); ++i) items[i]->setText(i < lines.size() ? lines[i].c_str() : "");
}

void FactsBlock::layout() { menuLayout(&menu); }

void FactsBlock::draw() {
    glDisable(GL_TEXTURE_2D);
    glColor3f(1.0f, 1.0f, 1.0f);
    menuDraw(&menu);
}

std::vector<std::string> FactsBlock::shownLines() const {
    std::vector<std::string> lines;
    for (const TextItem* item : items)
        if (item->length) lines.emplace_back(item->text, item->length);
    return lines;
}
