#include "catalogue_model.h"

namespace {

// The pole of a face's plane with respect to the unit sphere: the dual vertex, up to a scale
// that is the same for all faces.
Point pole(const DataFile& file, const DataFace& face) {
    Point c = faceCentre(file, face);
    const double q = dot(c, c);
    for (double& x : c) x /= q;
    return c;
}

// Which side of the directed line a -> b the point p lies on, seen along the axis.
double side(const Point& axis, const Point& a, const Point& b, const Point& p) {
    return dot(cross(minus(b, a), minus(p, a)), axis);
}

bool segmentsCross(const Point& axis, const Point& a, const Point& b, const Point& c, const Point& d) {
    return side(axis, a, b, c) * side(axis, a, b, d) < 0 && side(axis, c, d, a) * side(axis, c, d, b) < 0;
}

// The dual face of a vertex is the polygon of the poles of its faces, in the order round the
// vertex. The models of dual kind 2 are exactly those whose dual faces are crossed
// quadrilaterals (two opposite sides cross); the loader finds that crossing. Models with faces
// through the centre have dual vertices at infinity and are left out.
TEST(CatalogueDual, KindTwoModelsAreThoseWithCrossedQuadrilateralDualFaces) {
    int kindTwo = 0;
    forEachModel([&kindTwo](const DataFile& file, const CatalogueRow& row) {
        if (row.dualKind == 2) ++kindTwo;
        if (file.degree != 4 || row.throughCentre > 0) {
            EXPECT_NE(row.dualKind, 2);
            return;
        }
        for (int v = 0; v < file.vertexCount; ++v) {
            Point d[4];
            for (int j = 0; j < 4; ++j) d[j] = pole(file, file.faces[file.vertexFaces[v][j]]);
            const Point& axis = file.vertices[v];
            const bool crossed =
                segmentsCross(axis, d[0], d[1], d[2], d[3]) || segmentsCross(axis, d[1], d[2], d[3], d[0]);
            ASSERT_EQ(crossed, row.dualKind == 2) << "vertex " << v;
        }
    });
    EXPECT_EQ(kindTwo, 7);
}

}  // namespace
