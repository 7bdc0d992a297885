#pragma once
// Regions laid flat into parts, as the layouts fill it in: where each triangle lies on the paper
// and which part it and its region went to, and by part the regions in the order they were laid.
// The layouts count their steps in it (triangles held against a laid one, regions turned onto
// others): a surface that would take more than `mostLayoutSteps` is refused by that name, so that
// a net is laid out or refused in bounded time whatever the surface.
#include <cstddef>
#include <vector>

#include "model/paper/flat_geometry.h"
#include "model/paper/paper_surface.h"

struct PaperLayout {
    std::vector<int> partOf;          // by triangle: its part, -1 not laid
    std::vector<FlatTriangle> where;  // by triangle: its corners on the paper
    std::vector<int> regionPart;      // by region
    std::vector<std::vector<int>> partRegions, partParents, partTriangles;
    size_t steps = 0;
};

constexpr size_t mostLayoutSteps = 20000000;

// An empty layout for the surface, and a new, empty part in it (its number).
void sizeLayout(const PaperSurface& surface, PaperLayout* layout);
int startPart(PaperLayout* layout);

// Counts n more steps of the stage; a fatal error of the stage past mostLayoutSteps.
void spendSteps(const char* stage, size_t n, PaperLayout* layout);
