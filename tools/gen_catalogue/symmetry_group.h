#pragma once

#include <vector>

#include "tools/gen_catalogue/vec3.h"

// Every product of the generators, found breadth first from the identity; the order of the
// result is fixed by the order of the generators.
std::vector<Mat3> closeGroup(const std::vector<Mat3>& generators);
