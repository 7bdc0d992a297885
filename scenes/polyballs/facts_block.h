#pragma once
// The facts of the model on show, as lines of text under its name, drawn with the name's own
// font. The lines are made only while the block is shown and only when the model changes.
#include <string>
#include <vector>

#include "model/facts_table.h"
#include "widgets/menu.h"

class TextItem;

// The lines for model number: number and symbol, vertex configuration, symmetry group, faces by
// type, edges, vertices and Euler characteristic, density and orientability, the dual. A table
// that could not be read gives one line that says so.
std::vector<std::string> factsLines(const FactsTable& table, int number);

class FactsBlock {
public:
    // Reads the table at path; the lines take their place below the name item and its font.
    void build(const TextItem* nameItem, const std::string& path);
    // Fits the lines to model number when it is not the one they show.
    void showModel(int number);
    void layout();
    void draw();
    std::vector<std::string> shownLines() const;

    FactsTable table;

private:
    Menu menu;
    std::vector<TextItem*> items;
    int shownNumber = 0;
};
