#include "model/net_layout.h"

#include "model/uniform_poly.h"

namespace {

// parent followed by the turn of node about its hinge, on the model at scale.
RigidMotion childMotion(const UniformPoly& poly, const RigidMotion& parent, const NetNode& node, double amount,
                        double scale) {
    Vector3 mid;
    scale_vec(scale, asVector3(poly.edgeCoordsList->getListItemsPtr(node.hingeEdge)), &mid);
    return parent.then(turnAboutLine(node.foldAngle * amount, node.hingeAxis, mid));
}

void placeSubtree(const UniformPoly& poly, const NetNode& node, double amount, double scale,
                  std::vector<RigidMotion>* motions) {
    for (int c = 0; c < node.numChildren; ++c) {
        const NetNode& child = *node.children[c];
        (*motions)[child.face] = childMotion(poly, (*motions)[node.face], child, amount, scale);
        placeSubtree(poly, child, amount, scale, motions);
    }
}

void recordParents(const NetNode& node, FlatNet* net) {
    for (int c = 0; c < node.numChildren; ++c) {
        const NetNode& child = *node.children[c];
        net->parent[child.face] = node.face;
        net->hingeEdge[child.face] = child.hingeEdge;
        recordParents(child, net);
    }
}

struct PlaneFrame {
    Vector3 origin, x, y;
    NetPoint project(const Vector3& p) const {
        Vector3 d;
        sub_vec(&p, &origin, &d);
        return {dot_vec(&d, &x), dot_vec(&d, &y)};
    }
};

PlaneFrame faceZeroFrame(const UniformPoly& poly) {
    PlaneFrame frame;
    frame.origin = *asVector3(poly.faceCoordsList->getListItemsPtr(0));
    const int* walk = poly.faceVertsList->getListItemsPtr(0);
    unit_dir(asVector3(poly.vertCoordsList->getListItemsPtr(walk[0])),
             asVector3(poly.vertCoordsList->getListItemsPtr(walk[1])), &frame.x);
    cross_vec(asVector3(poly.faceOutNormsList->getListItemsPtr(0)), &frame.x, &frame.y);
    normalise_vec(&frame.y);
    return frame;
}

std::vector<NetPoint> placedPoints(const DoubleList* coords, const int* indices, int count, const RigidMotion& motion,
                                   const PlaneFrame& frame) {
    std::vector<NetPoint> out;
    for (int k = 0; k < count; ++k)
        out.push_back(frame.project(motion.apply(*asVector3(coords->getListItemsPtr(indices[k])))));
    return out;
}

}  // namespace

std::vector<RigidMotion> netMotions(const UniformPoly& poly, double amount, double scale) {
    std::vector<RigidMotion> motions;
    netMotionsInto(poly, amount, scale, &motions);
    return motions;
}

void netMotionsInto(const UniformPoly& poly, double amount, double scale, std::vector<RigidMotion>* motions) {
    motions->assign(static_cast<size_t>(poly.numFaces), RigidMotion());  // face 0 stays where it is
    placeSubtree(poly, *poly.netRoot, amount, scale, motions);
}

FlatNet flatNet(const UniformPoly& poly) {
    const int F = poly.numFaces;
    FlatNet net;
    net.parent.assign(F, -1);
    net.hingeEdge.assign(F, -1);
    recordParents(*poly.netRoot, &net);
    const std::vector<RigidMotion> motions = netMotions(poly, 1);
    const PlaneFrame frame = faceZeroFrame(poly);
    for (int f = 0; f < F; ++f) {
        net.outlines.push_back(placedPoints(poly.sfanCoordsList, poly.sfanVertsList->getListItemsPtr(f),
                                            poly.sfanVertsList->countAt(f), motions[f], frame));
        net.corners.push_back(placedPoints(poly.vertCoordsList, poly.faceVertsList->getListItemsPtr(f),
                                           poly.faceVertsList->countAt(f), motions[f], frame));
    }
    return net;
}

double flatNetExtent(const UniformPoly& poly) {
    const std::vector<RigidMotion> motions = netMotions(poly, 1);
    double far2 = 0;
    for (int f = 0; f < poly.numFaces; ++f) {
        const int* rim = poly.sfanVertsList->getListItemsPtr(f);
        for (int k = 0; k < poly.sfanVertsList->countAt(f); ++k) {
            Vector3 p = motions[f].apply(*asVector3(poly.sfanCoordsList->getListItemsPtr(rim[k])));
            far2 = std::fmax(far2, vec_length2(&p));
        }
    }
    return std::sqrt(far2);
}
