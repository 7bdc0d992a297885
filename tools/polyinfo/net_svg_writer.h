#pragma once
// One page of a paper net as an SVG document in millimetres. Every mark carries its class (paper,
// tab, cut, tabfold, mountain, valley, label, caption, heading, key) and, where it has them, its
// part (data-part), the copies to make (data-make), the model's face (data-face) and the number
// of its cut edge (data-label); a side split at its middle into the tab's half and the rest has
// data-half on both lines.
#include <cstdio>

#include "net_pages.h"

class UniformPoly;

void writeNetSvgPage(const UniformPoly& poly, const NetPage& page, std::FILE* out);
