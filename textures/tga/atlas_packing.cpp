#include "textures/tga/atlas_packing.h"

#include <algorithm>

namespace {

// The left edge, on a multiple of width, where a box lies lowest on the columns (the height of
// each texel column so far); foot is set to the height it rests on.
int lowestPlace(const std::vector<int>& columns, int width, int& foot) {
    const int atlasWidth = static_cast<int>(columns.size());
    int best = 0;
    foot = -1;
    for (int x = 0; x + width <= atlasWidth; x += width) {
        const int top = *std::max_element(columns.begin() + x, columns.begin() + x + width);
        if (foot < 0 || top < foot) {
            foot = top;
            best = x;
        }
    }
    return best;
}

}  // namespace

int packAtlas(std::vector<AtlasBox>& boxes, int atlasWidth) {
    std::vector<AtlasBox*> order;
    for (AtlasBox& box : boxes)
        if (box.width > 0 && box.height > 0 && box.width <= atlasWidth) order.push_back(&box);
    std::stable_sort(order.begin(), order.end(), [](const AtlasBox* a, const AtlasBox* b) {
        return a->height != b->height ? a->height > b->height : a->width > b->width;
    });
    std::vector<int> columns(static_cast<size_t>(std::max(atlasWidth, 0)), 0);
    int used = 0;
    for (AtlasBox* box : order) {
        int foot = 0;
        box->x = lowestPlace(columns, box->width, foot);
        box->y = foot;
        box->placed = true;
        std::fill(columns.begin() + box->x, columns.begin() + box->x + box->width, foot + box->height);
        used = std::max(used, foot + box->height);
    }
    return used;
}
