#include <ostream>

#include "render/poly_rend.h"
#include "render/poly_renderable.h"
#include "render/renderable_description.h"
#include "scenes/grid/poly_grid.h"

void PolyGrid::describe(std::ostream& out) const {
    out << "replaced " << replaced << '\n';
    for (int i = 0; i < GRID_CELLS; ++i) {
        out << "cell " << i << ' ';
        describeRenderable(out, *polyRends.getPolyRendPtr(i));
        out << " exploding " << exploding[i] << '\n';
    }
    describeView(view, out);
}
