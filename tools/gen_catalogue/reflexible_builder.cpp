#include "tools/gen_catalogue/builders.h"

#include "tools/gen_catalogue/face_orbit.h"
#include "tools/gen_catalogue/schwarz_triangle.h"
#include "tools/gen_catalogue/symmetry_group.h"

namespace {

// Where the bar puts the generating point: on the mirrors opposite the numbers after the bar,
// at equal distance from the others, inside the triangle.
Vec3 generatingPoint(const SchwarzTriangle& t, int code) {
    switch (code) {
        case 1:
            return t.corner[0];
        case 2:
            return t.pointWithMirrorDistances(1, 1, 0);
        default:
            return t.pointWithMirrorDistances(1, 1, 1);
    }
}

}  // namespace

RawPolyhedron buildReflexible(const WythoffSymbol& symbol) {
    const SchwarzTriangle t = makeSchwarzTriangle(symbol.numbers[0], symbol.numbers[1], symbol.numbers[2]);
    const Vec3 x = generatingPoint(t, symbol.code);
    std::vector<std::vector<Vec3>> baseFaces;
    for (int i = 0; i < 3; ++i) {
        // The face round corner i: its two mirrors are those opposite the other two corners.
        std::vector<Vec3> walk = mirrorWalk(x, t.mirror[(i + 1) % 3], t.mirror[(i + 2) % 3]);
        if (!walk.empty()) baseFaces.push_back(walk);
    }
    const std::vector<Mat3> group = closeGroup({t.mirror[0], t.mirror[1], t.mirror[2]});
    return orbitPolyhedron(group, x, baseFaces);
}
