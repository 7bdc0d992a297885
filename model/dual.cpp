// The dual by polar reciprocation about the sphere through the edge midpoints: one dual vertex
// per face, one dual face per vertex with its fan centre and oriented normal.
#include <cmath>

#include "model/list_points.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"

static int dualKindOf(int polyNumber) {
    switch (polyNumber) {
        case 20:
        case 59:
            return 1;  // centred on the centroid of three dual vertices
        case 18:
        case 21:
        case 39:
        case 50:
        case 56:
        case 63:
        case 73:
            return 2;  // crossed quadrilaterals, centred on their crossing point
        default:
            return 0;
    }
}

void UniformPoly::genDualCoords() {
    circumRadius = vec_length(asVector3(vertCoordsList->getListItemsPtr(1)));
    midRadius2 = vec_length2(asVector3(edgeCoordsList->getListItemsPtr(1)));
    if (midRadius2 < 1e-6) fatalError("UniformPoly::genDualCoords : inRadius=0\n");
    midRadius = std::sqrt(midRadius2);
    dualRadius = 0;

    dvertCoordsList = new DoubleList("dvertCoordsList", numFaces);
    dfaceCoordsList = new DoubleList("dfaceCoordsList", numVerts);
    dfainCoordsList = new DoubleList("dfainCoordsList", numVerts);
    dfaceNormsList = new DoubleList("dfaceNormsList", numVerts);

    for (int f = 0; f < numFaces; ++f) {
        const Vector3* c = asVector3(faceCoordsList->getListItemsPtr(f));
        double q = vec_length2(c);
        double s = q > 1e-6 ? midRadius2 / q : q;
        Vector3 dv;
        scale_vec(s, c, &dv);
        dvertCoordsList->setList(f, newCoord(f, dv));
        double r = vec_length(&dv);
        if (r > dualRadius) dualRadius = r;
    }
    for (int v = 0; v < numVerts; ++v) {
        Vector3 foot;
        scale_vec(midRadius2, asVector3(vertCoordsList->getListItemsPtr(v)), &foot);
        dfaceCoordsList->setList(v, newCoord(v, foot));
    }
    dualKind = dualKindOf(polyNumber);
    if (dualKind == 2 && vertDegree < 4) fault("crossed dual faces need four faces at every vertex");
    for (int v = 0; v < numVerts; ++v) genDualFace(v);
    for (int v = 0; v < numVerts; ++v) {
        const Vector3* M = asVector3(dfainCoordsList->getListItemsPtr(v));
        const Vector3* N = asVector3(dfaceNormsList->getListItemsPtr(v));
        Vector3 p;
        scale_vec(0.001, N, &p);
        add_to_vec(M, &p);
        dfaceNormsList->lists[v]->id = vec_length2(&p) > vec_length2(M) ? 1 : -1;
    }
}

// Centre point M and normal N of the dual face of vertex v, by the model's dual kind.
void UniformPoly::genDualFace(int v) {
    const int* faces = vertFacesList->getListItemsPtr(v);
    const Vector3* D[4];
    for (int g = 0; g < 4 && g < vertDegree; ++g) D[g] = asVector3(dvertCoordsList->getListItemsPtr(faces[g]));
    DoubleItems* centre = nullptr;
    Vector3 a, b, N;
    if (dualKind == 0 || dualKind == 1) {
        if (dualKind == 0) {
            centre = dfaceCoordsList->getList(v);
        } else {
            Vector3 sum = *D[0];
            add_to_vec(D[1], &sum);
            add_to_vec(D[2], &sum);
            scale_vec_in_place(0.3333333333333333, &sum);
            centre = newCoord(v, sum);
        }
        const Vector3* M = asVector3(centre->data);
        sub_vec(M, D[0], &a);
        sub_vec(M, D[1], &b);
        cross_vec(&a, &b, &N);
    } else {
        double w = vec_dist2(D[0], D[1]);
        Vector3 X;
        intersect_new_vert(D[0], D[1], D[2], D[3], &X);
        int sign = 1;
        if (!(vec_dist2(D[0], &X) <= w && vec_dist2(D[1], &X) <= w)) {
            w = vec_dist2(D[1], D[2]);
            intersect_new_vert(D[1], D[2], D[3], D[0], &X);
            sign = -1;
            if (vec_dist2(D[1], &X) > w || vec_dist2(D[2], &X) > w)
                fatalError("genDualCoords : 4gon expected to cross");
        }
        centre = newCoord(sign, X);
        sub_vec(&X, D[0], &a);
        sub_vec(&X, D[2], &b);
        if (sign == 1)
            cross_vec(&a, &b, &N);
        else
            cross_vec(&b, &a, &N);
    }
    if (!normalise_checked(&N)) fatalError("gen dual coords : face normal\n");
    dfainCoordsList->setList(v, centre);
    dfaceNormsList->setList(v, newCoord(v, N));
}
