#pragma once
// A surface to hand to other programs: points shared between the faces that meet at them
// (welded by position) and faces as cycles of point indices, each with a unit normal.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/vector3.h"

struct PolyMesh {
    std::string name;  // the object's name in a file that holds several
    std::vector<Vector3> points;
    std::vector<std::vector<int>> faces;
    std::vector<Vector3> normals;  // one per face

    // The index of a point at p, an existing one when a point lies there already.
    int point(const Vector3& p);
    // A polygon through the given point indices, with its normal. A cycle whose welded corners
    // leave fewer than three distinct points (a face shrunk to an edge or a point) is dropped.
    void addFace(std::vector<int> cycle, const Vector3& normal);
    // A triangle whose corners run anticlockwise seen from the side its normal points to.
    void addTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal);

private:
    using Key = std::tuple<long long, long long, long long>;
    std::map<Key, int> pointAt;
};

// The normal turned away from the centre of the polyhedron when it points towards it; a normal
// of a face through the centre stays as it is.
Vector3 outwardNormal(const Vector3& normal, const Vector3& pointOnFace);
