#include "model/solid/solid_surface.h"

#include <string>

#include "base/fatal_error.h"
#include "model/list_points.h"
#include "model/solid/edge_partners.h"
#include "model/solid/face_planes.h"
#include "model/solid/faces_on_planes.h"
#include "model/solid/outside_sides.h"
#include "model/solid/solid_pieces.h"
#include "model/solid/stage_checks.h"
#include "model/solid/thin_triangles.h"
#include "model/solid/tolerances.h"
#include "model/solid/visible_regions.h"
#include "model/uniform_poly.h"

namespace {

// No triangle is thinner than this, but where a region's outline makes a corner as sharp.
constexpr double leastDegrees = 3;

// Only the points the triangles use, numbered in the order they are first used.
void keepUsedPoints(const std::vector<Vector3>& points, SolidMesh* mesh) {
    std::vector<int> renumbered(points.size(), -1);
    for (SolidTriangle& t : mesh->triangles)
        for (int& c : t.corners) {
            if (renumbered[c] < 0) {
                renumbered[c] = static_cast<int>(mesh->points.size());
                mesh->points.push_back(points[c]);
            }
            c = renumbered[c];
        }
}

}  // namespace

SolidMesh buildSolid(const std::vector<SolidFace>& faces) {
    SolidMesh mesh;
    for (const SolidFace& face : faces) mesh.faceKinds.push_back(face.kind);
    const Tolerances tolerances(facesReach(faces));
    FacePlanes planes = facePlanes(facesOnPlanes(faces, tolerances), tolerances.weld());
    PointWeld weld(tolerances.weld());
    std::vector<SolidPiece> pieces = solidPieces(planes.planes, planes.faces, tolerances, weld);
    if (stageChecksOn()) checkPieces("solidPieces", pieces, planes.planes, weld.points());
    std::vector<int> outside = outsideSides(pieces, planes.planes, weld.points(), &mesh.unmatchedEdges);
    mesh.triangles = visibleTriangles(pieces, outside, planes.planes, weld.points(), tolerances);
    keepUsedPoints(weld.points(), &mesh);
    if (stageChecksOn()) checkClosed("visibleTriangles", mesh);
    roundThinTriangles(&mesh, leastDegrees, tolerances.finest());
    if (stageChecksOn()) checkClosed("roundThinTriangles", mesh);
    orderForReaders(&mesh);
    if (stageChecksOn()) checkClosed("orderForReaders", mesh);
    return mesh;
}

std::vector<SolidFace> modelFaces(const UniformPoly& poly) {
    std::vector<SolidFace> faces;
    for (int f = 0; f < poly.numFaces; ++f) {
        SolidFace face;
        face.outline =
            listPoints(poly.vertCoordsList, poly.faceVertsList->getListItemsPtr(f), poly.faceVertsList->countAt(f));
        face.kind = poly.faceTypesList->getListItemsPtr(f)[0].shapeIndex;
        faces.push_back(face);
    }
    return faces;
}

SolidMesh modelSolid(const UniformPoly& poly) {
    std::string model = poly.path + " (" + poly.name + ")";
    FatalContext context(model.c_str());
    SolidMesh mesh = buildSolid(modelFaces(poly));
    checkSolid(mesh);
    return mesh;
}
