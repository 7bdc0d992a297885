#pragma once
// Face textures: the polygon {n} or star {n/d} inscribed in the circle of radius 1/2 about the
// centre of a 256 x 256 picture (first vertex at the right, counter-clockwise, texture t upwards;
// star crossings at the inner radius), framed by an opaque band along the inside of its outline.
// The interior is transparent, so the lit face colour shows there.
#include "tools/gen_pictures/image.h"

Image faceTexture(int n, int d);
