// The net at an amount: the tree of faces walked from face 0, every other face swung about its
// hinge edge by the amount times its fold angle, carrying its ancestors' swings.
#include "model/face_fan_mesh.h"
#include "model/list_points.h"
#include "model/net_node.h"
#include "model/style_meshes.h"
#include "model/uniform_poly.h"

namespace {

void addNetNode(PolyMesh& mesh, const UniformPoly& poly, const NetNode* node, RigidMotion motion, double amount,
                const MeshSettings& settings) {
    if (node->face != 0) {
        Vector3 hinge;
        scale_vec(settings.scale, &listPoint(poly.edgeCoordsList, node->hingeEdge), &hinge);
        motion = motion.then(turnAboutLine(node->foldAngle * amount, node->hingeAxis, hinge));
    }
    if (faceShown(poly, node->face, settings.typeVisible)) addFaceFan(mesh, poly, node->face, settings.scale, motion);
    for (int c = 0; c < node->numChildren; ++c) addNetNode(mesh, poly, node->children[c], motion, amount, settings);
}

}  // namespace

PolyMesh netTriangles(const UniformPoly& poly, double amount, const MeshSettings& settings) {
    PolyMesh mesh;
    mesh.name = "net";
    addNetNode(mesh, poly, poly.netRoot, RigidMotion(), amount, settings);
    return mesh;
}
