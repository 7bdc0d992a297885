#include "catalogue_rows.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    return cells;
}

std::vector<CatalogueRow> loadRows() {
    std::vector<CatalogueRow> rows;
    std::ifstream in(ZV_FIXTURE_DIR "/catalogue.tsv");
    std::string line;
    std::getline(in, line);  // column names
    while (std::getline(in, line)) {
        const std::vector<std::string> c = splitTabs(line);
        if (c.size() != 11) return {};
        CatalogueRow r;
        r.number = std::stoi(c[0]);
        r.name = c[1];
        r.symbol = c[2];
        r.configuration = c[3];
        r.vertices = std::stoi(c[4]);
        r.edges = std::stoi(c[5]);
        r.faces = std::stoi(c[6]);
        r.degree = std::stoi(c[7]);
        r.facesByType = c[8];
        r.throughCentre = std::stoi(c[9]);
        r.dualKind = std::stoi(c[10]);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

const std::vector<CatalogueRow>& catalogueRows() {
    static const std::vector<CatalogueRow> rows = loadRows();
    return rows;
}

std::pair<int, int> parseRatio(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return {std::stoi(text), 1};
    return {std::stoi(text.substr(0, slash)), std::stoi(text.substr(slash + 1))};
}

std::vector<std::pair<int, int>> symbolNumbers(const std::string& symbol, int& code) {
    std::vector<std::pair<int, int>> numbers;
    std::istringstream in(symbol);
    std::string token;
    int bar = -1;
    while (in >> token) {
        if (token == "|")
            bar = static_cast<int>(numbers.size());
        else
            numbers.push_back(parseRatio(token));
    }
    code = numbers.size() == 4 ? 9 : bar == 0 ? 4 : bar;
    return numbers;
}
