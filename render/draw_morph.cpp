// The morph style: the polyhedron part way to its dual, as triangles between face points,
// vertex points and edge midpoints, with sticks along their sides and balls at their corners.
#include "model/uniform_poly.h"
#include "render/face_textures.h"
#include "render/morph_parts.h"
#include "render/poly_renderable.h"

// The amount goes to the shared model first, which clamps it and moves the points.
void PolyRenderable::drawUD(double size) {
    const StyleSettings& m = style(Style::Morph);
    model->setMorph(m.amount);
    double s = unitSphere ? size / model->morphRadius : size;
    MorphScene scene{*this, s, model->morphT};
    bool blend = m.modes.shade == 2;
    if (m.faces) {
        if (textured) beginTexturedFaces();
        if (blend)
            drawMorphBlendTriangles(scene, textured);
        else
            drawMorphGradientTriangles(scene, textured);
        if (textured) endTexturedFaces();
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
