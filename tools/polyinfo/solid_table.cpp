#include "solid_table.h"

#include <cmath>
#include <cstdio>

#include "model/poly_catalogue.h"
#include "model/solid/solid_measures.h"
#include "model/solid/solid_surface.h"
#include "model/solid/stage_checks.h"
#include "model/uniform_poly.h"

namespace {

double circumradius(const SolidMesh& mesh) {
    double r = 0;
    for (const Vector3& p : mesh.points) r = std::fmax(r, vec_length(&p));
    return r;
}

std::string row(const UniformPoly& poly) {
    SolidMesh mesh = modelSolid(poly);
    SolidMeasures m = measureSolid(mesh);
    double r = circumradius(mesh);
    char text[320];
    std::snprintf(text, sizeof text, "| %d | %s | %d | %d | %.6f | %.6f | %s |", poly.polyNumber, poly.name.c_str(),
                  m.pieces, m.triangles, m.area / (r * r), m.volume / (r * r * r), m.pinches ? "yes" : "no");
    return text;
}

}  // namespace

std::string solidTable(PolyCatalogue& catalogue, int* refused) {
    std::string table =
        "| # | model | pieces | triangles | area | volume | pinches |\n"
        "|---|---|---|---|---|---|---|\n";
    for (int i = 0; i < catalogue.modelCount; ++i) {
        const UniformPoly& poly = *catalogue.getPoly(i);
        try {
            table += row(poly) + "\n";
        } catch (const BuildFailure& failure) {
            std::fprintf(stderr, "polyinfo: --solid-table: refused model %d (%s): %s\n", poly.polyNumber,
                         poly.name.c_str(), failure.what());
            ++*refused;
        }
    }
    return table;
}
