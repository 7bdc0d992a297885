#include "model/fill_fans.h"

#include "model/list_points.h"
#include "model/uniform_poly.h"

FaceFanRim faceFanRim(const UniformPoly& poly, int face) {
    const Rational& type = poly.faceTypesList->getListItemsPtr(face)[0];
    return {poly.sfanVertsList->getListItemsPtr(face), type.isConvex ? type.n : 2 * type.n};
}

const int* crossedDualCorners(const UniformPoly& poly, int vertex) {
    static const int minusOrder[4] = {0, 1, 3, 2};
    static const int plusOrder[4] = {3, 0, 2, 1};
    return poly.dfainCoordsList->getList(vertex)->id == -1 ? minusOrder : plusOrder;
}

Vector3 truncationHub(const UniformPoly& poly, int face) {
    if (face < poly.numFaces) return listPoint(poly.faceCoordsList, face);
    const int* points = poly.truFaceVertsList->getListItemsPtr(face);
    const int m = poly.truFaceVertsList->countAt(face);
    Vector3 sum = {0, 0, 0};
    for (int c = 0; c < m; ++c) add_to_vec(&listPoint(poly.truVCoordsList, points[c]), &sum);
    scale_vec_in_place(1.0 / m, &sum);
    return sum;
}
