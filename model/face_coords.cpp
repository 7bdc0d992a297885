// Face centres, face normals and outward directions, edge midpoints; warnings for clockwise
// and hemispherical faces go to the report.
#include <cstdio>

#include "base/make_array.h"
#include "base/report_log.h"
#include "model/list_points.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"

static void reportFaceWarning(int polyNumber, const char* text) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", polyNumber);
    reportPieces(number, text);
}

void UniformPoly::genFaceCoords() {
    faceCoordsList = new DoubleList("faceCoordsList", numFaces);
    faceNormsList = new DoubleList("faceNormsList", numFaces);
    faceOutNormsList = new DoubleList("faceOutNormsList", numFaces);
    MakeArray1(faceHemiFlags, numFaces);
    hasClockwiseFaces = false;
    hasHemiFaces = false;
    for (int i = 0; i < numFaces; ++i) {
        const Rational& type = faceTypesList->getListItemsPtr(i)[0];
        const int* fv = faceVertsList->getListItemsPtr(i);
        Vector3 c = {0, 0, 0};
        for (int j = 0; j < type.n; ++j) add_to_vec(asVector3(vertCoordsList->getListItemsPtr(fv[j])), &c);
        scale_vec_in_place(1.0 / type.n, &c);
        faceCoordsList->setList(i, newCoord(i, c));

        Vector3 u, w, normal;
        sub_vec(asVector3(vertCoordsList->getListItemsPtr(fv[0])), &c, &u);
        sub_vec(asVector3(vertCoordsList->getListItemsPtr(fv[1])), &c, &w);
        cross_vec(&u, &w, &normal);
        double len = vec_length(&normal);
        if (!(len >= 1e-6)) fatalError("Uniform Poly Contruct, face normal\n");
        if (type.isRetro) len = -len;
        scale_vec_in_place(1.0 / len, &normal);
        faceNormsList->setList(i, newCoord(i, normal));

        if (c.x * normal.x < 0 && c.y * normal.y < 0 && c.z * normal.z < 0) hasClockwiseFaces = true;
        double centreDist = vec_length(&c);
        if (centreDist >= 1e-6) {
            Vector3 out;
            scale_vec(1.0 / centreDist, &c, &out);
            faceOutNormsList->setList(i, newCoord(i, out));
            faceHemiFlags[i] = 0;
        } else {
            faceOutNormsList->setList(i, newCoord(i, normal));
            faceHemiFlags[i] = 1;
            hasHemiFaces = true;
        }
    }
    if (hasClockwiseFaces) reportFaceWarning(polyNumber, " has (some) clockwise faces");
    if (hasHemiFaces) reportFaceWarning(polyNumber, " has (some) hemispherical faces");
}

void UniformPoly::genEdgeCoords() {
    edgeCoordsList = new DoubleList("edgeCoordsList", numEdges);
    edgeNormsList = new DoubleList("edgeNormsList", numEdges);
    for (int e = 0; e < numEdges; ++e) {
        const int* ends = edgeVertsList->getListItemsPtr(e);
        Vector3 p;
        add_vec(asVector3(vertCoordsList->getListItemsPtr(ends[0])),
                asVector3(vertCoordsList->getListItemsPtr(ends[1])), &p);
        scale_vec_in_place(0.5, &p);
        edgeCoordsList->setList(e, newCoord(e, p));
        Vector3 dir;
        set_length(1.0, &p, &dir);  // an edge through the centre keeps a zero direction
        edgeNormsList->setList(e, newCoord(e, dir));
    }
}
