#pragma once
// Coordinates out of the model's lists, for the mesh builders.
#include <vector>

#include "model/items.h"
#include "model/vector3.h"

// A new list item holding one point.
inline DoubleItems* newCoord(int id, const Vector3& v) {
    DoubleItems* item = new DoubleItems(3, id);
    *asVector3(item->data) = v;
    return item;
}

inline const Vector3& listPoint(const DoubleList* list, int i) { return *asVector3(list->getListItemsPtr(i)); }

// The points of a list at the given indices, in order.
inline std::vector<Vector3> listPoints(const DoubleList* list, const int* indices, int count) {
    std::vector<Vector3> out;
    for (int j = 0; j < count; ++j) out.push_back(listPoint(list, indices[j]));
    return out;
}
