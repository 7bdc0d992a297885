#pragma once
// Glue tabs: one per cut edge, on whichever of its two sides has room, the largest of a few
// shapes that overlaps no paper and no other tab of the part it hangs from.
#include "model/paper_net.h"

// Returns the number of cut edges that got no tab.
int addTabs(const PaperLimits& limits, PaperNet* net);

// The tab of depth and base angle (radians) on the side a-b, the paper on its left.
std::vector<Flat2> tabShape(Flat2 a, Flat2 b, double depth, double angle);
