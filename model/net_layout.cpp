#include "model/net_layout.h"

#include "model/uniform_poly.h"

namespace {

const double degrees = 57.29577950560105;

Vector3 turnBy(const double m[3][3], const Vector3& p) {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

// The right-handed turn by angle (radians) about the unit axis a.
void axisTurn(const Vector3& a, double angle, double m[3][3]) {
    const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    const double u[3] = {a.x, a.y, a.z};
    const double w[3][3] = {{0, -a.z, a.y}, {a.z, 0, -a.x}, {-a.y, a.x, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = (i == j ? c : 0) + s * w[i][j] + k * u[i] * u[j];
}

// parent followed by the turn of node about its hinge.
NetMotion childMotion(const UniformPoly& poly, const NetMotion& parent, const NetNode& node, double amount) {
    double own[3][3];
    axisTurn(node.hingeAxis, node.foldAngle * amount / degrees, own);
    const Vector3& mid = *asVector3(poly.edgeCoordsList->getListItemsPtr(node.hingeEdge));
    Vector3 turnedMid = turnBy(own, mid), ownShift;
    sub_vec(&mid, &turnedMid, &ownShift);  // own motion: p -> own · p + ownShift
    NetMotion out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.turn[i][j] =
                parent.turn[i][0] * own[0][j] + parent.turn[i][1] * own[1][j] + parent.turn[i][2] * own[2][j];
    out.shift = parent.apply(ownShift);
    return out;
}

void placeSubtree(const UniformPoly& poly, const NetNode& node, double amount, std::vector<NetMotion>* motions) {
    for (int c = 0; c < node.numChildren; ++c) {
        const NetNode& child = *node.children[c];
        (*motions)[child.face] = childMotion(poly, (*motions)[node.face], child, amount);
        placeSubtree(poly, child, amount, motions);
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

std::vector<NetPoint> placedPoints(const DoubleList* coords, const int* indices, int count, const NetMotion& motion,
                                   const PlaneFrame& frame) {
    std::vector<NetPoint> out;
    for (int k = 0; k < count; ++k)
        out.push_back(frame.project(motion.apply(*asVector3(coords->getListItemsPtr(indices[k])))));
    return out;
}

}  // namespace

Vector3 NetMotion::apply(const Vector3& p) const {
    Vector3 out = turnBy(turn, p);
    add_to_vec(&shift, &out);
    return out;
}

std::vector<NetMotion> netMotions(const UniformPoly& poly, double amount) {
    NetMotion still = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}};
    std::vector<NetMotion> motions(poly.numFaces, still);
    placeSubtree(poly, *poly.netRoot, amount, &motions);
    return motions;
}

FlatNet flatNet(const UniformPoly& poly) {
    const int F = poly.numFaces;
    FlatNet net;
    net.parent.assign(F, -1);
    net.hingeEdge.assign(F, -1);
    recordParents(*poly.netRoot, &net);
    const std::vector<NetMotion> motions = netMotions(poly, 1);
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
    const std::vector<NetMotion> motions = netMotions(poly, 1);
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
