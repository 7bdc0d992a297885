// The solids as polygons, for formats that keep a face whole.
#include <cstdio>

#include "model/cycle_area.h"
#include "model/list_points.h"
#include "model/style_meshes.h"
#include "model/uniform_poly.h"

namespace {

// A cycle of corners, turned to run anticlockwise seen from outside: its area vector (the sum
// of the cross products round it, which for a star counts each region as often as the walk
// winds round it) must point away from the centre.
void addOutwardCycle(PolyMesh& mesh, std::vector<Vector3> corners) {
    Vector3 area = cycleAreaVector(corners), mean = {0, 0, 0};
    for (const Vector3& c : corners) add_to_vec(&c, &mean);
    std::vector<int> cycle;
    for (const Vector3& p : corners) cycle.push_back(mesh.point(p));
    if (dot_vec(&area, &mean) < 0) {
        std::vector<int> reversed(cycle.rbegin(), cycle.rend());
        cycle = reversed;
        scale_vec_in_place(-1, &area);
    }
    normalise_checked(&area);
    mesh.addFace(cycle, area);
}

}  // namespace

bool dualAtInfinity(const UniformPoly& poly) { return poly.hasHemiFaces; }

std::string modelLabel(const UniformPoly& poly) {
    char label[160];
    std::snprintf(label, sizeof label, "pol%03d %s", poly.polyNumber, poly.name.c_str());
    return label;
}

PolyMesh uniformPolygons(const UniformPoly& poly) {
    PolyMesh mesh;
    for (int v = 0; v < poly.numVerts; ++v) mesh.point(listPoint(poly.vertCoordsList, v));
    for (int f = 0; f < poly.numFaces; ++f)
        addOutwardCycle(mesh, listPoints(poly.vertCoordsList, poly.faceVertsList->getListItemsPtr(f),
                                         poly.faceVertsList->countAt(f)));
    return mesh;
}

// Dual vertex f stands for face f, so the dual's points keep the face numbers.
PolyMesh dualPolygons(const UniformPoly& poly) {
    PolyMesh mesh;
    if (dualAtInfinity(poly)) return mesh;
    for (int f = 0; f < poly.numFaces; ++f) mesh.point(listPoint(poly.dvertCoordsList, f));
    for (int v = 0; v < poly.numVerts; ++v)
        addOutwardCycle(mesh,
                        listPoints(poly.dvertCoordsList, poly.vertFacesList->getListItemsPtr(v), poly.vertDegree));
    return mesh;
}

// At amount 1 the two cut points on an edge meet and are welded; at amount 0 the vertex faces
// shrink to points and are left out.
PolyMesh truncationPolygons(UniformPoly& poly, double amount) {
    poly.truncate(amount);
    PolyMesh mesh;
    for (int f = 0; f < poly.numFaces + poly.numVerts; ++f)
        addOutwardCycle(mesh, listPoints(poly.truVCoordsList, poly.truFaceVertsList->getListItemsPtr(f),
                                         poly.truFaceVertsList->countAt(f)));
    return mesh;
}

PolyMesh morphPolygons(UniformPoly& poly, double amount) {
    poly.setMorph(amount);
    PolyMesh mesh;
    for (int i = 0; i < poly.numMorphTris; ++i)
        addOutwardCycle(mesh, {listPoint(poly.morphTriFaceCoordsList, i), listPoint(poly.morphTriVertCoordsList, i),
                               listPoint(poly.morphTriEdgeCoordsList, i)});
    return mesh;
}
