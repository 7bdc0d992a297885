// The flat net of every model of the catalogue: each face in the plane of face 0, each child
// beyond its hinge from its parent, each hinge edge where both its faces put it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/net_layout.h"
#include "model/poly_catalogue.h"

namespace {

Vector3 placed(const RigidMotion& motion, const DoubleList* coords, int i) {
    return motion.apply(*asVector3(coords->getListItemsPtr(i)));
}

// Which side of the line a → b the point p lies on, as a signed distance.
double sideOf(const Vector3& a, const Vector3& b, const Vector3& p, const Vector3& normal) {
    Vector3 ab, ap, c;
    sub_vec(&b, &a, &ab);
    sub_vec(&p, &a, &ap);
    cross_vec(&ab, &ap, &c);
    return dot_vec(&c, &normal) / vec_length(&ab);
}

struct NetFaults {
    int offPlane = 0, sameSide = 0, splitHinges = 0;
};

NetFaults checkFlatNet(const UniformPoly& poly) {
    NetFaults faults;
    const std::vector<RigidMotion> motions = netMotions(poly, 1);
    const FlatNet net = flatNet(poly);
    const Vector3& c0 = *asVector3(poly.faceCoordsList->getListItemsPtr(0));
    const Vector3& n0 = *asVector3(poly.faceNormsList->getListItemsPtr(0));
    for (int f = 0; f < poly.numFaces; ++f) {
        for (int k = 0; k < poly.sfanVertsList->countAt(f); ++k) {
            Vector3 p = placed(motions[f], poly.sfanCoordsList, poly.sfanVertsList->getListItemsPtr(f)[k]), d;
            sub_vec(&p, &c0, &d);
            if (std::fabs(dot_vec(&d, &n0)) > 1e-9) {
                ++faults.offPlane;
                printf("DBG %d %d %g\n", poly.polyNumber, f, dot_vec(&d, &n0));
            }
        }
        const int parent = net.parent[f];
        if (parent < 0) continue;
        const int* ends = poly.edgeVertsList->getListItemsPtr(net.hingeEdge[f]);
        Vector3 a = placed(motions[f], poly.vertCoordsList, ends[0]),
                b = placed(motions[f], poly.vertCoordsList, ends[1]);
        Vector3 pa = placed(motions[parent], poly.vertCoordsList, ends[0]);
        Vector3 pb = placed(motions[parent], poly.vertCoordsList, ends[1]);
        if (vec_dist(&a, &pa) > 1e-9 || vec_dist(&b, &pb) > 1e-9) ++faults.splitHinges;
        double own = sideOf(a, b, placed(motions[f], poly.faceCoordsList, f), n0);
        double theirs = sideOf(a, b, placed(motions[parent], poly.faceCoordsList, parent), n0);
        if (!(own * theirs < 0 && std::fabs(own) > 1e-6 && std::fabs(theirs) > 1e-6)) ++faults.sameSide;
    }
    return faults;
}

TEST(FlatNet, EveryChildLiesBeyondItsHingeInThePlaneOfFaceZero) {
    PolyCatalogue catalogue(109, ZV_DATA_DIR "/uniforms");
    ASSERT_EQ(catalogue.modelCount, 109);
    for (int i = 0; i < catalogue.modelCount; ++i) {
        const UniformPoly& poly = *catalogue.getPoly(i);
        NetFaults faults = checkFlatNet(poly);
        EXPECT_EQ(faults.offPlane, 0) << "model " << poly.polyNumber << ": corners off the plane of face 0";
        EXPECT_EQ(faults.sameSide, 0) << "model " << poly.polyNumber << ": children on their parent's side";
        EXPECT_EQ(faults.splitHinges, 0) << "model " << poly.polyNumber << ": hinge edges placed apart";
    }
}

}  // namespace
