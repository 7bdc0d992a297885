// The unfolding tree: one node per face, rooted at face 0, each face hinged to its
// lowest-numbered neighbour along their shared edge.
#include <cmath>
#include <vector>

#include "model/uniform_poly.h"
#include "model/vector3.h"

namespace {
struct NetLink {
    int parent, child, edge;
    double foldAngle;
    Vector3 hingeAxis;
};
}  // namespace

static void replaceAll(std::vector<int>& slots, int fromFace, int toFace, int value) {
    for (int s = fromFace * MAX_POLY; s < toFace * MAX_POLY; ++s) {
        if (slots[s] == value) slots[s] = -1;
    }
}

void UniformPoly::genNet() {
    const int F = numFaces;
    std::vector<int> slots(static_cast<size_t>(F) * MAX_POLY, -1);
    for (int f = 0; f < F; ++f) {
        const int* ff = faceFacesList->getListItemsPtr(f);
        for (int j = 0; j < faceFacesList->lists[f]->itemCount; ++j) slots[f * MAX_POLY + j] = ff[j];
    }
    std::vector<NetLink> links;
    std::vector<int> linkedFrom(F, -1);
    for (int i = 0; i < F; ++i) {
        replaceAll(slots, 0, F, i);
        for (int s = 0; s < MAX_POLY; ++s) {
            int h = slots[i * MAX_POLY + s];
            if (h == -1) continue;
            if (linkedFrom[h] != -1) {
                fault("face numbering gives no unfolding tree: face " + std::to_string(i) + " borders face " +
                      std::to_string(h) + " along two sides");
            }
            linkedFrom[h] = i;
            links.push_back(NetLink{i, h, 0, 0, {0, 0, 0}});
            replaceAll(slots, i + 1, F, h);
        }
    }
    for (int h = 1; h < F; ++h) {
        if (linkedFrom[h] == -1) {
            fault("face numbering gives no unfolding tree: face " + std::to_string(h) +
                  " borders no lower-numbered face");
        }
    }
    for (NetLink& link : links) {
        const Vector3* np = asVector3(faceOutNormsList->getListItemsPtr(link.parent));
        const Vector3* nc = asVector3(faceOutNormsList->getListItemsPtr(link.child));
        cross_vec(nc, np, &link.hingeAxis);
        double cosine = dot_vec(nc, np);
        if (cosine > 1) cosine = 1;
        if (cosine < -1) cosine = -1;
        link.foldAngle = std::acos(cosine) * 57.29577950560105;
        int e = 0;
        while (true) {
            const int* ef = edgeFacesList->getListItemsPtr(e);  // past the last edge: range message
            if ((ef[0] == link.parent && ef[1] == link.child) || (ef[0] == link.child && ef[1] == link.parent)) break;
            ++e;
        }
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
        nodes[f] = new NetNode;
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
