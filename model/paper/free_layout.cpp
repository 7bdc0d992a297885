#include "model/paper/free_layout.h"

#include "model/paper/part_grower.h"

bool layOutParts(const PaperSurface& s, const PaperLimits& limits, PaperLayout* layout) {
    sizeLayout(s, layout);
    for (int r = 0; r < static_cast<int>(s.regionTriangles.size()); ++r) {
        if (layout->regionPart[r] >= 0) continue;
        PartGrower grower("layOutParts", s, limits, *layout, startPart(layout));
        if (!grower.laySeed(r)) return false;
        grower.growFreely();
    }
    return true;
}
