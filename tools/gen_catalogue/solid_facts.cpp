#include "tools/gen_catalogue/solid_facts.h"

#include "base/fatal_error.h"
#include "model/solid/solid_measures.h"
#include "model/solid/solid_surface.h"
#include "model/solid/stage_checks.h"
#include "model/star_orders.h"
#include "model/uniform_poly.h"

SolidFacts unitEdgeSolid(const std::string& dataFile) {
    static const StarOrderTable* starOrders = make_star_orders(20);
    const UniformPoly poly(starOrders, dataFile.c_str());
    SolidMeasures m;
    try {
        m = measureSolid(modelSolid(poly));
    } catch (const BuildFailure& failure) {
        FatalContext context(failure.model.c_str());
        fatalError(failure.what());
    }
    const double e = poly.edgeLength;
    return {m.area / (e * e), m.volume / (e * e * e)};
}
