#pragma once
// How the styles move what they show, at the scale they show it: explode and spin for the
// uniform style's faces and edges and explode for the dual's (the net's folds are netMotions in
// model/net_layout.h). The drawing loads these motions onto the matrix stack and the meshes apply
// them to their points, so that the screen and the exported files hold one geometry.
#include "model/rigid_motion.h"
#include "model/style_meshes.h"

class UniformPoly;

// Face f out along its centre by explode and turned about its centre line by spin symmetry
// steps (1/n of a turn each); a face through the centre is neither moved nor turned.
RigidMotion uniformFaceMotion(const UniformPoly& poly, int face, const MeshSettings& settings);

// Edge e out along its midpoint by explode and turned about its midpoint line by half a turn per
// spin step (an edge has a two-fold symmetry).
RigidMotion uniformEdgeMotion(const UniformPoly& poly, int edge, const MeshSettings& settings);

// The dual face of vertex v out along its normal by explode, the way the normal's sign says.
RigidMotion dualFaceMotion(const UniformPoly& poly, int vertex, const MeshSettings& settings);

// The dual edge across edge e out along the edge's normal by explode.
RigidMotion dualEdgeMotion(const UniformPoly& poly, int edge, const MeshSettings& settings);
