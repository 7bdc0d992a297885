#include "render/renderable_description.h"

#include <ostream>

#include "model/uniform_poly.h"
#include "render/poly_renderable.h"

void describeRenderable(std::ostream& out, const PolyRenderable& r) {
    out << "model " << r.model->polyNumber << " styles";
    for (const StyleSettings& style : r.styles) out << ' ' << style.on;
    out << " size " << r.polySize << " explode " << r.explode << " visible " << r.visible;
}
