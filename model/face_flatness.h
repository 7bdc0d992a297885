#pragma once
// How flat a face of a model must be, and how far apart its corners, for the model to be read:
// the one policy for both, as shares of the model's size (its farthest vertex's distance from the
// centre, as for every tolerance of the solid: model/solid/tolerances.h takes its weld from here).
// A face beyond them is refused at load, named.
#include <string>
#include <vector>

#include "model/vector3.h"

// A face is planar when each of its corners lies within this share of the size from the face's
// plane. Files written by other tools carry 6 to 8 decimals, which bends a face by up to some
// 1e-7 of its size; a face bent by more than 1e-5 of it was not meant flat.
constexpr double planarShare = 1e-5;
// Two corners of a face nearer each other than this share of the size are one point: the face
// is refused.
constexpr double weldShare = 1e-8;

// The plane a face lies in: through its corners' centroid, square to their Newell normal (the
// sum of the outline's cross products about the centroid), unit length; a zero normal when the
// outline encloses no area. twiceArea is that sum's length: twice the area the outline encloses,
// counted as often as it winds round it.
struct FacePlaneFit {
    Vector3 centroid;
    Vector3 normal;
    double twiceArea;
};
FacePlaneFit fitFacePlane(const std::vector<Vector3>& corners);

// Why a face of a model of the given size is refused, or "" when it is not: two corners at one
// point ("has vertices 3 and 7 at one point: ..."), an outline that encloses next to no area (twice
// that area at most the weld times the size), or a corner off its plane by more than the planar
// tolerance. vertices are the corners' vertex numbers, for the message.
std::string faceFlatnessFault(const std::vector<Vector3>& corners, const std::vector<int>& vertices, double size);
