#pragma once
// The faces a renderable shows, style by style, as meshes at the sizes and amounts they are
// drawn with: each style that is switched on with its faces, in the style table's order.
#include <vector>

#include "model/poly_mesh.h"

class PolyRenderable;

// Moves the shared model to the renderable's morph and truncation amounts, as drawing does.
std::vector<PolyMesh> shownMeshes(PolyRenderable& r);

// The mesh of one style's faces, appended to meshes: the style table's export column.
void addUniformMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes);
void addDualMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes);  // none while dual vertices lie at infinity
void addMorphMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes);
void addTruncationMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes);
void addNetMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes);
