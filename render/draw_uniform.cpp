// The uniform style: faces as star fans, vertices as balls, edges as sticks, each face and edge
// moved outwards by explode and turned about its own axis by spin, as the model's
// uniformFaceMotion and uniformEdgeMotion say.
#include <GL/gl.h>

#include "model/style_motions.h"
#include "model/uniform_poly.h"
#include "render/ball_set.h"
#include "render/face_textures.h"
#include "render/materials.h"
#include "render/poly_renderable.h"
#include "render/style_points.h"

namespace {

MeshSettings motionSettings(const PolyRenderable& r, double s) {
    MeshSettings settings;
    settings.scale = s;
    settings.explode = r.explode;
    settings.spin = r.spin;
    return settings;
}

}  // namespace

void PolyRenderable::drawU(double size) {
    const StyleSettings& u = style(Style::Uniform);
    double s = unitSphere ? size / model->dualRadius : size;
    if (u.faces) {
        if (textured) beginTexturedFaces();
        drawUFaces(s);
        if (textured) endTexturedFaces();
    }
    if (u.verts) drawUVerts(s);
    if (u.edges) drawUEdges(s);
}

// A face through the centre of the polyhedron is neither moved nor turned.
void PolyRenderable::drawUFaces(double s) {
    const MeshSettings settings = motionSettings(*this, s);
    for (int i = 0; i < model->numFaces; ++i) {
        if (!typeVisible[shapeOfFace(model, i)]) continue;
        MovedDrawing moved(model->faceHemiFlags[i] != 1 ? uniformFaceMotion(*model, i, settings) : RigidMotion());
        faceFan(i, s, style(Style::Uniform).modes, textured);
    }
}

void PolyRenderable::drawUVerts(double s) {
    drawBallSet(modelVertexBalls(model), style(Style::Uniform).modes.vertMode, s * (explode + 1), s * vertEdgeSize);
}

void PolyRenderable::drawUEdges(double s) {
    const MeshSettings settings = motionSettings(*this, s);
    int mode = style(Style::Uniform).modes.edgeMode;
    materialForGreyMode(mode);
    for (int e = 0; e < model->numEdges; ++e) {
        MovedDrawing moved(uniformEdgeMotion(*model, e, settings));
        drawModelEdge(mode, e, s);
    }
}
