// The unfolding tree: one node per face, rooted at face 0, each face hinged to its
// lowest-numbered neighbour along their shared edge, with the turn that lays it flat beyond it.
#include <cmath>
#include <new>
#include <vector>

#include "model/model_arena.h"
#include "model/net_layout.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"

namespace {
struct NetLink {
    int parent, child, edge;
    double foldAngle;
    Vector3 hingeAxis;
};

// Per face, the edges whose two faces include it, in edge order, each with the other face.
struct FaceEdgeIndex {
    std::vector<int> start;  // entries of face f: start[f] .. start[f + 1] - 1
    std::vector<int> edge;
    std::vector<int> otherFace;
};
}  // namespace

static FaceEdgeIndex indexEdgesByFace(const IntList* edgeFacesList, int numFaces, int numEdges) {
    FaceEdgeIndex index;
    index.start.assign(static_cast<size_t>(numFaces) + 1, 0);
    for (int e = 0; e < numEdges; ++e) {
        const int* ef = edgeFacesList->getListItemsPtr(e);
        ++index.start[ef[0] + 1];
        ++index.start[ef[1] + 1];
    }
    for (int f = 0; f < numFaces; ++f) index.start[f + 1] += index.start[f];
    index.edge.resize(static_cast<size_t>(2) * numEdges);
    index.otherFace.resize(static_cast<size_t>(2) * numEdges);
    std::vector<int> next(index.start.begin(), index.start.end() - 1);
    for (int e = 0; e < numEdges; ++e) {
        const int* ef = edgeFacesList->getListItemsPtr(e);
        for (int s = 0; s < 2; ++s) {
            int slot = next[ef[s]]++;
            index.edge[slot] = e;
            index.otherFace[slot] = ef[1 - s];
        }
    }
    return index;
}

// The part of p - a square to the unit direction along through a.
static void acrossHinge(const Vector3* a, const Vector3* along, const Vector3* p, Vector3* out) {
    Vector3 d, onLine;
    sub_vec(p, a, &d);
    scale_vec(dot_vec(&d, along), along, &onLine);
    sub_vec(&d, &onLine, out);
}

// The lowest-numbered edge between faces a and b, or -1.
static int edgeBetween(const FaceEdgeIndex& index, int a, int b) {
    for (int slot = index.start[a]; slot < index.start[a + 1]; ++slot) {
        if (index.otherFace[slot] == b) return index.edge[slot];
    }
    return -1;
}

// The turn about the hinge line that lays the child into its parent's plane on the far side of
// the hinge from the parent: the child's centre is turned until it points straight away from the
// parent's centre, seen along the hinge. The axis runs along the hinge edge, oriented so that the
// turn is positive (0 to 180 degrees). For a convex model this is the angle between the two
// faces' outward directions, about their cross product.
static void setHingeTurn(const UniformPoly& poly, NetLink& link) {
    const int* ends = poly.edgeVertsList->getListItemsPtr(link.edge);
    const Vector3* a = asVector3(poly.vertCoordsList->getListItemsPtr(ends[0]));
    const Vector3* b = asVector3(poly.vertCoordsList->getListItemsPtr(ends[1]));
    Vector3 along, fromChild, fromParent, away, twist;
    unit_dir(a, b, &along);
    acrossHinge(a, &along, asVector3(poly.faceCoordsList->getListItemsPtr(link.child)), &fromChild);
    acrossHinge(a, &along, asVector3(poly.faceCoordsList->getListItemsPtr(link.parent)), &fromParent);
    scale_vec(-1, &fromParent, &away);
    cross_vec(&fromChild, &away, &twist);
    // In whole degrees of 180 / pi: the turns that use it (glRotatef, the flat layout) convert
    // back with pi, and a rounder constant would tilt a long chain of faces out of the plane.
    double angle = std::atan2(dot_vec(&twist, &along), dot_vec(&fromChild, &away)) * (180 / M_PI);
    link.hingeAxis = along;
    if (angle < 0) scale_vec(-1, &along, &link.hingeAxis);
    link.foldAngle = std::fabs(angle);
}

void UniformPoly::genNet() {
    const int F = numFaces;
    std::vector<NetLink> links;
    links.reserve(F);
    std::vector<int> linkedFrom(F, -1);
    // Face i takes every neighbour above it that no lower face has taken, in side order.
    for (int i = 0; i < F; ++i) {
        const int* ff = faceFacesList->getListItemsPtr(i);
        const int sides = faceFacesList->lists[i]->itemCount;
        for (int s = 0; s < sides; ++s) {
            int h = ff[s];
            if (h <= i || (linkedFrom[h] != -1 && linkedFrom[h] < i)) continue;
            if (linkedFrom[h] == i) {
                fault("face numbering gives no unfolding tree: face " + std::to_string(i) + " borders face " +
                      std::to_string(h) + " along two sides");
            }
            linkedFrom[h] = i;
            links.push_back(NetLink{i, h, 0, 0, {0, 0, 0}});
        }
    }
    for (int h = 1; h < F; ++h) {
        if (linkedFrom[h] == -1) {
            fault("face numbering gives no unfolding tree: face " + std::to_string(h) +
                  " borders no lower-numbered face");
        }
    }
    const FaceEdgeIndex byFace = indexEdgesByFace(edgeFacesList, F, numEdges);
    for (NetLink& link : links) {
        int e = edgeBetween(byFace, link.parent, link.child);
        if (e < 0) edgeFacesList->getListItemsPtr(numEdges);  // no such edge: the list's range message
        link.edge = e;
        setHingeTurn(*this, link);
    }
    std::vector<NetNode*> nodes(F);
    for (int f = 0; f < F; ++f) {
        nodes[f] = new (arenaAlloc(sizeof(NetNode))) NetNode;  // lives as long as the model
        nodes[f]->face = f;
    }
    nodes[0]->foldAngle = 0;
    netRoot = nodes[0];
    for (const NetLink& link : links) {
        NetNode* parent = nodes[link.parent];
        NetNode* child = nodes[link.child];
        parent->children[parent->numChildren++] = child;
        child->foldAngle = link.foldAngle;
        child->hingeAxis = link.hingeAxis;
        child->hingeEdge = link.edge;
        const int* ends = edgeVertsList->getListItemsPtr(link.edge);
        const int* pv = faceVertsList->getListItemsPtr(link.parent);
        int j = 0;
        while (pv[j] != ends[0] && pv[j] != ends[1]) ++j;  // the parent face holds both ends
        bool aFirst = pv[j] == ends[0];
        child->hingeVert1 = aFirst ? ends[1] : ends[0];
        child->hingeVert2 = aFirst ? ends[0] : ends[1];
    }
}

double UniformPoly::netExtent() const {
    if (knownNetExtent < 0) knownNetExtent = flatNetExtent(*this);
    return knownNetExtent;
}
