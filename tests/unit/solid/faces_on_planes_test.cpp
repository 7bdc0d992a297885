// facesOnPlanes and the solid of faces that are flat only within the tolerance: the corners moved
// onto the planes of their faces, and the solid that of the flat model, never an empty one.
#include <cmath>
#include <string>

#include "model/solid/faces_on_planes.h"
#include "model/solid/solid_surface.h"
#include "solid_fixtures.h"

namespace {

// Every corner of `faces` with position `was` moved by `by`, in each face through it.
std::vector<SolidFace> withCornerMoved(std::vector<SolidFace> faces, const Vector3& was, const Vector3& by) {
    for (SolidFace& face : faces)
        for (Vector3& p : face.outline)
            if (vec_dist(&p, &was) == 0) add_to_vec(&by, &p);
    return faces;
}

// A house of width 2 (a square with a roof to its ridge at height 3), 4 deep: 20 in volume.
std::vector<SolidFace> houseFaces() { return prismFaces({{0, 0}, {2, 0}, {2, 2}, {1, 3}, {0, 2}}, 0, 4); }

// How far the corners of a face lie from the plane through its first three.
double offPlane(const SolidFace& face) {
    Vector3 u, v, n;
    sub_vec(&face.outline[1], &face.outline[0], &u);
    sub_vec(&face.outline[2], &face.outline[0], &v);
    cross_vec(&u, &v, &n);
    normalise_vec(&n);
    double off = 0;
    for (const Vector3& p : face.outline) {
        Vector3 d;
        sub_vec(&p, &face.outline[0], &d);
        off = std::fmax(off, std::fabs(dot_vec(&d, &n)));
    }
    return off;
}

struct FlatCase {
    std::string name;
    std::vector<SolidFace> faces;
    double volume;  // of the flat model
};

}  // namespace

TEST(FacesOnPlanes, CornersComeOntoThePlanesOfTheirFaces) {
    const std::vector<SolidFace> cube = boxFaces({-1, -1, -1}, {1, 1, 1});
    const std::vector<SolidFace> moved = withCornerMoved(cube, {1, 1, 1}, {3e-6, -2e-6, 1e-6});
    ASSERT_GT(offPlane(moved[0]), 5e-7);
    const std::vector<SolidFace> onPlanes = facesOnPlanes(moved, Tolerances(facesReach(moved)));
    ASSERT_EQ(onPlanes.size(), moved.size());
    for (size_t f = 0; f < onPlanes.size(); ++f) {
        SCOPED_TRACE("face " + std::to_string(f));
        EXPECT_LT(offPlane(onPlanes[f]), 1e-14);
        EXPECT_EQ(onPlanes[f].kind, moved[f].kind);
        for (size_t k = 0; k < onPlanes[f].outline.size(); ++k)
            EXPECT_LT(vec_dist(&onPlanes[f].outline[k], &moved[f].outline[k]), 1e-5);
    }
    // Faces already flat are left as they are.
    const std::vector<SolidFace> same = facesOnPlanes(cube, Tolerances(facesReach(cube)));
    for (size_t f = 0; f < cube.size(); ++f)
        for (size_t k = 0; k < cube[f].outline.size(); ++k)
            EXPECT_EQ(vec_dist(&same[f].outline[k], &cube[f].outline[k]), 0);
}

TEST(FacesOnPlanes, NearlyFlatFacesGiveTheSolidOfTheFlatModel) {
    // The unit cube whose top is two overlapping rectangles in one plane, one corner of the
    // second (and of the sides through it) raised by a millionth: the two planes part by that.
    std::vector<SolidFace> twoTops = boxFaces({0, 0, 0}, {1, 1, 1});
    twoTops[0] = faceOf({{0, 0, 1}, {0.7, 0, 1}, {0.7, 1, 1}, {0, 1, 1}});
    twoTops.push_back(faceOf({{0.3, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0.3, 1, 1}}));
    const FlatCase cases[] = {
        {"a cube with a corner moved by a millionth",
         withCornerMoved(boxFaces({-1, -1, -1}, {1, 1, 1}), {1, 1, 1}, {0, 0, 1e-6}), 8},
        {"a house with the ridge raised at one end by 1e-6", withCornerMoved(houseFaces(), {1, 3, 4}, {0, 1e-6, 0}),
         20},
        {"the same by 1e-9", withCornerMoved(houseFaces(), {1, 3, 4}, {0, 1e-9, 0}), 20},
        {"the same by 1e-12", withCornerMoved(houseFaces(), {1, 3, 4}, {0, 1e-12, 0}), 20},
        {"a cube whose top is two faces, one tilted by a millionth", withCornerMoved(twoTops, {1, 1, 1}, {0, 0, 1e-6}),
         1},
    };
    for (const FlatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SolidMesh mesh = buildSolid(c.faces);
        ASSERT_FALSE(mesh.triangles.empty());
        expectClosed(mesh);
        EXPECT_NEAR(meshVolume(mesh), c.volume, 1e-5 * c.volume);
    }
}
