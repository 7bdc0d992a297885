// The morph style: the polyhedron part way to its dual, as triangles between face points,
// vertex points and edge midpoints, with sticks along their sides and balls at their corners.
#include "model/style_meshes.h"
#include "model/uniform_poly.h"
#include "render/face_textures.h"
#include "render/morph_parts.h"
#include "render/poly_renderable.h"
#include "render/shown_meshes.h"
#include "render/style_table.h"

namespace {

// The amount goes to the shared model first, which clamps it and moves the points.
void drawMorph(PolyRenderable& r, double size) {
    const StyleSettings& m = r.style(Style::Morph);
    r.model->setMorph(m.amount);
    double s = r.unitSphere ? size / r.model->morphRadius : size;
    MorphScene scene{r, s, r.model->morphT};
    bool blend = m.modes.shade == 2;
    if (m.faces) {
        if (r.textured) beginTexturedFaces();
        if (blend)
            drawMorphBlendTriangles(scene, r.textured);
        else
            drawMorphGradientTriangles(scene, r.textured);
        if (r.textured) endTexturedFaces();
    }
    if (m.edges) {
        if (blend)
            drawMorphBlendSticks(scene);
        else
            drawMorphGradientSticks(scene);
    }
    if (m.verts) {
        if (blend)
            drawMorphBlendBalls(scene);
        else
            drawMorphGradientBalls(scene);
    }
}

// The unit sphere divides by the morph's radius.
void addMorphMesh(PolyRenderable& r, std::vector<PolyMesh>& meshes) {
    UniformPoly& model = *r.model;
    const double amount = r.style(Style::Morph).amount;
    model.setMorph(amount);
    double scale = r.unitSphere ? r.polySize / model.morphRadius : r.polySize;
    meshes.push_back(morphTriangles(model, amount, meshSettingsAt(r, scale)));
}

}  // namespace

extern const StyleDrawing morphDrawing = {drawMorph, addMorphMesh};
