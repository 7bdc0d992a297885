// Pictures packed into the shared panel texture: every one inside it, none overlapping another,
// and the panel's own set of sizes in half the height rows of equal shelves needed.
#include <gtest/gtest.h>

#include <vector>

#include "textures/tga/atlas_packing.h"

namespace {

constexpr int atlasWidth = 1024;

struct SizeCount {
    int width, height, count;
};

// The sizes of the pictures the program offers to the atlas (every scene's panel and the shell's
// menu), 81 pictures, 466,432 texels.
const std::vector<SizeCount> programPictures = {
    {16, 32, 1},   {32, 32, 1},  {32, 64, 15},  {32, 128, 2},  {64, 32, 4},   {64, 64, 4},  {64, 128, 5},
    {128, 16, 10}, {128, 32, 7}, {128, 64, 25}, {128, 128, 1}, {128, 256, 1}, {256, 32, 3}, {256, 64, 2},
};

std::vector<AtlasBox> boxesOf(const std::vector<SizeCount>& sizes) {
    std::vector<AtlasBox> boxes;
    for (const SizeCount& size : sizes)
        for (int i = 0; i < size.count; ++i) boxes.push_back({size.width, size.height});
    return boxes;
}

bool overlap(const AtlasBox& a, const AtlasBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every placed box lies within the atlas width and the height returned, and no two overlap.
void expectSoundLayout(const std::vector<AtlasBox>& boxes, int used) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const AtlasBox& box = boxes[i];
        if (!box.placed) continue;
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, atlasWidth) << "box " << i;
        EXPECT_LE(box.y + box.height, used) << "box " << i;
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[j].placed) {
                EXPECT_FALSE(overlap(box, boxes[j])) << "boxes " << i << " and " << j;
            }
    }
}

TEST(AtlasPacking, TheProgramsPicturesFitHalfTheAtlasWithoutOverlap) {
    std::vector<AtlasBox> boxes = boxesOf(programPictures);
    const int used = packAtlas(boxes, atlasWidth);
    for (const AtlasBox& box : boxes) EXPECT_TRUE(box.placed);
    expectSoundLayout(boxes, used);
    EXPECT_LE(used, 512) << "the texture would be 1024 high";
}

TEST(AtlasPacking, EdgeCasesStaySound) {
    struct Case {
        const char* what;
        std::vector<SizeCount> sizes;
        int used;  // the height expected
    };
    const std::vector<Case> cases = {
        {"nothing", {}, 0},
        {"one row exactly full", {{256, 16, 4}}, 16},
        {"one over a full row", {{256, 16, 5}}, 32},
        {"a short picture beside a tall one, not on top", {{512, 64, 1}, {512, 16, 1}}, 64},
        {"small ones filling the hole beside a tall one", {{512, 64, 1}, {256, 32, 4}}, 64},
        {"wider than the atlas: left out", {{2048, 16, 1}, {64, 16, 1}}, 16},
    };
    for (const Case& c : cases) {
        std::vector<AtlasBox> boxes = boxesOf(c.sizes);
        const int used = packAtlas(boxes, atlasWidth);
        EXPECT_EQ(used, c.used) << c.what;
        expectSoundLayout(boxes, used);
        for (const AtlasBox& box : boxes) EXPECT_EQ(box.placed, box.width <= atlasWidth) << c.what;
    }
}

}  // namespace
