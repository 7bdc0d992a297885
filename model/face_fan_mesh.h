#pragma once
// The fan a face is filled with, added to a mesh: from the face's centre round the outline of
// its visible region (a star's outer vertices and crossings alternating), at a scale and moved
// by a motion; the normal is the face's, turned away from the centre.
#include "model/poly_mesh.h"
#include "model/rigid_motion.h"

class UniformPoly;

void addFaceFan(PolyMesh& mesh, const UniformPoly& poly, int face, double scale, const RigidMotion& motion);

// Whether face f's shape is shown under a filter (null: all shown).
bool faceShown(const UniformPoly& poly, int face, const bool* typeVisible);
