// Visible outline of every face in angular order round its centre: the vertices of a convex
// face, or outer vertices alternating with the crossing points of a star face's edges.
#include <vector>

#include "model/uniform_poly.h"
#include "model/vector3.h"

void UniformPoly::genStarFans(const StarOrderTable* starOrders) {
    sfanVertsList = new IntList("sfanVertsList", numFaces);
    std::vector<Vector3> crossings;
    crossings.reserve(static_cast<size_t>(numFaces) * (MAX_POLY + 1));
    for (int i = 0; i < numFaces; ++i) {
        const Rational& type = faceTypesList->getListItemsPtr(i)[0];
        const int n = type.n;
        const int d = type.d;
        const int* fv = faceVertsList->getListItemsPtr(i);
        const int* order = starOrders->order(n, d);  // the reader admits only 3 <= n <= 10, 0 < d < n
        int P[MAX_POLY];
        for (int a = 0; a < n; ++a) P[a] = fv[order[a]];
        int m = type.isConvex ? 1 : 2;
        IntItems* outline = new IntItems(n * m, i);
        for (int a = 0; a < n; ++a) outline->setItems(a * m, P[a]);
        if (!type.isConvex) {
            for (int a = 0; a < n; ++a) {
                auto at = [&](int k) { return asVector3(vertCoordsList->getListItemsPtr(P[((k % n) + n) % n])); };
                Vector3 X;
                if (!type.isRetro) {
                    intersect_new_vert(at(a), at(a + d), at(a + 1), at(a + 1 - d), &X);
                } else {
                    intersect_new_vert(at(a), at(a - d), at(a + 1), at(a + 1 + d), &X);
                }
                outline->setItems(2 * a + 1, numVerts + static_cast<int>(crossings.size()));
                crossings.push_back(X);
            }
        }
        sfanVertsList->setList(i, outline);
    }
    int total = numVerts + static_cast<int>(crossings.size());
    sfanCoordsList = new DoubleList("sfanCoordsList", total);
    for (int v = 0; v < numVerts; ++v) sfanCoordsList->setList(v, vertCoordsList->getList(v));
    for (int c = numVerts; c < total; ++c) {
        DoubleItems* item = new DoubleItems(3, c);
        *asVector3(item->data) = crossings[c - numVerts];
        sfanCoordsList->setList(c, item);
    }
}
