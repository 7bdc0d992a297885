#pragma once
// Applies a hand-held turn of the view in OpenGL, about the point the camera looks at.
class Trackball;

// Multiplies the modelview matrix so that what is drawn next, placed by a camera that looks at a
// point pivotDistance in front of it, turns about that point by the trackball's turn and is seen
// from eyeDistance instead. Call it before the camera's own placement (gluLookAt).
void applyViewTurn(const Trackball& ball, double pivotDistance, double eyeDistance);
