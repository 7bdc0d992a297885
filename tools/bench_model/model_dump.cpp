#include "model_dump.h"

#include <map>
#include <string>

#include "model/uniform_poly.h"

namespace {

// Remembers where each Items was first written, so that a list holding the same object again
// shows "= list slot" instead of the values.
using SeenItems = std::map<const void*, std::string>;

void writeElement(int value, std::FILE* out) { std::fprintf(out, " %d", value); }
void writeElement(double value, std::FILE* out) { std::fprintf(out, " %a", value); }
void writeElement(const Rational& r, std::FILE* out) {
    std::fprintf(out, " %d/%d:%d%d%d:%d", r.n, r.d, r.isConvex, r.isRetro, r.isDegenerate, r.shapeIndex);
}

template <typename T>
void writeItems(const Items<T>* items, std::FILE* out) {
    std::fprintf(out, " id %d count %d :", items->id, items->itemCount);
    for (int j = 0; j < items->itemCount; ++j) writeElement(items->data[j], out);
}

template <typename T>
void writeList(const ItemsList<T>* list, SeenItems& seen, std::FILE* out) {
    if (!list) {
        std::fprintf(out, "(no list)\n");
        return;
    }
    std::fprintf(out, "%s %d\n", list->name, list->slotCount);
    for (int i = 0; i < list->slotCount; ++i) {
        const Items<T>* items = list->lists[i];
        std::fprintf(out, "  %d", i);
        if (!items) {
            std::fprintf(out, " null\n");
            continue;
        }
        auto found = seen.find(items);
        if (found != seen.end()) {
            std::fprintf(out, " = %s\n", found->second.c_str());
            continue;
        }
        seen[items] = std::string(list->name) + " " + std::to_string(i);
        writeItems(items, out);
        std::fprintf(out, "\n");
    }
}

void writeNode(const NetNode* node, int depth, std::FILE* out) {
    std::fprintf(out, "%*snode face %d edge %d hinge %d %d fold %a axis %a %a %a children %d\n", depth * 2, "",
                 node->face, node->hingeEdge, node->hingeVert1, node->hingeVert2, node->foldAngle, node->hingeAxis.x,
                 node->hingeAxis.y, node->hingeAxis.z, node->numChildren);
    for (int c = 0; c < node->numChildren; ++c) writeNode(node->children[c], depth + 1, out);
}

void writeScalars(const UniformPoly& p, std::FILE* out) {
    std::fprintf(out, "model %d '%s' V %d F %d E %d k %d\n", p.polyNumber, p.name.c_str(), p.numVerts, p.numFaces,
                 p.numEdges, p.vertDegree);
    std::fprintf(out, "radii mid %a mid2 %a circum %a dual %a morph %a edge %a morphT %a\n", p.midRadius, p.midRadius2,
                 p.circumRadius, p.dualRadius, p.morphRadius, p.edgeLength, p.morphT);
    std::fprintf(out, "dualKind %d clockwise %d hemi %d morphTris %d\n", p.dualKind, p.hasClockwiseFaces,
                 p.hasHemiFaces, p.numMorphTris);
    std::fprintf(out, "vertTypes");
    writeItems(p.vertTypes, out);
    std::fprintf(out, "\nsymbolTypes");
    writeItems(p.symbolTypes, out);
    std::fprintf(out, "\nhemiFlags");
    for (int f = 0; f < p.numFaces; ++f) std::fprintf(out, " %d", p.faceHemiFlags[f]);
    std::fprintf(out, "\nmorphTriFaces");
    for (int t = 0; t < p.numMorphTris; ++t) std::fprintf(out, " %d", p.morphTriFaces[t]);
    std::fprintf(out, "\n");
}

void writeAllLists(const UniformPoly& p, std::FILE* out) {
    SeenItems seen;
    writeList(p.vertCoordsList, seen, out);
    writeList(p.vertVertsList, seen, out);
    writeList(p.faceTypesList, seen, out);
    writeList(p.faceVertsList, seen, out);
    writeList(p.vertFacesList, seen, out);
    writeList(p.edgeVertsList, seen, out);
    writeList(p.vertEdgesList, seen, out);
    writeList(p.edgeFacesList, seen, out);
    writeList(p.faceEdgesList, seen, out);
    writeList(p.faceFacesList, seen, out);
    writeList(p.edgeEdgesList, seen, out);
    writeList(p.edgeTypesList, seen, out);
    writeList(p.faceCoordsList, seen, out);
    writeList(p.faceNormsList, seen, out);
    writeList(p.faceOutNormsList, seen, out);
    writeList(p.edgeCoordsList, seen, out);
    writeList(p.edgeNormsList, seen, out);
    writeList(p.sfanVertsList, seen, out);
    writeList(p.sfanCoordsList, seen, out);
    writeList(p.dvertCoordsList, seen, out);
    writeList(p.dfaceCoordsList, seen, out);
    writeList(p.dfainCoordsList, seen, out);
    writeList(p.dfaceNormsList, seen, out);
    writeList(p.morphFaceCoordsList, seen, out);
    writeList(p.morphVertCoordsList, seen, out);
    writeList(p.morphNormsList, seen, out);
    writeList(p.morphTriFaceCoordsList, seen, out);
    writeList(p.morphTriVertCoordsList, seen, out);
    writeList(p.morphTriEdgeCoordsList, seen, out);
    writeList(p.morphTypesList, seen, out);
    writeList(p.truVCoordsList, seen, out);
    writeList(p.truFaceNormsList, seen, out);
    writeList(p.truVertFacesList, seen, out);
    writeList(p.truFaceVertsList, seen, out);
}

// The morph and truncation shapes for other parameters than the ones construction uses.
void writeAnimated(UniformPoly& p, std::FILE* out) {
    for (double t : {0.0, 0.3, 1.0, -0.2, 1.7}) {
        p.setMorph(t);
        SeenItems seen;
        std::fprintf(out, "setMorph %a: morphT %a morphRadius %a\n", t, p.morphT, p.morphRadius);
        writeList(p.morphFaceCoordsList, seen, out);
        writeList(p.morphVertCoordsList, seen, out);
        writeList(p.morphNormsList, seen, out);
    }
    for (double x : {0.0, 0.7, 1.0}) {
        p.truncate(x);
        SeenItems seen;
        std::fprintf(out, "truncate %a\n", x);
        writeList(p.truVCoordsList, seen, out);
    }
}

}  // namespace

void dumpModel(UniformPoly& poly, std::FILE* out) {
    // The morph and the truncation as they stand before either is moved.
    poly.setMorph(poly.morphT);
    poly.truncate(0.5);
    writeScalars(poly, out);
    writeAllLists(poly, out);
    std::fprintf(out, "net\n");
    writeNode(poly.netRoot, 1, out);
    writeAnimated(poly, out);
}
