#include "render/renderable_description.h"

#include <ostream>

#include "model/uniform_poly.h"
#include "render/poly_renderable.h"

void describeRenderable(std::ostream& out, const PolyRenderable& r) {
    out << "model " << r.model->polyNumber << " styles " << r.styleU << ' ' << r.styleD << ' ' << r.styleUD << ' '
        << r.styleUT << ' ' << r.styleUN << " size " << r.polySize << " explode " << r.explode << " visible "
        << r.visible;
}
