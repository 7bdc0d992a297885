#include <ostream>

#include "model/uniform_poly.h"
#include "render/renderable_description.h"
#include "scenes/polyballs/poly_balls.h"

void PolyBalls::describe(std::ostream& out) const {
    const PolyRenderable& r = *renderable();
    out << "name " << r.model->name << '\n';
    out << "shown ";
    describeRenderable(out, r);
    out << '\n';
    out << "amounts " << r.morphAmount << ' ' << r.truncAmount << ' ' << r.netAmount << '\n';
    out << "rotSpeed " << rotSpeed << '\n';
}
