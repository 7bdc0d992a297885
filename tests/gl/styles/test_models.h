#pragma once
// Models for the style tests: small fixtures of the model tests and the whole catalogue, each
// loaded once, and renderables that draw one style only.
#include "model/poly_catalogue.h"
#include "model/uniform_poly.h"
#include "render/poly_renderable.h"

// A fixture of tests/unit/model/fixtures by file name, e.g. "cube.txt".
UniformPoly* fixtureModel(const char* name);
PolyCatalogue* testCatalogue();

// A reset renderable of model with every style and element off.
PolyRenderable nothingDrawn(UniformPoly* model);
