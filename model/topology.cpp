// Edges and adjacency: edge numbering, the edges at each vertex, the two faces of each edge,
// and each face's edge and neighbouring face across every side.
#include <vector>

#include "model/uniform_poly.h"

void UniformPoly::genEdges() {
    edgeVertsList = new IntList("edgeVertsList", numEdges);
    vertEdgesList = new IntList("vertEdgesList", numVerts);
    for (int i = 0; i < numVerts; ++i) vertEdgesList->setList(i, new IntItems(vertDegree, i));
    int e = 0;
    for (int a = 0; a < numVerts; ++a) {
        for (int m = 0; m < vertDegree; ++m) {
            int b = vertVertsList->getListItemsPtr(a)[m];
            if (!(a < b)) continue;
            IntItems* pair = new IntItems(2, e);
            pair->setItems(0, a);
            pair->setItems(1, b);
            edgeVertsList->setList(e, pair);
            vertEdgesList->setListItems(a, m, e);
            const int* back = vertVertsList->getListItemsPtr(b);
            int l = 0;
            while (l < vertDegree && back[l] != a) ++l;
            vertEdgesList->setListItems(b, l, e);
            ++e;
        }
    }
}

// The first two faces (in face order) that contain both ends of each edge. The faces of every
// vertex are gathered once, in face order, so each edge only merges two short lists.
void UniformPoly::genEdgeFaces() {
    edgeFacesList = new IntList("edgeFacesList", numEdges);
    std::vector<int> start(static_cast<size_t>(numVerts) + 1, 0);
    std::vector<int> lastFace(numVerts, -1);
    for (int f = 0; f < numFaces; ++f) {
        const int* fv = faceVertsList->getListItemsPtr(f);
        for (int j = 0; j < faceVertsList->lists[f]->itemCount; ++j) {
            if (lastFace[fv[j]] == f) continue;  // a vertex met twice in one face counts once
            lastFace[fv[j]] = f;
            ++start[fv[j] + 1];
        }
    }
    for (int v = 0; v < numVerts; ++v) start[v + 1] += start[v];
    std::vector<int> facesAt(start[numVerts]);
    std::vector<int> next(start.begin(), start.end() - 1);
    lastFace.assign(numVerts, -1);
    for (int f = 0; f < numFaces; ++f) {
        const int* fv = faceVertsList->getListItemsPtr(f);
        for (int j = 0; j < faceVertsList->lists[f]->itemCount; ++j) {
            if (lastFace[fv[j]] == f) continue;
            lastFace[fv[j]] = f;
            facesAt[next[fv[j]]++] = f;
        }
    }
    for (int e = 0; e < numEdges; ++e) {
        const int* ends = edgeVertsList->getListItemsPtr(e);
        int found[2] = {0, 0};
        int count = 0;
        int p = start[ends[0]], q = start[ends[1]];
        while (count < 2 && p < start[ends[0] + 1] && q < start[ends[1] + 1]) {
            if (facesAt[p] < facesAt[q]) {
                ++p;
            } else if (facesAt[q] < facesAt[p]) {
                ++q;
            } else {
                found[count++] = facesAt[p];
                ++p;
                ++q;
            }
        }
        // Fewer than two faces: the search runs past the last face, into the list's range message.
        if (count < 2) faceVertsList->getListItemsPtr(numFaces);
        IntItems* pair = new IntItems(2, e);
        pair->setItems(0, found[0]);
        pair->setItems(1, found[1]);
        edgeFacesList->setList(e, pair);
    }
}

void UniformPoly::genFaceEdges() {
    faceEdgesList = new IntList("faceEdgesList", numFaces);
    faceFacesList = new IntList("faceFacesList", numFaces);
    for (int i = 0; i < numFaces; ++i) {
        int n = faceTypesList->getListItemsPtr(i)[0].n;
        IntItems* edges = new IntItems(n, i);
        IntItems* faces = new IntItems(n, i);
        const int* fv = faceVertsList->getListItemsPtr(i);
        for (int j = 0; j < n; ++j) {
            int b = fv[j];
            int c = fv[j + 1 < n ? j + 1 : 0];
            int lo = b < c ? b : c;
            int hi = b < c ? c : b;
            // Every side was checked to be an edge when the face was read; the edge numbered when
            // its lower end met the higher one in its neighbour list sits in the same slot.
            const int* nb = vertVertsList->getListItemsPtr(lo);
            int m = 0;
            while (nb[m] != hi) ++m;
            int e = vertEdgesList->getListItemsPtr(lo)[m];
            edges->setItems(j, e);
            const int* ef = edgeFacesList->getListItemsPtr(e);
            faces->setItems(j, ef[0] == i ? ef[1] : ef[0]);
        }
        faceEdgesList->setList(i, edges);
        faceFacesList->setList(i, faces);
    }
}
