#include <ostream>

#include "render/renderable_description.h"
#include "scenes/paint/poly_paint.h"

void PolyPaint::describe(std::ostream& out) const {
    out << "painting ";
    describeRenderable(out, *painting.renderable());
    out << '\n';
    out << "painted " << painting.state.edgesPainted << " edges " << painting.state.facesFilled << " faces\n";
    out << "walkers " << painting.walkerCount << '\n';
    describeView(view, out);
}
