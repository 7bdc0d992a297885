#include "off_writer.h"

#include "model/uniform_poly.h"
#include "model/vector3.h"

static void writePoint(const Vector3* p, FILE* out) { std::fprintf(out, "%.17g %.17g %.17g\n", p->x, p->y, p->z); }

void writeOff(const UniformPoly& poly, FILE* out) {
    std::fprintf(out, "OFF\n%d %d %d\n", poly.numVerts, poly.numFaces, poly.numEdges);
    for (int v = 0; v < poly.numVerts; ++v) writePoint(asVector3(poly.vertCoordsList->getListItemsPtr(v)), out);
    for (int f = 0; f < poly.numFaces; ++f) {
        int n = poly.faceTypesList->getListItemsPtr(f)[0].n;
        const int* walk = poly.faceVertsList->getListItemsPtr(f);
        std::fprintf(out, "%d", n);
        for (int j = 0; j < n; ++j) std::fprintf(out, " %d", walk[j]);
        std::fprintf(out, "\n");
    }
}

// The dual has a vertex for every face (its pole) and a face for every vertex, walked through the
// faces around that vertex in their cyclic order.
bool writeDualOff(const UniformPoly& poly, FILE* out) {
    if (poly.hasHemiFaces) return false;
    std::fprintf(out, "OFF\n%d %d %d\n", poly.numFaces, poly.numVerts, poly.numEdges);
    for (int f = 0; f < poly.numFaces; ++f) writePoint(asVector3(poly.dvertCoordsList->getListItemsPtr(f)), out);
    for (int v = 0; v < poly.numVerts; ++v) {
        const int* faces = poly.vertFacesList->getListItemsPtr(v);
        std::fprintf(out, "%d", poly.vertDegree);
        for (int j = 0; j < poly.vertDegree; ++j) std::fprintf(out, " %d", faces[j]);
        std::fprintf(out, "\n");
    }
    return true;
}
