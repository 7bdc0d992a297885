#include "model/paper/paper_layout.h"

#include <string>

#include "model/solid/stage_checks.h"

void sizeLayout(const PaperSurface& s, PaperLayout* layout) {
    layout->partOf.assign(s.triangles.size(), -1);
    layout->where.assign(s.triangles.size(), FlatTriangle{});
    layout->regionPart.assign(s.regionTriangles.size(), -1);
}

int startPart(PaperLayout* layout) {
    layout->partRegions.emplace_back(), layout->partParents.emplace_back(), layout->partTriangles.emplace_back();
    return static_cast<int>(layout->partRegions.size()) - 1;
}

void spendSteps(const char* stage, size_t n, PaperLayout* layout) {
    layout->steps += n;
    if (layout->steps > mostLayoutSteps)
        stageFailed(stage, "the layout takes more than " + std::to_string(mostLayoutSteps) + " steps (" +
                               std::to_string(layout->partOf.size()) + " triangles)");
}
