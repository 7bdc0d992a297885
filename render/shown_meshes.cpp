#include "render/shown_meshes.h"

#include "model/style_meshes.h"
#include "model/uniform_poly.h"
#include "render/net_scale.h"
#include "render/poly_renderable.h"
#include "render/style_table.h"

namespace {

MeshSettings settingsAt(const PolyRenderable& r, double scale) {
    MeshSettings settings;
    settings.scale = scale;
    settings.typeVisible = r.typeVisible;
    return settings;
}

// The uniform and dual scale: the unit sphere divides by the dual's radius. Explode and spin
// move the faces as they move the drawn ones.
MeshSettings uniformSettings(const PolyRenderable& r) {
    MeshSettings settings = settingsAt(r, r.unitSphere ? r.polySize / r.model->dualRadius : r.polySize);
    settings.explode = r.explode;
    settings.spin = r.spin;
    return settings;
}

}  // namespace

void addUniformMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes) {
    meshes.push_back(uniformTriangles(*r.model, uniformSettings(r)));
}

// Dual faces ignore the shape filter and spin; a dual with vertices at infinity has no faces.
void addDualMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes) {
    if (!dualAtInfinity(*r.model)) meshes.push_back(dualTriangles(*r.model, uniformSettings(r)));
}

// The unit sphere divides by the morph's radius.
void addMorphMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes) {
    UniformPoly& model = *r.model;
    const double amount = r.style(Style::Morph).amount;
    model.setMorph(amount);
    double scale = r.unitSphere ? r.polySize / model.morphRadius : r.polySize;
    meshes.push_back(morphTriangles(model, amount, settingsAt(r, scale)));
}

// The truncation keeps the size.
void addTruncationMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes) {
    const double amount = r.style(Style::Truncation).amount;
    meshes.push_back(truncationTriangles(*r.model, amount, settingsAt(r, r.polySize)));
}

// The net shrinks as it unfolds.
void addNetMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes) {
    const double amount = r.style(Style::Net).amount;
    meshes.push_back(netTriangles(*r.model, amount, settingsAt(r, r.polySize * netDrawScale(r.model, amount))));
}

std::vector<PolyMesh> shownMeshes(PolyRenderable& r) {
    std::vector<PolyMesh> meshes;
    for (int i = 0; i < styleCount; ++i) {
        const StyleSettings& settings = r.styles[i];
        if (!settings.on || !settings.faces) continue;
        const StyleRow& row = styleRow(styleAt(i));
        const size_t before = meshes.size();
        row.addMesh(r, meshes);
        for (size_t m = before; m < meshes.size(); ++m) meshes[m].name = row.name;
    }
    return meshes;
}
