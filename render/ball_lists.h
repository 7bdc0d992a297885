#pragma once
// The vertex balls, GLUT solid spheres of 7 slices and 6 stacks, kept in display lists by
// radius: GLUT builds a sphere's vertices afresh on every call, a list once for each size.

// Draws the sphere of this radius at the origin in the current material.
void drawSphere(double radius);
