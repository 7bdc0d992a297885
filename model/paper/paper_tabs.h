#pragma once
// Glue tabs, each the largest of a few shapes that overlaps no paper and no other tab of the part
// it hangs from: on the sides of one colour of each number (for two sides glued to each other, on
// whichever has room); where sides glue to copies of themselves, a tab on the first half of each.
#include <cstddef>

#include "model/paper/paper_net.h"

// A net whose tabs would be held against paper and other tabs more often than this is refused
// by that name.
constexpr size_t mostTabSteps = 50000000;

// Returns the number of tabs that found no room.
int addTabs(const PaperLimits& limits, PaperNet* net);

// The tab on the side a-b (the paper on its left) with its base angles at a and b (radians), as
// deep as asked where its top keeps a tenth of the base, shallower otherwise.
std::vector<Flat2> tabShape(Flat2 a, Flat2 b, double depth, double angleA, double angleB);
