// What the truncation style emits: the model's faces at amount 0, cuts at the edge midpoints at
// amount 1, every triangle lit by its own normal, the colours of cut and new faces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capture.h"
#include "render/poly_renderable.h"
#include "render/style_points.h"
#include "test_models.h"

namespace {

Vector3 midpoint(const UniformPoly* m, int a, int b) {
    Vector3 mid;
    interpolate_vec(&pointAt(m->vertCoordsList, a), &pointAt(m->vertCoordsList, b), 0.5, &mid);
    return mid;
}

PolyRenderable truncationOf(UniformPoly* m, double amount) {
    PolyRenderable r = nothingDrawn(m);
    r.drawFacesUT = true;  // not consulted: the style always draws its faces
    r.truncAmount = amount;
    return r;
}

Capture drawn(PolyRenderable& r, double s) {
    return capture([&] { r.drawUT(s); });
}

int triangleCount(const UniformPoly* m) { return 3 * m->numVerts * m->vertDegree; }

// Each cut face's 2n triangles run round its corners: at amount 0 from the centre to the face's
// corners (every other triangle degenerate), at amount 1 to the midpoints of its sides. Each new
// face collapses to its vertex at 0 and joins the midpoints of the vertex's edges at 1.
TEST(TruncationStyle, CutsAtTheVerticesAtZeroAndAtTheMidpointsAtOne) {
    const double s = 0.5;
    for (const char* name : {"cube.txt", "small_stellated_dodecahedron.txt"}) {
        UniformPoly* m = fixtureModel(name);
        for (double amount : {0.0, 1.0}) {
            PolyRenderable r = truncationOf(m, amount);
            resetDrawingState();
            Capture c = drawn(r, s);
            ASSERT_EQ(c.polygons.size(), static_cast<size_t>(triangleCount(m)));
            int j = 0;
            for (int f = 0; f < m->numFaces; ++f) {
                const int* b = m->faceVertsList->getListItemsPtr(f);
                int n = m->faceVertsList->countAt(f);
                for (int c2 = 0; c2 < 2 * n; ++c2, ++j) {
                    std::string what = std::string(name) + " amount " + std::to_string(amount) + " face " +
                                       std::to_string(f) + " triangle " + std::to_string(c2);
                    int p = c2 / 2, prev = b[(p + n - 1) % n], here = b[p], next = b[(p + 1) % n];
                    const CapturedPolygon& tri = c.polygons[j];
                    Vector3 want[2];
                    if (amount == 0) {
                        want[0] = pointAt(m->vertCoordsList, here);
                        want[1] = pointAt(m->vertCoordsList, c2 % 2 ? next : here);
                    } else {
                        want[0] = c2 % 2 ? midpoint(m, here, next) : midpoint(m, prev, here);
                        want[1] = midpoint(m, here, next);
                    }
                    EXPECT_LT(distanceOf(tri.v[0].p, scaled(s, pointAt(m->faceCoordsList, f))), 1e-5) << what;
                    EXPECT_LT(distanceOf(tri.v[1].p, scaled(s, want[0])), 1e-5) << what;
                    EXPECT_LT(distanceOf(tri.v[2].p, scaled(s, want[1])), 1e-5) << what;
                }
            }
            for (int i = 0; i < m->numVerts; ++i) {
                const int* nb = m->vertVertsList->getListItemsPtr(i);
                for (int c2 = 0; c2 < m->vertDegree; ++c2, ++j) {
                    const CapturedPolygon& tri = c.polygons[j];
                    int next = nb[(c2 + 1) % m->vertDegree];
                    Vector3 want = amount == 0 ? pointAt(m->vertCoordsList, i) : midpoint(m, i, nb[c2]);
                    EXPECT_LT(distanceOf(tri.v[1].p, scaled(s, want)), 1e-5) << name << " vertex face " << i;
                    want = amount == 0 ? pointAt(m->vertCoordsList, i) : midpoint(m, i, next);
                    EXPECT_LT(distanceOf(tri.v[2].p, scaled(s, want)), 1e-5) << name << " vertex face " << i;
                    if (amount == 0) {
                        EXPECT_LT(distanceOf(tri.v[0].p, scaled(s, pointAt(m->vertCoordsList, i))), 1e-5);
                    }
                }
            }
        }
    }
}

// Lit in white from one side and then the other, every triangle shows the cosine between the
// light and its own geometric normal: the normals stay paired with their triangles, also when
// hidden shapes leave out the triangles of their cut faces (but never the new faces).
TEST(TruncationStyle, EveryTriangleCarriesItsOwnNormal) {
    UniformPoly* m = fixtureModel("rhombicuboctahedron.txt");
    int squares = 0;
    for (int f = 0; f < m->numFaces; ++f) squares += m->faceTypesList->getListItemsPtr(f)[0].n == 4;
    for (int hidden : {-1, 1, 0}) {  // none, the squares, the triangles
        PolyRenderable r = truncationOf(m, 0.6);
        r.modesUT.faceMode = 3;
        if (hidden >= 0) r.typeVisible[hidden] = false;
        int left = triangleCount(m) - (hidden == 1 ? 8 * squares : hidden == 0 ? 6 * (m->numFaces - squares) : 0);
        for (double side : {1.0, -1.0}) {
            Vector3 light = {0.3 * side, 0.5 * side, 0.8124 * side};
            normalise_vec(&light);
            resetDrawingState(light);
            Capture c = drawn(r, 0.5);
            ASSERT_EQ(c.polygons.size(), static_cast<size_t>(left)) << "hidden shape " << hidden;
            for (size_t j = 0; j < c.polygons.size(); ++j) {
                const CapturedPolygon& tri = c.polygons[j];
                Vector3 a, b, n;
                sub_vec(&tri.v[1].p, &tri.v[0].p, &a);
                sub_vec(&tri.v[2].p, &tri.v[0].p, &b);
                cross_vec(&a, &b, &n);
                normalise_vec(&n);
                double lit = std::fmax(0.0, dot_vec(&n, &light));
                for (const CapturedVertex& v : tri.v) EXPECT_NEAR(v.rgba[0], lit, 1e-3) << "triangle " << j;
            }
        }
    }
}

// Cut faces colour by shape or face number; new faces by their number of sides (mode 0: entry
// vertDegree of the per-face table, shared by all) or by face number.
TEST(TruncationStyle, CutAndNewFacesFollowTheColourModes) {
    UniformPoly* m = fixtureModel("cube.txt");
    const int modes[][3] = {{0, 1, 1}, {1, 0, 1}, {2, 3, 1}, {0, 0, 0}};
    for (const auto& k : modes) {
        PolyRenderable r = truncationOf(m, 0.5);
        r.modesUT.faceMode = k[0];
        r.modesUT.faceMode2 = k[1];
        r.modesUT.shade = k[2];
        int j = 0;
        for (int f = 0; f < m->numFaces + m->numVerts; ++f) {
            int count = m->truFaceVertsList->countAt(f);
            bool cut = f < m->numFaces;
            int shape = cut ? m->faceTypesList->getListItemsPtr(f)[0].shapeIndex : 0;
            const float* firsts[4] = {cut ? r.typeColour[shape] : r.faceColour[m->vertDegree], r.faceColour[f], blackMaterial, whiteMaterial};
            const float* seconds[4] = {cut ? r.typeColour2[shape] : r.faceColour2[m->vertDegree], r.faceColour2[f], blackMaterial, whiteMaterial};
            for (int c2 = 0; c2 < count; ++c2, ++j) {
                resetDrawingState(pointAt(m->truFaceNormsList, j));
                Capture c = drawn(r, 0.5);
                const CapturedPolygon& tri = c.polygons[j];
                const float* rim = k[2] ? seconds[k[1]] : firsts[k[0]];
                EXPECT_TRUE(sameColour(tri.v[0].rgba, firsts[k[0]])) << "face " << f << " modes " << k[0] << k[1];
                EXPECT_TRUE(sameColour(tri.v[1].rgba, rim)) << "face " << f << " modes " << k[0] << k[1];
                EXPECT_TRUE(sameColour(tri.v[2].rgba, rim)) << "face " << f << " modes " << k[0] << k[1];
            }
        }
    }
    EXPECT_EQ(glErrorCount(), 0);
}

}  // namespace
