#pragma once
// How each kind of mark is drawn on paper, the same in SVG and PDF: fill, line colour and width
// (millimetres), and the dashes of a line (on, off, ...; none for a solid line).
#include <vector>

#include "net_pages.h"

struct Rgb {
    double r, g, b;
};

struct MarkStyle {
    const char* name;  // the class the SVG gives the mark
    bool filled;
    Rgb fill;
    double lineWidth;  // 0: no outline
    Rgb line;
    std::vector<double> dashes;
};

const MarkStyle& markStyle(MarkKind kind);

// The paper colour of a face of the given shape index.
Rgb shapeFill(int shapeIndex);
