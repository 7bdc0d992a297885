// The morph triangles in both families, plain and textured.
#include <GL/gl.h>

#include "model/uniform_poly.h"
#include "render/face_textures.h"
#include "render/materials.h"
#include "render/morph_parts.h"
#include "render/poly_renderable.h"
#include "render/style_points.h"

namespace {

// Triangle i of the model: its three corners, normal, shape and colour indices.
struct MorphTriangle {
    const Vector3* F;
    const Vector3* V;
    const Vector3* E;
    Vector3 normal;
    int shape;
    int face;      // i mod 300: the triangle's entry in the per-face tables
    int dualFace;  // the vertex the triangle turns about, mod 300: the dual face it ends in
};

MorphTriangle triangleOf(const UniformPoly* model, int i) {
    MorphTriangle tri;
    tri.F = &pointAt(model->morphTriFaceCoordsList, i);
    tri.V = &pointAt(model->morphTriVertCoordsList, i);
    tri.E = &pointAt(model->morphTriEdgeCoordsList, i);
    tri.normal = pointAt(model->morphNormsList, i);
    tri.shape = model->morphTypesList->getListItemsPtr(i)[0].shapeIndex;
    tri.face = i % RENDER_FACE_COLOURS;
    tri.dualFace = (i / (2 * model->vertDegree)) % RENDER_FACE_COLOURS;
    return tri;
}

// A corner at scale s, with its texture coordinates across the normal when textured.
void corner(const MorphScene& m, const Vector3& normal, const Vector3& p, bool textured) {
    Vector3 q;
    scale_vec(m.s, &p, &q);
    if (textured) projectTexCoord(normal, q);
    glVertex3d(q.x, q.y, q.z);
}

// Gradient family: first colour at F, second at V, third at E when shaded.
void gradientTriangle(const MorphScene& m, const MorphTriangle& tri, bool textured) {
    const PolyRenderable& r = m.r;
    const ColourModes& modes = r.style(Style::Morph).modes;
    glNormal3dv(&tri.normal.x);
    applyColourMode(modes.faceMode, r.typeColour, r.faceColour, tri.shape, tri.face);
    corner(m, tri.normal, *tri.F, textured);
    if (modes.shade != 0) applyColourMode(modes.faceMode2, r.typeColour2, r.faceColour2, tri.shape, tri.face);
    corner(m, tri.normal, *tri.V, textured);
    // Black and white second colours stay on at E.
    if (modes.shade != 0 && modes.faceMode2 == 0) materialColour(r.typeColour3[tri.shape]);
    if (modes.shade != 0 && modes.faceMode2 == 1) materialColour(r.faceColour3[tri.face]);
    corner(m, tri.normal, *tri.E, textured);
}

void blendColour(float t, const float* from, const float* to) {
    materialRGB((1 - t) * from[0] + t * to[0], (1 - t) * from[1] + t * to[1], (1 - t) * from[2] + t * to[2]);
}

// The colour set before corner F (0), V (1) or E (2) in the morph-blend family: modes 0 and 1
// blend one colour for the whole triangle, the uniform face's fading into its dual face's;
// modes 2 and 3 shade in greys that follow t.
void blendCornerColour(const MorphScene& m, const MorphTriangle& tri, int which, int trianglesFace) {
    const PolyRenderable& r = m.r;
    float t = static_cast<float>(m.t);
    switch (r.style(Style::Morph).modes.faceMode) {
        case 0:
            if (which == 0) blendColour(t, r.typeColour[tri.shape], r.faceColour[tri.dualFace]);
            break;
        case 1:
            if (which == 0) blendColour(t, r.faceColour[trianglesFace], r.faceColour[tri.dualFace]);
            break;
        case 2: {
            const float grey[3] = {t, 1 - t, 1};
            materialGrey(grey[which]);
            break;
        }
        case 3: {
            const float grey[3] = {1 - t, t, 0};
            materialGrey(grey[which]);
            break;
        }
        default:
            break;
    }
}

bool visible(const PolyRenderable& r, const MorphTriangle& tri) { return r.typeVisible[tri.shape]; }

}  // namespace

void drawMorphGradientTriangles(const MorphScene& m, bool textured) {
    const UniformPoly* model = m.r.model;
    if (!textured) glBegin(GL_TRIANGLES);
    for (int i = 0; i < model->numMorphTris; ++i) {
        MorphTriangle tri = triangleOf(model, i);
        if (!visible(m.r, tri)) continue;
        if (textured) {
            bindFaceTexture(tri.shape);
            glBegin(GL_TRIANGLES);
        }
        gradientTriangle(m, tri, textured);
        if (textured) glEnd();
    }
    if (!textured) glEnd();
}

// The two triangles of a pair are mirror images across their shared side FV, so their normals
// point opposite ways. Textured, the even triangles run F, E, V with the reversed normal, and
// both project the picture across the same direction; their colours stay with their corners.
void drawMorphBlendTriangles(const MorphScene& m, bool textured) {
    const UniformPoly* model = m.r.model;
    if (textured)
        bindFaceTexture(model->polyNumber);
    else
        glBegin(GL_TRIANGLES);
    for (int i = 0; i < model->numMorphTris; ++i) {
        MorphTriangle tri = triangleOf(model, i);
        if (!visible(m.r, tri)) continue;
        int face = model->morphTriFaces[i] % RENDER_FACE_COLOURS;
        bool reversed = textured && i % 2 == 0;
        if (reversed) scale_vec_in_place(-1, &tri.normal);
        const Vector3* points[3] = {tri.F, tri.V, tri.E};
        const int order[2][3] = {{0, 1, 2}, {0, 2, 1}};
        if (textured) glBegin(GL_TRIANGLES);
        glNormal3dv(&tri.normal.x);
        for (int which : order[reversed]) {
            blendCornerColour(m, tri, which, face);
            corner(m, tri.normal, *points[which], textured);
        }
        if (textured) glEnd();
    }
    if (!textured) glEnd();
}
