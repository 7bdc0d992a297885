#pragma once

#include <vector>

#include "tools/gen_catalogue/vec3.h"

// A polyhedron as a construction leaves it: points on the unit sphere and every face as the walk
// of its regular polygon (consecutive entries joined by an edge), in no particular orientation.
struct RawPolyhedron {
    std::vector<Vec3> points;
    std::vector<std::vector<int>> faces;
};
