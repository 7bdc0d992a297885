#pragma once

#include <string>
#include <vector>

// One row of the catalogue: what the generator needs to build and label a model.
struct CatalogueEntry {
    int number;
    std::string name;
    std::string symbol;         // Wythoff symbol, e.g. "3/2 4 | 4" or "| 2 3 4"
    std::string configuration;  // vertex configuration, e.g. "3/2.8.4.8"
};

const std::vector<CatalogueEntry>& catalogueTable();
