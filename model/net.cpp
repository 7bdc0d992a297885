// The unfolding tree: one node per face, rooted at face 0, each face hinged to its
// lowest-numbered neighbour along their shared edge.
#include <cmath>
#include <new>
#include <vector>

#include "model/model_arena.h"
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

// The lowest-numbered edge between faces a and b, or -1.
static int edgeBetween(const FaceEdgeIndex& index, int a, int b) {
    for (int slot = index.start[a]; slot < index.start[a + 1]; ++slot) {
        if (index.otherFace[slot] == b) return index.edge[slot];
    }
    return -1;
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
        const Vector3* np = asVector3(faceOutNormsList->getListItemsPtr(link.parent));
        const Vector3* nc = asVector3(faceOutNormsList->getListItemsPtr(link.child));
        cross_vec(nc, np, &link.hingeAxis);
        double cosine = dot_vec(nc, np);
        if (cosine > 1) cosine = 1;
        if (cosine < -1) cosine = -1;
        link.foldAngle = std::acos(cosine) * 57.29577950560105;
        int e = edgeBetween(byFace, link.parent, link.child);
        if (e < 0) edgeFacesList->getListItemsPtr(numEdges);  // no such edge: the list's range message
        link.edge = e;
        const int* ends = edgeVertsList->getListItemsPtr(e);
        if (vec_length2(&link.hingeAxis) > 0) {
            normalise_vec(&link.hingeAxis);
        } else {
            // Parallel outward directions: turn about the hinge edge itself.
            unit_dir(asVector3(vertCoordsList->getListItemsPtr(ends[0])),
                     asVector3(vertCoordsList->getListItemsPtr(ends[1])), &link.hingeAxis);
        }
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
