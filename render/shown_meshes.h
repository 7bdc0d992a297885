#pragma once
// The faces a renderable shows, style by style, as meshes at the sizes and amounts they are
// drawn with: uniform, dual, morph, truncation and net, each a style switched on with its faces.
#include <vector>

#include "model/poly_mesh.h"

class PolyRenderable;

// Moves the shared model to the renderable's morph and truncation amounts, as drawing does.
std::vector<PolyMesh> shownMeshes(PolyRenderable& r);
