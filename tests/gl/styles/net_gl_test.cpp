// What the net style emits: flat in the plane of face 0 at amount 1, at 0.34 of the size; the
// uniform faces at amount 0; half of every fold at 0.5; holes for hidden shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "capture.h"
#include "model/net_node.h"
#include "render/poly_renderable.h"
#include "render/style_points.h"
#include "test_models.h"

namespace {

const char* const netFixtures[] = {"tetrahedron.txt", "cube.txt", "rhombicuboctahedron.txt",
                                   "small_stellated_dodecahedron.txt", "tetrahemihexahedron.txt"};

PolyRenderable netOf(UniformPoly* m, double amount) {
    PolyRenderable r = nothingDrawn(m);
    r.drawFacesUN = true;  // not consulted: the style always draws its faces
    r.netAmount = amount;
    return r;
}

int fanTriangles(const UniformPoly* m, int f) {
    const Rational& type = m->faceTypesList->getListItemsPtr(f)[0];
    return type.isConvex ? type.n : 2 * type.n;
}

// The faces in the order the tree is walked (each node before its children, children in order),
// each with its parent face (-1 for the root) and the index of its first triangle.
struct WalkedFace {
    int face, parent, first;
    double foldAngle;
};

void walkOrder(const UniformPoly* m, const NetNode* node, int parent, std::vector<WalkedFace>* out, int* next) {
    out->push_back({node->face, parent, *next, node->foldAngle});
    *next += fanTriangles(m, node->face);
    for (int c = 0; c < node->numChildren; ++c) walkOrder(m, node->children[c], node->face, out, next);
}

std::vector<WalkedFace> walkOrder(const UniformPoly* m) {
    std::vector<WalkedFace> out;
    int next = 0;
    walkOrder(m, m->netRoot, -1, &out, &next);
    return out;
}

double totalArea(const Capture& c) {
    double sum = 0;
    for (const CapturedPolygon& tri : c.polygons) sum += triangleArea(tri);
    return sum;
}

// The unit normal of the plane of a face's fan: that of its largest triangle.
Vector3 planeNormal(const Capture& c, int first, int count) {
    int best = first;
    for (int t = first; t < first + count; ++t)
        if (triangleArea(c.polygons[t]) > triangleArea(c.polygons[best])) best = t;
    const CapturedPolygon& tri = c.polygons[best];
    Vector3 a, b, n;
    sub_vec(&tri.v[1].p, &tri.v[0].p, &a);
    sub_vec(&tri.v[2].p, &tri.v[0].p, &b);
    cross_vec(&a, &b, &n);
    normalise_vec(&n);
    return n;
}

// At amount 1 every corner lies in the plane of face 0, face 0 sits where it was at 0.34 of the
// size, and each face has kept its area (every face moved rigidly).
TEST(NetStyle, FlatInThePlaneOfFaceZeroAtAmountOne) {
    const double size = 0.1;
    for (const char* name : netFixtures) {
        UniformPoly* m = fixtureModel(name);
        PolyRenderable folded = netOf(m, 0), flat = netOf(m, 1);
        resetDrawingState();
        Capture closed = capture([&] { folded.drawUN(size); });
        Capture open = capture([&] { flat.drawUN(size); });
        ASSERT_EQ(open.polygons.size(), closed.polygons.size()) << name;
        const double s = 0.34 * size;
        Vector3 centre0;
        scale_vec(s, &pointAt(m->faceCoordsList, 0), &centre0);
        const Vector3& n0 = pointAt(m->faceNormsList, 0);
        for (const Vector3& p : cornersOf(open)) EXPECT_TRUE(inPlane(p, centre0, n0, 2e-6)) << name;
        EXPECT_LT(distanceOf(open.polygons[0].v[0].p, centre0), 3e-6) << name;
        for (int t = 0; t < fanTriangles(m, 0); ++t)
            for (int k = 0; k < 3; ++k) {
                Vector3 was;
                scale_vec(0.34, &closed.polygons[t].v[k].p, &was);
                EXPECT_LT(distanceOf(open.polygons[t].v[k].p, was), 3e-6) << name << " face 0";
            }
        EXPECT_NEAR(totalArea(open), 0.34 * 0.34 * totalArea(closed), 1e-4 * totalArea(open)) << name;
    }
}

// At amount 0 the net is the uniform style's faces (no explode, spin or unit sphere), in tree
// order, with the same colours.
TEST(NetStyle, ClosedNetIsTheUniformFaces) {
    for (const char* name : netFixtures) {
        UniformPoly* m = fixtureModel(name);
        PolyRenderable net = netOf(m, 0);
        PolyRenderable uniform = net;  // the same colour tables
        uniform.drawFacesU = true;
        net.modesUN.faceMode = uniform.modesU.faceMode = 1;
        net.modesUN.faceMode2 = uniform.modesU.faceMode2 = 0;
        net.modesUN.shade = uniform.modesU.shade = 1;
        resetDrawingState({0.6, 0, 0.8});
        Capture u = capture([&] { uniform.drawU(0.5); });
        Capture n = capture([&] { net.drawUN(0.5); });
        ASSERT_EQ(n.polygons.size(), u.polygons.size()) << name;
        std::vector<int> uniformFirst(m->numFaces + 1, 0);
        for (int f = 0; f < m->numFaces; ++f) uniformFirst[f + 1] = uniformFirst[f] + fanTriangles(m, f);
        for (const WalkedFace& w : walkOrder(m)) {
            for (int t = 0; t < fanTriangles(m, w.face); ++t) {
                const CapturedPolygon& a = u.polygons[uniformFirst[w.face] + t];
                const CapturedPolygon& b = n.polygons[w.first + t];
                for (int k = 0; k < 3; ++k) {
                    EXPECT_LT(distanceOf(a.v[k].p, b.v[k].p), 1e-6) << name << " face " << w.face;
                    EXPECT_TRUE(sameColour(a.v[k].rgba, b.v[k].rgba)) << name << " face " << w.face;
                }
            }
        }
    }
}

// At amount 0.5 every face stands at half its fold angle to its parent.
TEST(NetStyle, HalfwayEveryFaceTurnsHalfItsFold) {
    for (const char* name : netFixtures) {
        UniformPoly* m = fixtureModel(name);
        PolyRenderable r = netOf(m, 0.5);
        resetDrawingState();
        Capture c = capture([&] { r.drawUN(0.1); });
        std::vector<WalkedFace> order = walkOrder(m);
        std::vector<Vector3> normals(m->numFaces);
        for (const WalkedFace& w : order) normals[w.face] = planeNormal(c, w.first, fanTriangles(m, w.face));
        for (const WalkedFace& w : order) {
            if (w.parent < 0) continue;
            double cosine = std::fabs(dot_vec(&normals[w.face], &normals[w.parent]));
            EXPECT_NEAR(cosine, std::fabs(std::cos(w.foldAngle * 0.5 * M_PI / 180)), 1e-4)
                << name << " face " << w.face << " on " << w.parent;
        }
    }
}

// Hiding a shape leaves holes; the faces beyond a hidden face still unfold round it.
TEST(NetStyle, HiddenShapesLeaveHolesWithoutMovingTheRest) {
    UniformPoly* m = fixtureModel("rhombicuboctahedron.txt");
    PolyRenderable all = netOf(m, 0.7), some = netOf(m, 0.7);
    some.typeVisible[1] = false;  // the squares
    resetDrawingState();
    Capture full = capture([&] { all.drawUN(0.1); });
    Capture holed = capture([&] { some.drawUN(0.1); });
    size_t next = 0;
    int hiddenFaces = 0;
    for (const WalkedFace& w : walkOrder(m)) {
        if (m->faceTypesList->getListItemsPtr(w.face)[0].shapeIndex == 1) {
            ++hiddenFaces;
            continue;
        }
        for (int t = 0; t < fanTriangles(m, w.face); ++t, ++next) {
            ASSERT_LT(next, holed.polygons.size());
            for (int k = 0; k < 3; ++k)
                EXPECT_LT(distanceOf(full.polygons[w.first + t].v[k].p, holed.polygons[next].v[k].p), 1e-6);
        }
    }
    EXPECT_EQ(next, holed.polygons.size());
    EXPECT_GT(hiddenFaces, 0);
    EXPECT_EQ(glErrorCount(), 0);
}

}  // namespace
