#include "model/face_fan_mesh.h"

#include "model/fill_fans.h"
#include "model/list_points.h"
#include "model/uniform_poly.h"

void addFaceFan(PolyMesh& mesh, const UniformPoly& poly, int face, double scale, const RigidMotion& motion) {
    const FaceFanRim rim = faceFanRim(poly, face);
    Vector3 centre;
    scale_vec(scale, &listPoint(poly.faceCoordsList, face), &centre);
    Vector3 normal = motion.turned(outwardNormal(listPoint(poly.faceNormsList, face), centre));
    Vector3 hub = motion.apply(centre);
    for (int j = 0; j < rim.count; ++j) {
        Vector3 a, b;
        scale_vec(scale, &listPoint(poly.sfanCoordsList, rim.points[j]), &a);
        scale_vec(scale, &listPoint(poly.sfanCoordsList, rim.points[(j + 1) % rim.count]), &b);
        mesh.addTriangle(hub, motion.apply(a), motion.apply(b), normal);
    }
}

bool faceShown(const UniformPoly& poly, int face, const bool* typeVisible) {
    return !typeVisible || typeVisible[poly.faceTypesList->getListItemsPtr(face)[0].shapeIndex];
}
