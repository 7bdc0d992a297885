#pragma once
// The flat net of a model as a printable SVG page (A4, millimetres).
#include <cstdio>

class UniformPoly;

struct NetSvgOptions {
    bool tabs = false;  // a glue tab on one side of every cut edge
    double edgeMm = 0;  // the printed length of an edge; 0: the largest that fits the page
};

// The largest edge length, in millimetres, at which the model's net (with its tabs, if asked)
// fits the printable area of the page.
double largestNetEdgeMm(const UniformPoly& poly, const NetSvgOptions& options);

// Writes the page; false, having written nothing, when options.edgeMm is more than fits.
bool writeNetSvg(const UniformPoly& poly, int modelNumber, const NetSvgOptions& options, std::FILE* out);
