#include "model_summary.h"

#include <cstdio>
#include <map>
#include <utility>

#include "model/uniform_poly.h"

const char* const summaryHeader =
    "number\tname\tV\tE\tF\tk\tfaces\tedge_length\tcircum_radius\tmid_radius\tdual_radius\tmorph_radius\t"
    "dual_kind\themi\tclockwise\tnet_links";

std::string facesByType(const UniformPoly& poly) {
    std::map<std::pair<int, int>, std::pair<Rational, int>> counts;  // by (shape index, n)
    for (int f = 0; f < poly.numFaces; ++f) {
        const Rational& type = poly.faceTypesList->getListItemsPtr(f)[0];
        auto& entry = counts[{type.shapeIndex, type.n}];
        entry.first = type;
        ++entry.second;
    }
    std::string text;
    for (const auto& [key, entry] : counts) {
        const Rational& t = entry.first;
        int d = t.d < t.n - t.d ? t.d : t.n - t.d;  // {n/d} and {n/(n-d)} are one polygon
        if (!text.empty()) text += ' ';
        text += std::to_string(entry.second) + "x{" + std::to_string(t.n);
        if (d != 1) text += "/" + std::to_string(d);
        text += "}";
    }
    return text;
}

static int countLinks(const NetNode* node) {
    int links = 0;
    for (int c = 0; c < node->numChildren; ++c) links += 1 + countLinks(node->children[c]);
    return links;
}

int netLinks(const UniformPoly& poly) { return poly.netRoot ? countLinks(poly.netRoot) : 0; }

std::string summaryRow(UniformPoly& poly) {
    poly.setMorph(0.5);
    char row[512];
    std::snprintf(row, sizeof row, "%d\t%s\t%d\t%d\t%d\t%d\t%s\t%.9f\t%.9f\t%.9f\t%.9f\t%.9f\t%d\t%d\t%d\t%d",
                  poly.polyNumber, poly.name.c_str(), poly.numVerts, poly.numEdges, poly.numFaces, poly.vertDegree,
                  facesByType(poly).c_str(), poly.edgeLength, poly.circumRadius, poly.midRadius, poly.dualRadius,
                  poly.morphRadius, poly.dualKind, poly.hasHemiFaces ? 1 : 0, poly.hasClockwiseFaces ? 1 : 0,
                  netLinks(poly));
    return row;
}
