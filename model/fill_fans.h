#pragma once
// Which points the styles fill their faces with, by place in the model's lists, so that the
// drawings and the meshes written out (model/style_meshes.h) fill the same triangles.
#include "model/vector3.h"

class UniformPoly;

// Face f's fan: from its centre (faceCoordsList) round count points of sfanCoordsList, the
// outline of its visible region: n for a convex face, 2n for a star (its outer vertices and
// crossings alternating).
struct FaceFanRim {
    const int* points;
    int count;
};
FaceFanRim faceFanRim(const UniformPoly& poly, int face);

// A crossed dual face (dualKind 2) is two triangles that meet at its centre point X: the corners
// c of the face (places in the vertex's list of faces) in the order (c[0], c[1], X) and
// (X, c[2], c[3]), as the crossing's sign orders them.
const int* crossedDualCorners(const UniformPoly& poly, int vertex);

// The hub of truncation face f's fan: the old face's centre for a cut face, the mean of its
// points for a vertex face.
Vector3 truncationHub(const UniformPoly& poly, int face);
