#pragma once
// The faces of the dual style: one per vertex of the polyhedron, as a fan round its centre
// point, or for crossed quadrilaterals as two triangles meeting at the crossing point.
class PolyRenderable;

// At scale s; with textured, every corner gets its coordinates in the face's plane and the
// whole dual one picture (texturing is the caller's to switch).
void drawDualFaces(const PolyRenderable& r, double s, bool textured);
