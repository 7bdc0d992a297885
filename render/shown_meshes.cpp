#include "render/shown_meshes.h"

#include "model/uniform_poly.h"
#include "render/poly_renderable.h"
#include "render/style_table.h"

MeshSettings meshSettingsAt(const PolyRenderable& r, double scale) {
    MeshSettings settings;
    settings.scale = scale;
    settings.typeVisible = r.typeVisible;
    return settings;
}

MeshSettings uniformMeshSettings(const PolyRenderable& r) {
    MeshSettings settings = meshSettingsAt(r, r.unitSphere ? r.polySize / r.model->dualRadius : r.polySize);
    settings.explode = r.explode;
    settings.spin = r.spin;
    return settings;
}

std::vector<PolyMesh> shownMeshes(PolyRenderable& r) {
    std::vector<PolyMesh> meshes;
    for (int i = 0; i < styleCount; ++i) {
        const StyleSettings& settings = r.styles[i];
        if (!settings.on || !settings.faces) continue;
        const StyleRow& row = styleRow(styleAt(i));
        const size_t before = meshes.size();
        row.drawing.addMesh(r, meshes);
        for (size_t m = before; m < meshes.size(); ++m) meshes[m].name = row.name;
    }
    return meshes;
}
