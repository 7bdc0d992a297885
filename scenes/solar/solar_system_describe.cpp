#include <ostream>

#include "render/poly_rend.h"
#include "render/poly_renderable.h"
#include "render/renderable_description.h"
#include "scenes/solar/solar_system.h"

void SolarSystem::describe(std::ostream& out) const {
    out << "days " << elapsedDays << '\n';
    out << "layers " << showBodies << ' ' << showTrails << ' ' << showStars << '\n';
    for (int i = 0; i < polyRends.getCount(); ++i) {
        out << "body " << i << ' ';
        describeRenderable(out, *polyRends.getPolyRendPtr(i));
        out << '\n';
    }
    describeView(view, out);
}
