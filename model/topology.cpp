// Edges and adjacency: edge numbering, the edges at each vertex, the two faces of each edge,
// and each face's edge and neighbouring face across every side.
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

static bool faceHas(const int* fv, int n, int v) {
    for (int j = 0; j < n; ++j) {
        if (fv[j] == v) return true;
    }
    return false;
}

void UniformPoly::genEdgeFaces() {
    edgeFacesList = new IntList("edgeFacesList", numEdges);
    for (int e = 0; e < numEdges; ++e) {
        const int* ends = edgeVertsList->getListItemsPtr(e);
        int found[2];
        int f = 0;
        for (int s = 0; s < 2; ++s, ++f) {
            // Past the last face the lookup itself ends the program with the list's range message.
            while (true) {
                const int* fv = faceVertsList->getListItemsPtr(f);
                int n = faceVertsList->lists[f]->itemCount;
                if (faceHas(fv, n, ends[0]) && faceHas(fv, n, ends[1])) break;
                ++f;
            }
            found[s] = f;
        }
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
            int c = fv[(j + 1) % n];
            int lo = b < c ? b : c;
            int hi = b < c ? c : b;
            int e = 0;
            // Every side was checked to be an edge when the face was read, so the scan stops.
            while (e < numEdges) {
                const int* ends = edgeVertsList->getListItemsPtr(e);
                if (ends[0] == lo && ends[1] == hi) break;
                ++e;
            }
            edges->setItems(j, e);
            const int* ef = edgeFacesList->getListItemsPtr(e);
            faces->setItems(j, ef[0] == i ? ef[1] : ef[0]);
        }
        faceEdgesList->setList(i, edges);
        faceFacesList->setList(i, faces);
    }
}
