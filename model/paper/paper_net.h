#pragma once
// A paper model's net: the surface cut into parts, each a tree of regions laid flat without
// overlap and small enough for the page, with its folds (mountain or valley, seen from the
// printed side), the sides of its cut edges (each cut edge numbered, its two sides carrying the
// number) and glue tabs, one per cut edge on one of its sides, overlapping nothing.
#include <cstddef>
#include <vector>

#include "model/paper/flat_geometry.h"

enum class FoldKind { Mountain, Valley };

struct PaperFold {
    Flat2 a, b;
    FoldKind kind;
};

// One side of a cut edge: a runs to b with the paper on the left.
struct PaperCut {
    Flat2 a, b;
    int label;
    Flat2 inner = {0, 0};  // the centre of its triangle, on the paper
    // 0 or 1 where every seam of its number joins a side of colour 0 to one of colour 1: then
    // the sides of one colour carry the tabs. -1 otherwise: every side with the number carries a
    // tab on the same half (its first, or where that has no room on some side, its second); the
    // side it meets runs the other way, so each half of a seam gets one tab.
    int colour = 0;
    // 'a' or 'b' where more than two sides share the number and they take the two colours: an
    // 'a' side glues to a 'b' side, and the sides of one letter are alike. 0 otherwise: two sides
    // glue to each other, or every side with the number to any other.
    char letter = 0;
    // Where the tab's base runs along the side, as shares of it from a: none (0, 0), the whole
    // (0, 1), the first half (0, 0.5) or the second (0.5, 1).
    double tabFrom = 0, tabTo = 0;
};

struct PaperTab {
    std::vector<Flat2> outline;  // convex, starting with its base
    int label;
};

struct PaperPart {
    std::vector<int> regions;       // in the order they were laid
    std::vector<int> parentRegion;  // by entry of regions: the region it hangs from, -1 first
    std::vector<FlatTriangle> triangles;
    std::vector<int> triangleFace;  // the model's face each triangle lies on
    std::vector<PaperFold> folds;
    std::vector<PaperCut> cuts;
    std::vector<PaperTab> tabs;
    int make = 1;  // copies of this part the model takes
};

struct PaperLimits {
    double width = 1e300, height = 1e300;  // a part (with its tabs) fits this box, either way round
    double tabDepth = 5;                   // the deepest tab; 0: no tabs
};

struct PaperNet {
    std::vector<PaperPart> parts;
    int labels = 0;        // cut edges, numbered from 1
    int tabsThatMiss = 0;  // cut edges whose tab found no free place on either side
    size_t tabSteps = 0;   // triangles and tabs a trial tab was held against
};
