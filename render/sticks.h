#pragma once
// Edge sticks: square prisms without end caps from size × p0 to size × p1, half-width
// size × ratio. n is a unit vector perpendicular to the stick; two sides face along n, two
// along e × n (e the stick's direction). The two inner-wound sides rely on two-sided lighting.
#include "model/vector3.h"
#include "render/tints.h"

void drawStick(const Vector3& p0, const Vector3& p1, const Vector3& n, double size, double ratio);
// The same prism, each end in the edgeTint of its own (unscaled) point, blended along the stick.
void drawStickColoured(const Vector3& p0, const Vector3& p1, const Vector3& n, double size, double ratio);
// With n the unit normal of the plane through the centre and both points.
void drawStickRadial(const Vector3& p0, const Vector3& p1, double size, double ratio);
void drawStickRadialColoured(const Vector3& p0, const Vector3& p1, double size, double ratio);

// A vertex ball: a GLUT sphere of 7 slices and 6 stacks at centre, in the current material.
void drawBall(const Vector3& centre, double radius);
// A ball at scale × p; in colour mode 1 its material is first set to tint(p).
void drawTintedBall(const Vector3& p, double scale, double radius, int mode, Tint tint);
