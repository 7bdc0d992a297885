#include "tools/gen_catalogue/builders.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/gen_catalogue/face_orbit.h"
#include "tools/gen_catalogue/point_set.h"
#include "tools/gen_catalogue/schwarz_triangle.h"
#include "tools/gen_catalogue/symmetry_group.h"

// The great dirhombicosidodecahedron has eight faces at a vertex: two triangles, two pentagrams
// and four squares through the centre. Every square is inscribed in a great circle, so on the
// unit sphere every edge is sqrt(2) long and joins two perpendicular vertices. A triangle of
// that edge round a three-fold direction a holds the vertices x with x.a = 1/sqrt(3); a
// pentagram round a five-fold direction b those with x.b = 5^(-1/4). The generating point lies
// on both circles for a pair a, b at 79.19 degrees (a.b = 0.1876); its orbit under the
// rotations gives the 60 vertices, the circles give the triangles and pentagrams, and every
// triangle or pentagram side x y gives the square x, y, -x, -y.

namespace {

const Real kSame = 1e-9;

std::vector<Vec3> axisDirections(const std::vector<Mat3>& group, Vec3 axis) {
    PointSet directions;
    for (const Mat3& g : group) directions.indexOf(g * axis);
    return directions.points();
}

// The first point x of the unit sphere with x.a = ca and x.b = cb (on the side of a x b).
Vec3 circleCrossing(Vec3 a, Vec3 b, Real ca, Real cb) {
    const Real ab = dot(a, b);
    const Real alpha = (ca - cb * ab) / (1 - ab * ab), beta = (cb - ca * ab) / (1 - ab * ab);
    const Vec3 base = alpha * a + beta * b;
    return base + std::sqrt(1 - dot(base, base)) * normalised(cross(a, b));
}

class FaceCollector {
public:
    explicit FaceCollector(const PointSet& points) : points_(points) {}

    void add(const std::vector<Vec3>& corners) {
        std::vector<int> walk;
        for (Vec3 c : corners) {
            const int i = points_.find(c);
            if (i < 0) throw std::runtime_error("face corner off the vertex orbit");
            walk.push_back(i);
        }
        std::vector<int> key = walk;
        std::sort(key.begin(), key.end());
        if (seen_.emplace(key, faces.size()).second) faces.push_back(walk);
    }

    // The regular polygons round every direction, walked by the given turn, through the vertices
    // at the given height above the centre along it.
    void addRound(const std::vector<Vec3>& directions, Real height, Real turn) {
        for (const Vec3& a : directions)
            for (const Vec3& v : points_.points())
                if (std::fabs(dot(v, a) - height) < kSame) add(rotationWalk(v, rotation(a, turn)));
    }

    std::vector<std::vector<int>> faces;

private:
    const PointSet& points_;
    std::map<std::vector<int>, size_t> seen_;
};

}  // namespace

RawPolyhedron buildDirhombicosidodecahedron() {
    const Real pi = std::acos(-1.0L);
    const SchwarzTriangle t = makeSchwarzTriangle({2, 1}, {3, 1}, {5, 1});
    const std::vector<Mat3> full = closeGroup({t.mirror[0], t.mirror[1], t.mirror[2]});
    const std::vector<Mat3> turns = closeGroup({t.cornerRotation(0), t.cornerRotation(1), t.cornerRotation(2)});
    const std::vector<Vec3> threeFold = axisDirections(full, t.corner[1]);
    const std::vector<Vec3> fiveFold = axisDirections(full, t.corner[2]);
    const Real c3 = 1 / std::sqrt(3.0L), c5 = std::pow(5.0L, -0.25L);

    const Vec3 a = threeFold[0];
    const auto b = std::find_if(fiveFold.begin(), fiveFold.end(), [&](Vec3 d) {
        const Real cosine = dot(a, d);
        return cosine > 0.1 && cosine < 0.5;
    });
    const Vec3 x = circleCrossing(a, *b, c3, c5);

    PointSet points;
    for (const Mat3& g : turns) points.indexOf(g * x);
    FaceCollector collector(points);
    collector.addRound(threeFold, c3, 2 * pi / 3);
    collector.addRound(fiveFold, c5, 4 * pi / 5);
    const std::vector<std::vector<int>> stars = collector.faces;
    const std::vector<Vec3>& v = points.points();
    for (const std::vector<int>& w : stars)
        for (size_t j = 0; j < w.size(); ++j) {
            const Vec3 p = v[w[j]], q = v[w[(j + 1) % w.size()]];
            collector.add({p, q, -p, -q});
        }
    return {v, collector.faces};
}
