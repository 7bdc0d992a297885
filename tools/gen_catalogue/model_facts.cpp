#include "tools/gen_catalogue/model_facts.h"

#include <map>
#include <utility>

#include "tools/gen_catalogue/density.h"
#include "tools/gen_catalogue/symmetry_name.h"

namespace {

std::string fraction(int n, int d) { return d == 1 ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(d); }

// Polygon types sort as the shapes do: by n, then by d.
std::string facesByType(const ModelData& model) {
    std::map<std::pair<int, int>, int> counts;
    for (const FaceData& f : model.faces) ++counts[{f.n, f.d}];
    std::string text;
    for (const auto& [type, count] : counts) {
        if (!text.empty()) text += ' ';
        text += std::to_string(count) + "x{" + fraction(type.first, type.second) + "}";
    }
    return text;
}

}  // namespace

ModelFacts computeFacts(const ModelData& model) {
    ModelFacts facts;
    facts.symmetry = symmetryGroupName(model);
    facts.facesByType = facesByType(model);
    facts.euler = static_cast<int>(model.vertices.size()) - model.edgeCount + static_cast<int>(model.faces.size());
    facts.densityDefined = modelDensity(model, facts.density);
    facts.orientable = modelOrientable(model);
    return facts;
}

std::string factsHeader() {
    return "number\tname\twythoff_symbol\tvertex_configuration\tsymmetry\tF\tfaces_by_type\tE\tV\teuler\tdensity\t"
           "orientable\tdual\n";
}

std::string factsRow(const CatalogueEntry& entry, const ModelData& model, const ModelFacts& facts,
                     const std::string& dualName) {
    const std::string cells[] = {std::to_string(entry.number),
                                 entry.name,
                                 entry.symbol,
                                 entry.configuration,
                                 facts.symmetry,
                                 std::to_string(model.faces.size()),
                                 facts.facesByType,
                                 std::to_string(model.edgeCount),
                                 std::to_string(model.vertices.size()),
                                 std::to_string(facts.euler),
                                 facts.densityDefined ? std::to_string(facts.density) : "-",
                                 facts.orientable ? "yes" : "no",
                                 dualName};
    std::string row;
    for (const std::string& cell : cells) row += (row.empty() ? "" : "\t") + cell;
    return row + "\n";
}
