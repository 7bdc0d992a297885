#pragma once
// The paper surface unfolded into a net: faces wider than the page split, the regions laid flat
// into parts (alike by the model's turns where it has them), their sides marked, their tabs added.
#include <cstddef>
#include <vector>

#include "model/paper/paper_net.h"
#include "model/paper/paper_surface.h"
#include "model/rigid_motion.h"

// A surface of more triangles than this is refused (its layout's tests grow with the square of
// them), by that name.
constexpr size_t mostNetTriangles = 30000;

// turns: the model's turns, to print parts alike by them once each with the number to make;
// null to lay out every part. fits: false (and no parts) when a region is larger than the limits.
PaperNet unfoldSurface(const PaperSurface& surface, const PaperLimits& limits, const std::vector<RigidMotion>* turns,
                       bool* fits);
