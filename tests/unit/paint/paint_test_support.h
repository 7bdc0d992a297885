#pragma once
// Shared pieces of the painting tests: the catalogue, and small hand-made edge graphs for the
// walks' corner cases.
#include <vector>

#include "model/items.h"
#include "model/poly_catalogue.h"
#include "scenes/paint/paint_model.h"

inline PolyCatalogue* paintCatalogue() {
    static PolyCatalogue* loaded = new PolyCatalogue(109, ZV_DATA_DIR "/uniforms");
    return loaded;
}

constexpr int cubeIndex = 5;  // the model every painting scene starts with

template <typename T>
ItemsList<T>* makeList(const char* name, const std::vector<std::vector<T>>& slots) {
    auto* list = new ItemsList<T>(name, static_cast<int>(slots.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        auto* items = new Items<T>(static_cast<int>(slots[i].size()), static_cast<int>(i));
        for (size_t j = 0; j < slots[i].size(); ++j) items->setItems(static_cast<int>(j), slots[i][j]);
        list->setList(static_cast<int>(i), items);
    }
    return list;
}

// Three vertices in a row, 0 - 1 - 2, joined by edge 0 = (0, 1) and edge 1 = (1, 2). Every
// vertex lists two neighbours, so the two ends list their only neighbour twice: there the only
// way on is back. No faces.
inline PaintModel pathModel() {
    PaintModel m;
    m.vertCoordsList = makeList<double>("vertCoordsList", {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.vertVertsList = makeList<int>("vertVertsList", {{1, 1}, {0, 2}, {1, 1}});
    m.edgeVertsList = makeList<int>("edgeVertsList", {{0, 1}, {1, 2}});
    m.vertEdgesList = makeList<int>("vertEdgesList", {{0, 0}, {0, 1}, {1, 1}});
    m.numEdges = 2;
    m.numFaces = 0;
    m.vertDegree = 2;
    m.edgeLength = 1.41421356;
    return m;
}

inline bool inSlot(const IntList* list, int slot, int count, int value) {
    const int* entries = list->getListItemsPtr(slot);
    for (int i = 0; i < count; ++i)
        if (entries[i] == value) return true;
    return false;
}
