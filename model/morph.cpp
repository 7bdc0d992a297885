// Morph from the model to its dual: every face is cut into triangles (vertex, face centre,
// edge midpoint); face points move out to the dual vertices and vertices to the dual face
// centres while the shared edge midpoints stay put.
#include <cmath>

#include "base/fatal_error.h"
#include "base/make_array.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"

void UniformPoly::genMorph() {
    numMorphTris = 2 * numVerts * vertDegree;
    morphFaceCoordsList = new DoubleList("morphFaceCoordsList", numFaces);
    morphVertCoordsList = new DoubleList("morphVertCoordsList", numVerts);
    morphNormsList = new DoubleList("morphNormsList", numMorphTris);
    morphTriFaceCoordsList = new DoubleList("morphTriFaceCoordsList", numMorphTris);
    morphTriVertCoordsList = new DoubleList("morphTriVertCoordsList", numMorphTris);
    morphTriEdgeCoordsList = new DoubleList("morphTriEdgeCoordsList", numMorphTris);
    morphTypesList = new RationalList("morphTypesList", numMorphTris);
    for (int f = 0; f < numFaces; ++f) morphFaceCoordsList->setList(f, new DoubleItems(3, f));
    for (int v = 0; v < numVerts; ++v) morphVertCoordsList->setList(v, new DoubleItems(3, v));
    for (int t = 0; t < numMorphTris; ++t) morphNormsList->setList(t, new DoubleItems(3, t));
    MakeArray1(morphTriFaces, numMorphTris);

    const int k = vertDegree;
    for (int i = 0; i < numVerts; ++i) {
        const int* faces = vertFacesList->getListItemsPtr(i);
        const int* edges = vertEdgesList->getListItemsPtr(i);
        DoubleItems* vertexPoint = morphVertCoordsList->getList(i);
        for (int m = 0; m < k; ++m) {
            const int f = faces[m];
            const int t = 2 * (i * k + m);
            // Face m at the vertex lies between the edges to neighbours m and m + 1.
            const int sides[2] = {edges[m], edges[m + 1 < k ? m + 1 : 0]};
            DoubleItems* facePoint = morphFaceCoordsList->getList(f);
            RationalItems* type = faceTypesList->getList(f);
            for (int s = 0; s < 2; ++s) {
                morphTriVertCoordsList->setList(t + s, vertexPoint);
                morphTriFaceCoordsList->setList(t + s, facePoint);
                morphTriEdgeCoordsList->setList(t + s, edgeCoordsList->getList(sides[s]));
                morphTypesList->setList(t + s, type);
                morphTriFaces[t + s] = f;
            }
        }
    }
}

void UniformPoly::setMorph(double t) {
    FatalContext context(path.c_str());
    if (!morphTypesList) genMorph();
    if (!(t >= 0)) t = 0;
    if (t > 1) t = 1;
    morphT = t;
    updateMorph();
}

void UniformPoly::updateMorph() {
    const double rho2 = midRadius2;
    const double t = morphT;
    double r2 = rho2;
    for (int f = 0; f < numFaces; ++f) {
        const Vector3* c = asVector3(faceCoordsList->getListItemsPtr(f));
        Vector3* point = asVector3(morphFaceCoordsList->getListItemsPtr(f));
        double q = vec_length2(c);
        if (q > 1e-6) scale_vec(((rho2 / q - 1) * t + 1), c, point);
        double p2 = vec_length2(point);
        if (p2 > r2) r2 = p2;
    }
    const double a = (rho2 - 1) * t + 1;
    for (int v = 0; v < numVerts; ++v) {
        scale_vec(a, asVector3(vertCoordsList->getListItemsPtr(v)), asVector3(morphVertCoordsList->getListItemsPtr(v)));
    }
    morphRadius = std::sqrt(r2);
    if (!(morphRadius >= a * circumRadius)) morphRadius = a * circumRadius;
    for (int tri = 0; tri < numMorphTris; ++tri) {
        const Vector3* P = asVector3(morphTriFaceCoordsList->getListItemsPtr(tri));
        const Vector3* Q = asVector3(morphTriVertCoordsList->getListItemsPtr(tri));
        const Vector3* E = asVector3(morphTriEdgeCoordsList->getListItemsPtr(tri));
        Vector3 ep, pq, n;
        sub_vec(E, P, &ep);
        sub_vec(P, Q, &pq);
        cross_vec(&ep, &pq, &n);
        normalise_vec(&n);  // a degenerate triangle keeps a zero normal
        *asVector3(morphNormsList->getListItemsPtr(tri)) = n;
    }
}
