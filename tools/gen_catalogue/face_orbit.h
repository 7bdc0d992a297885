#pragma once

#include <vector>

#include "tools/gen_catalogue/raw_polyhedron.h"

// The polyhedron made by moving the generating point and the base faces (given by their corner
// points, in walk order) by every element of the group. Vertices are numbered in the order the
// group moves the generating point; a face met again (same corners) is kept once.
RawPolyhedron orbitPolyhedron(const std::vector<Mat3>& group, Vec3 generator,
                              const std::vector<std::vector<Vec3>>& baseFaces);

// The corners of a face walked by alternately reflecting in two mirrors through one axis,
// starting at x; empty when the walk collapses to fewer than three corners or runs over some
// corner twice (a doubled polygon, which is no face).
std::vector<Vec3> mirrorWalk(Vec3 x, const Mat3& first, const Mat3& second);

// The corners x, r x, r r x, ... up to the return to x; empty when fewer than three.
std::vector<Vec3> rotationWalk(Vec3 x, const Mat3& r);
