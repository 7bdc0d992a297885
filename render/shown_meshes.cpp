#include "render/shown_meshes.h"

#include "model/style_meshes.h"
#include "model/uniform_poly.h"
#include "render/net_scale.h"
#include "render/poly_renderable.h"

namespace {

MeshSettings settingsAt(const PolyRenderable& r, double scale) {
    MeshSettings settings;
    settings.scale = scale;
    settings.typeVisible = r.typeVisible;
    return settings;
}

}  // namespace

// The scales are those of the style drawings: the unit sphere divides by the dual's radius
// (uniform, dual) or the morph's; the truncation keeps the size; the net shrinks as it unfolds.
std::vector<PolyMesh> shownMeshes(PolyRenderable& r) {
    UniformPoly& model = *r.model;
    double size = r.polySize;
    std::vector<PolyMesh> meshes;
    MeshSettings uniform = settingsAt(r, r.unitSphere ? size / model.dualRadius : size);
    uniform.explode = r.explode;
    uniform.spin = r.spin;
    if (r.styleU && r.drawFacesU) meshes.push_back(uniformTriangles(model, uniform));
    // Dual faces ignore the shape filter and spin; a dual with vertices at infinity has no faces.
    if (r.styleD && r.drawFacesD && !dualAtInfinity(model)) meshes.push_back(dualTriangles(model, uniform));
    if (r.styleUD && r.drawFacesUD) {
        model.setMorph(r.morphAmount);
        double scale = r.unitSphere ? size / model.morphRadius : size;
        meshes.push_back(morphTriangles(model, r.morphAmount, settingsAt(r, scale)));
    }
    if (r.styleUT && r.drawFacesUT) meshes.push_back(truncationTriangles(model, r.truncAmount, settingsAt(r, size)));
    if (r.styleUN && r.drawFacesUN)
        meshes.push_back(netTriangles(model, r.netAmount, settingsAt(r, size * netDrawScale(&model, r.netAmount))));
    return meshes;
}
