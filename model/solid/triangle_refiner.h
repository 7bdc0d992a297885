#pragma once
// A solid's surface refined by local steps: a point added inside a triangle or on a side (a point
// on a side goes into every triangle along that edge, so no corner ever lies inside another
// triangle's side), and sides within one face's region flipped to the rounder diagonal. Each step
// reads and changes only the triangles round the point it adds, found through a hashed map from
// every edge to the triangles along it, so that its cost does not grow with the mesh.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/solid/solid_mesh.h"

// The angle at corner o of the triangle o, u, v (radians).
double cornerAngle(const Vector3& o, const Vector3& u, const Vector3& v);

// What the steps have done so far.
struct RefineWork {
    size_t pointsAdded = 0;
    size_t flips = 0;      // sides swapped for the other diagonal
    size_t flipTries = 0;  // triangles looked at round new points for a side to flip
    size_t walkSteps = 0;  // triangles crossed on the way to where a point goes
};

class TriangleRefiner {
public:
    TriangleRefiner(SolidMesh* mesh, double finest);

    // The triangle's smallest angle (radians) and its corner.
    double leastAngle(int t, int* corner) const;
    // Whether the triangle's corner is one the outline itself makes that thin.
    bool thinByOutline(int t, int corner) const;
    // One point added for the thin triangle t: its circumcentre where that lies in the region
    // clear of the seams, else the middle of the seam in the way. False, and nothing changed,
    // when that would crowd points closer than the finest spacing.
    bool refine(int t);
    // The triangles whose corners changed (or that were added) since the last call.
    std::vector<int> takeChanged();
    const RefineWork& work() const { return done; }

private:
    const Vector3& at(int t, int k) const { return mesh.points[corner(t, k)]; }
    int corner(int t, int k) const { return mesh.triangles[t].corners[(k % 3 + 3) % 3]; }
    Vector3 normalOf(int t) const;
    static uint64_t keyOf(int a, int b);
    const std::vector<int>& along(int a, int b) const { return byEdge.at(keyOf(a, b)); }
    void enter(int t);
    void leave(int t);
    int across(int t, int k) const;
    bool isSeam(int t, int k) const { return across(t, k) < 0; }
    int walkTowards(int t, const Vector3& goal, int* seamSide);
    int encroachedSeam(int t, const Vector3& p, int* side) const;
    void splitEdge(int a, int b, const Vector3& p);
    void splitTriangle(int t, const Vector3& p);
    bool addInside(int t, const Vector3& p, int* seamSide);
    bool flipIfRounder(int t, int k);
    void flipAround(int point, const std::vector<int>& atPoint);

    SolidMesh& mesh;
    double finest;
    // Every edge ever made, with the triangles along it now (none for one flipped away: such an
    // edge is not made again by a flip).
    std::unordered_map<uint64_t, std::vector<int>> byEdge;
    std::vector<int> changed;
    RefineWork done;
};
