#include "model/solid/faces_on_planes.h"

#include <algorithm>
#include <cmath>

#include "model/solid/point_weld.h"

namespace {

// Rounds of fitting and moving at most; each brings the corners nearer their planes by a share.
constexpr int rounds = 2000;
// A corner's pull towards where it was, against the planes' (whose normals are of unit length):
// it holds a corner that too few planes fix, and moves one that enough fix by nothing that counts.
constexpr double stay = 1e-10;

struct Plane {
    Vector3 normal;
    double offset;
};

// The faces by the numbers of their corners, the same point under one number.
struct Corners {
    std::vector<std::vector<int>> faces;
    std::vector<Vector3> points;
};

Corners cornersOf(const std::vector<SolidFace>& faces, double weld) {
    PointWeld same(weld);
    Corners out;
    for (const SolidFace& face : faces) {
        out.faces.emplace_back();
        for (const Vector3& p : face.outline) out.faces.back().push_back(same.index(p));
    }
    out.points = same.points();
    return out;
}

// Twice the area vector of a face, its corners taken from its first so that their size does not
// swamp the sum.
Vector3 areaVector(const std::vector<int>& face, const std::vector<Vector3>& points) {
    Vector3 sum = {0, 0, 0};
    const Vector3& o = points[face[0]];
    for (size_t j = 1; j + 1 < face.size(); ++j) {
        Vector3 a, b, c;
        sub_vec(&points[face[j]], &o, &a);
        sub_vec(&points[face[j + 1]], &o, &b);
        cross_vec(&a, &b, &c);
        add_to_vec(&c, &sum);
    }
    return sum;
}

double distanceFrom(const Plane& plane, const Vector3& p) { return dot_vec(&plane.normal, &p) - plane.offset; }

Plane planeOf(const std::vector<int>& face, const std::vector<Vector3>& points) {
    Plane plane{areaVector(face, points), 0};
    normalise_vec(&plane.normal);
    for (int c : face) plane.offset += dot_vec(&plane.normal, &points[c]) / face.size();
    return plane;
}

bool within(const std::vector<int>& face, const std::vector<Vector3>& points, const Plane& plane, double tolerance) {
    return std::all_of(face.begin(), face.end(),
                       [&](int c) { return std::fabs(distanceFrom(plane, points[c])) <= tolerance; });
}

// The faces gathered by the planes they share: by face, the plane's number and whether the
// face's normal runs the plane's way (+1) or against it.
struct Sharing {
    std::vector<int> plane, sign;
    int count = 0;
};

Sharing sharedPlanes(const Corners& corners, double tolerance) {
    Sharing out;
    std::vector<int> leaders;
    std::vector<Plane> own;
    for (const std::vector<int>& face : corners.faces) own.push_back(planeOf(face, corners.points));
    for (size_t f = 0; f < own.size(); ++f) {
        int found = -1, sign = 1;
        for (size_t g = 0; g < leaders.size() && found < 0; ++g) {
            int l = leaders[g];
            double turn = dot_vec(&own[f].normal, &own[l].normal);
            if (std::fabs(turn) > 0.5 && within(corners.faces[f], corners.points, own[l], tolerance) &&
                within(corners.faces[l], corners.points, own[f], tolerance))
                found = static_cast<int>(g), sign = turn > 0 ? 1 : -1;
        }
        if (found < 0) {
            found = static_cast<int>(leaders.size());
            leaders.push_back(static_cast<int>(f));
        }
        out.plane.push_back(found);
        out.sign.push_back(sign);
    }
    out.count = static_cast<int>(leaders.size());
    return out;
}

// Each shared plane fitted to the corners of its faces: the normal of their areas summed, the
// offset the mean over its corners.
std::vector<Plane> fittedPlanes(const Corners& corners, const Sharing& sharing) {
    std::vector<Plane> planes(sharing.count, Plane{{0, 0, 0}, 0});
    std::vector<int> counts(sharing.count, 0);
    for (size_t f = 0; f < corners.faces.size(); ++f) {
        Vector3 area = areaVector(corners.faces[f], corners.points);
        scale_vec_in_place(sharing.sign[f], &area);
        add_to_vec(&area, &planes[sharing.plane[f]].normal);
    }
    for (Plane& plane : planes) normalise_vec(&plane.normal);
    for (size_t f = 0; f < corners.faces.size(); ++f) {
        Plane& plane = planes[sharing.plane[f]];
        for (int c : corners.faces[f]) plane.offset += dot_vec(&plane.normal, &corners.points[c]);
        counts[sharing.plane[f]] += static_cast<int>(corners.faces[f].size());
    }
    for (int g = 0; g < sharing.count; ++g) planes[g].offset /= counts[g];
    return planes;
}

// The point nearest the planes (least squares), held towards `from`.
Vector3 nearestTo(const std::vector<const Plane*>& planes, const Vector3& from) {
    double m[3][3] = {{stay, 0, 0}, {0, stay, 0}, {0, 0, stay}};
    double r[3] = {stay * from.x, stay * from.y, stay * from.z};
    for (const Plane* plane : planes) {
        const double n[3] = {plane->normal.x, plane->normal.y, plane->normal.z};
        for (int i = 0; i < 3; ++i) {
            r[i] += n[i] * plane->offset;
            for (int j = 0; j < 3; ++j) m[i][j] += n[i] * n[j];
        }
    }
    auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double whole = det(m);
    double out[3];
    for (int k = 0; k < 3; ++k) {
        double mk[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) mk[i][j] = j == k ? r[i] : m[i][j];
        out[k] = det(mk) / whole;
    }
    return Vector3{out[0], out[1], out[2]};
}

// By corner, the planes of its faces, each once.
std::vector<std::vector<int>> planesAt(const Corners& corners, const Sharing& sharing) {
    std::vector<std::vector<int>> at(corners.points.size());
    for (size_t f = 0; f < corners.faces.size(); ++f)
        for (int c : corners.faces[f])
            if (std::find(at[c].begin(), at[c].end(), sharing.plane[f]) == at[c].end())
                at[c].push_back(sharing.plane[f]);
    return at;
}

double farthestOff(const Corners& corners, const Sharing& sharing, const std::vector<Plane>& planes) {
    double farthest = 0;
    for (size_t f = 0; f < corners.faces.size(); ++f)
        for (int c : corners.faces[f])
            farthest = std::fmax(farthest, std::fabs(distanceFrom(planes[sharing.plane[f]], corners.points[c])));
    return farthest;
}

}  // namespace

std::vector<SolidFace> facesOnPlanes(const std::vector<SolidFace>& faces, const Tolerances& tolerances) {
    Corners corners = cornersOf(faces, tolerances.weld());
    const Sharing sharing = sharedPlanes(corners, tolerances.planar());
    const std::vector<std::vector<int>> at = planesAt(corners, sharing);
    // Off by no more than the rounding of the corners' coordinates.
    const double rounding = 8 * 2.2e-16 * tolerances.size;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<Plane> planes = fittedPlanes(corners, sharing);
        if (farthestOff(corners, sharing, planes) <= rounding) break;
        for (size_t c = 0; c < corners.points.size(); ++c) {
            std::vector<const Plane*> through;
            for (int g : at[c]) through.push_back(&planes[g]);
            corners.points[c] = nearestTo(through, corners.points[c]);
        }
    }
    std::vector<SolidFace> out;
    for (size_t f = 0; f < faces.size(); ++f) {
        SolidFace face{{}, faces[f].kind};
        for (int c : corners.faces[f]) face.outline.push_back(corners.points[c]);
        out.push_back(face);
    }
    return out;
}
