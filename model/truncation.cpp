// The truncated shape: every vertex cut off by a small face through points on its edges, every
// face turned from an n-gon into a 2n-gon. Topology and fan normals are built on the first call
// of truncate() (the normals at the amount 0.5, as always); each call moves the points for an
// amount.
#include <iostream>
#include <vector>

#include "base/fatal_error.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"

void UniformPoly::genTruncation() {
    const int V = numVerts, F = numFaces, k = vertDegree;
    truVCoordsList = new DoubleList("truVCoordsList", V * k);
    truVertFacesList = new IntList("truVertFacesList", V * k);
    truFaceVertsList = new IntList("truFaceVertsList", F + V);
    for (int i = 0; i < V; ++i) {
        const int* vf = vertFacesList->getListItemsPtr(i);
        for (int j = 0; j < k; ++j) {
            IntItems* faces = new IntItems(k, i * k + j);
            faces->setItems(0, F + i);
            faces->setItems(1, vf[wrapIndex(j, k) - 1]);  // the face before the edge, cyclically
            faces->setItems(2, vf[j]);
            truVertFacesList->setList(i * k + j, faces);
        }
    }
    genTruncationFaces();
    for (int i = 0; i < V; ++i) {
        IntItems* cut = new IntItems(k, F + i);
        for (int j = 0; j < k; ++j) cut->setItems(j, i * k + j);
        truFaceVertsList->setList(F + i, cut);
    }
    truncate(0.5);
    genTruncationNormals();
}

// Slot m of vertex v's neighbour list that holds w (both are ends of a face side, so it exists).
static int neighbourSlot(const IntList* vertVertsList, int k, int v, int w) {
    const int* nb = vertVertsList->getListItemsPtr(v);
    int m = 0;
    while (m < k - 1 && nb[m] != w) ++m;
    return m;
}

// Each cut face walks its own vertex list: at vertex B[p] first the point on the edge towards
// B[p - 1], then the one on the edge towards B[p + 1]. This follows the rim whichever way the
// vertices' cyclic orders run.
void UniformPoly::genTruncationFaces() {
    const int k = vertDegree;
    // How often each face is named in the vertices' face lists: at most once per corner.
    std::vector<int> listed(numFaces, 0);
    for (int v = 0; v < numVerts; ++v) {
        const int* vf = vertFacesList->getListItemsPtr(v);
        for (int m = 0; m < k; ++m) ++listed[vf[m]];
    }
    for (int f = 0; f < numFaces; ++f) {
        const int n = faceVertsList->countAt(f);
        const int* B = faceVertsList->getListItemsPtr(f);
        if (listed[f] > n) std::cout << "error in truncation";
        IntItems* rim = new IntItems(2 * n, f);
        for (int p = 0; p < n; ++p) {
            int prev = B[p > 0 ? p - 1 : n - 1];
            int next = B[p + 1 < n ? p + 1 : 0];
            rim->setItems(2 * p, B[p] * k + neighbourSlot(vertVertsList, k, B[p], prev));
            rim->setItems(2 * p + 1, B[p] * k + neighbourSlot(vertVertsList, k, B[p], next));
        }
        truFaceVertsList->setList(f, rim);
    }
    std::cout.flush();
}

void UniformPoly::truncate(double x) {
    FatalContext context(path.c_str());
    if (!truFaceVertsList) genTruncation();
    const int k = vertDegree;
    for (int i = 0; i < numVerts; ++i) {
        const Vector3* a = asVector3(vertCoordsList->getListItemsPtr(i));
        const int* nb = vertVertsList->getListItemsPtr(i);
        for (int j = 0; j < k; ++j) {
            const int t = i * k + j;
            if (!truVCoordsList->lists[t]) truVCoordsList->setList(t, new DoubleItems(3, t));
            interpolate_vec(a, asVector3(vertCoordsList->getListItemsPtr(nb[j])), x * 0.5,
                            asVector3(truVCoordsList->getListItemsPtr(t)));
        }
    }
}

static void fanNormal(const Vector3* centre, const Vector3* e, const Vector3* g, DoubleItems* out) {
    Vector3 a, b, n;
    sub_vec(e, centre, &a);
    sub_vec(g, centre, &b);
    cross_vec(&a, &b, &n);
    normalise_checked(&n);
    *asVector3(out->data) = n;
}

void UniformPoly::genTruncationNormals() {
    const int total = 3 * numVerts * vertDegree;
    truFaceNormsList = new DoubleList("truFaceNormsList", total);
    auto point = [this](int t) { return asVector3(truVCoordsList->getListItemsPtr(t)); };
    int slot = 0;
    for (int f = 0; f < numFaces + numVerts; ++f) {
        const int* list = truFaceVertsList->getListItemsPtr(f);
        const int count = truFaceVertsList->countAt(f);
        Vector3 centre = {0, 0, 0};
        if (f < numFaces) {
            centre = *asVector3(faceCoordsList->getListItemsPtr(f));
        } else {
            for (int s = 0; s < count; ++s) add_to_vec(point(list[s]), &centre);
            scale_vec_in_place(1.0 / count, &centre);
        }
        // Each fan triangle joins the point of the one before it to the next point round the rim.
        const Vector3* e = point(list[0]);
        for (int s = 0; s < count; ++s) {
            const Vector3* g = point(list[s + 1 < count ? s + 1 : 0]);
            DoubleItems* normal = new DoubleItems(3, slot);
            fanNormal(&centre, e, g, normal);
            truFaceNormsList->setList(slot, normal);
            e = g;
            ++slot;
        }
    }
    if (slot != total) {
        std::cout << slot << "  " << total << std::endl;
        fatalError("trunc normal calc error\n");
    }
}
