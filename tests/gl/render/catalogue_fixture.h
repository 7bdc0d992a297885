#pragma once
// The catalogue, loaded once for all GL tests, and a fresh renderable of one of its models.
#include "model/poly_catalogue.h"
#include "render/poly_renderable.h"

PolyCatalogue* testCatalogue();

// Catalogue indices of the models the tests draw.
constexpr int TETRAHEMIHEXAHEDRON = 3;
constexpr int CUBE = 5;
constexpr int CUBOCTAHEDRON = 6;
constexpr int SMALL_STELLATED_DODECAHEDRON = 33;

// A reset renderable of model index, with only the uniform faces on.
PolyRenderable renderableOf(int index);

const Vector3& vertexOf(const UniformPoly* model, int v);
const Vector3& faceCentreOf(const UniformPoly* model, int f);
