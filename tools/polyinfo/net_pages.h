#pragma once
// A model's paper net laid onto pages: every part of the net, turned a quarter where that makes
// it fit, packed in rows under the page's heading, with a caption naming the part (and how many
// copies to make) and a key along the foot of every page. The pages are a list of marks that the
// SVG and PDF writers draw alike.
#include <string>
#include <vector>

#include "model/paper/flat_geometry.h"

class UniformPoly;

struct PaperSize {
    const char* name;
    double width, height;  // millimetres
};

extern const PaperSize paperSizes[2];  // A4, US Letter

struct NetOptions {
    bool tabs = false;  // glue tabs (one per cut edge)
    double edgeMm = 0;  // the printed length of an edge; 0: chosen to suit the page
    const PaperSize* paper = &paperSizes[0];
    int page = 1;  // the page --net-svg writes
};

enum class MarkKind { Paper, Tab, Cut, TabFold, Mountain, Valley, Label, Caption, Heading, Key };

struct PageMark {
    MarkKind kind;
    std::vector<Flat2> points = {};  // a polygon, a line's two ends, or where a text starts
    std::string text = "";
    double size = 0, angle = 0;  // a text's height and its turn in degrees (clockwise on the page)
    int part = -1, face = -1, label = 0, make = 1;
    char letter = 0;    // of a cut side and its number, as the net has it
    bool half = false;  // a line along half a side (the tab's half, or the rest)
};

struct NetPage {
    double width, height;
    std::vector<PageMark> marks;
};

// The pages; none, with why set, when the page has no room for the model's triangles at the edge
// length (wider faces are cut into pieces that fit, triangles larger than the page halved) or the
// net has no part. A solid that fails its checks ends the program in modelSolid, named.
std::vector<NetPage> netPages(const UniformPoly& poly, const NetOptions& options, std::string* why);
