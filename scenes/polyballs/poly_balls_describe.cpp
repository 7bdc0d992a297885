#include <ostream>
#include <string>

#include "model/uniform_poly.h"
#include "render/renderable_description.h"
#include "scenes/polyballs/poly_balls.h"
#include "widgets/cycle_item.h"
#include "widgets/text_item.h"

void PolyBalls::describe(std::ostream& out) const {
    const PolyRenderable& r = *renderable();
    out << "name " << r.model->name << '\n';
    out << "shown ";
    describeRenderable(out, r);
    out << '\n';
    out << "amounts " << r.morphAmount << ' ' << r.truncAmount << ' ' << r.netAmount << '\n';
    out << "rotSpeed " << rotSpeed << '\n';
    out << "model " << modelNumber() << '\n';
    out << "filters ";
    for (bool on : r.typeVisible) out << (on ? '1' : '0');
    out << '\n';
    out << "nameText " << nameText->text << '\n';
    out << "entry " << (entry.open() ? "open " + entry.digits() : "closed") << '\n';
    out << "facts " << (showFacts ? "on" : "off") << '\n';
    out << "panel " << (panelShown() ? "on" : "off") << '\n';
    out << "sheet " << styleSheetCycle->value << '\n';
    if (showFacts)
        for (const std::string& line : facts.shownLines()) out << "factsLine " << line << '\n';
}
