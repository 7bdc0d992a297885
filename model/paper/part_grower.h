#pragma once
// One part of a paper net as it grows: regions laid flat one by one, each turned about a side it
// shares with a region already laid so that the two meet there, taken only where it overlaps
// nothing laid and the part still fits the limits. What was laid since a mark can be taken back.
// Its steps count in the layout's under the name of the stage that grows it.
#include <vector>

#include "model/paper/paper_layout.h"
#include "model/paper/paper_net.h"

class PartGrower {
public:
    PartGrower(const char* stage, const PaperSurface& surface, const PaperLimits& limits, PaperLayout& layout,
               int part);

    bool laySeed(int region);
    // Hinged on any side it shares with the part; false when no hinge lets it lie free.
    bool layNeighbour(int region);
    // Takes neighbours breadth first, from every side laid, until none more fits.
    void growFreely();

    struct Mark {
        size_t triangles, regions;
        FlatBox box;
    };
    Mark mark() const;
    void rollback(const Mark& mark);

private:
    struct Hinge {
        int laid, side;  // a laid triangle and its side across which the next region hangs
    };
    bool tryHinge(const Hinge& hinge);
    bool fits(const FlatBox& box) const;
    bool overlapsLaid(const FlatTriangle& t, const FlatBox& tb);

    const char* stage;
    const PaperSurface& s;
    const PaperLimits& limits;
    PaperLayout& out;
    int part;
    FlatBox box;
    std::vector<FlatBox> boxes;  // by laid triangle of the part, in partTriangles order

    struct Motion;
    bool tryLay(int region, const Motion& motion, int parent);
};
