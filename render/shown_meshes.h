#pragma once
// The faces a renderable shows, style by style, as meshes at the sizes and amounts they are
// drawn with: each style that is switched on with its faces, in the style table's order. Each
// style's drawing file holds the mesh function of its row.
#include <vector>

#include "model/poly_mesh.h"
#include "model/style_meshes.h"

class PolyRenderable;

// Moves the shared model to the renderable's morph and truncation amounts, as drawing does.
std::vector<PolyMesh> shownMeshes(PolyRenderable& r);

// The settings a mesh is made with: the scale and the renderable's shape filter.
MeshSettings meshSettingsAt(const PolyRenderable& r, double scale);
// The uniform and dual faces' settings: the unit sphere divides by the dual's radius, and
// explode and spin move the faces as they move the drawn ones.
MeshSettings uniformMeshSettings(const PolyRenderable& r);
