#pragma once

#include <string>
#include <utility>
#include <vector>

// One row of the catalogue table (fixtures/catalogue.tsv).
struct CatalogueRow {
    int number = 0;
    std::string name;
    std::string symbol;         // "3/2 4 | 4"
    std::string configuration;  // "3/2.8.4.8"
    int vertices = 0, edges = 0, faces = 0, degree = 0;
    std::string facesByType;  // "8x{3} 6x{4} 6x{8}"
    int throughCentre = 0;
    int dualKind = 0;
};

// The rows in table order; an empty list when the table cannot be read.
const std::vector<CatalogueRow>& catalogueRows();

// "5/2" -> (5, 2), "4" -> (4, 1).
std::pair<int, int> parseRatio(const std::string& text);

// The symbol's numbers as (n, d) pairs and the code of its bar position: 1 "p | q r",
// 2 "p q | r", 3 "p q r |", 4 "| p q r", 9 "| p q r s".
std::vector<std::pair<int, int>> symbolNumbers(const std::string& symbol, int& code);
