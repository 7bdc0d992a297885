#include "model/paper_net.h"

#include "model/paper_layout.h"
#include "model/paper_sides.h"
#include "model/paper_tabs.h"

PaperNet unfoldSurface(const PaperSurface& s, const PaperLimits& limits, bool* fits) {
    PaperLayout layout;
    PaperNet net;
    *fits = layOutParts(s, limits, &layout);
    if (!*fits) return net;
    net.parts.resize(layout.partRegions.size());
    for (size_t p = 0; p < net.parts.size(); ++p) {
        PaperPart& part = net.parts[p];
        part.regions = layout.partRegions[p];
        part.parentRegion = layout.partParents[p];
        for (int t : layout.partTriangles[p]) {
            part.triangles.push_back(layout.where[t]);
            part.triangleFace.push_back(s.triangles[t].face);
        }
    }
    markSides(s, layout, &net);
    if (limits.tabDepth > 0) net.tabsThatMiss = addTabs(limits, &net);
    return net;
}
