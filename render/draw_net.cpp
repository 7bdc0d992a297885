// The net style: the polyhedron unfolding into the plane of face 0. Every face but face 0 hangs
// from its parent face by a shared edge and turns about it by the net amount times its fold angle;
// the tree is walked with the matrix stack, so each face carries its ancestors' turns, and its
// balls and sticks are drawn with it. The drawing shrinks as it unfolds so that the flat net
// stays in view (render/net_scale.h).
#include <GL/gl.h>

#include "model/net_node.h"
#include "model/uniform_poly.h"
#include "render/ball_set.h"
#include "render/face_textures.h"
#include "render/materials.h"
#include "render/net_scale.h"
#include "render/poly_renderable.h"
#include "render/style_points.h"

namespace {

class NetWalker {
public:
    NetWalker(PolyRenderable& r, double s) : r(r), model(r.model), s(s) {}

    // A chain of single children accumulates its turns without saving the matrix; each
    // branching node costs one matrix stack level for its subtrees.
    void walk(const NetNode* node) {
        while (true) {
            drawNode(node);
            if (node->numChildren != 1) break;
            node = node->children[0];
        }
        for (int c = 0; c < node->numChildren; ++c) {
            glPushMatrix();
            walk(node->children[c]);
            glPopMatrix();
        }
    }

private:
    // The turn about the hinge stays in force for the descendants even when the face itself is
    // hidden, so the faces beyond it still unfold round it. The face's balls and sticks turn with
    // it; like the uniform style's, they stay when its shape is hidden.
    void drawNode(const NetNode* node) {
        int f = node->face;
        if (f != 0) {
            const Vector3& hinge = pointAt(model->edgeCoordsList, node->hingeEdge);
            const Vector3& axis = node->hingeAxis;
            translateScaled(s, hinge);
            glRotatef(static_cast<float>(node->foldAngle * r.style(Style::Net).amount), static_cast<float>(axis.x),
                      static_cast<float>(axis.y), static_cast<float>(axis.z));
            translateScaled(-s, hinge);
        }
        if (r.style(Style::Net).faces && r.typeVisible[shapeOfFace(model, f)]) drawFace(f);
        if (r.style(Style::Net).verts) drawCorners(f);
        if (r.style(Style::Net).edges) drawSides(f);
    }

    void drawFace(int f) {
        if (r.textured) beginTexturedFaces();
        r.faceFan(f, s, r.style(Style::Net).modes, r.textured);
        if (r.textured) endTexturedFaces();
    }

    // Every face carries balls at its own corners, so a vertex shows once per face at it.
    void drawCorners(int f) {
        BallSet corners = modelVertexBalls(model);
        corners.indices = model->faceVertsList->getListItemsPtr(f);
        corners.count = model->faceVertsList->countAt(f);
        drawBallSet(corners, r.style(Style::Net).modes.vertMode, s, s * r.vertEdgeSize);
    }

    // The uniform style's stick for each side of the face, unmoved; an edge shows once per face.
    void drawSides(int f) {
        int mode = r.style(Style::Net).modes.edgeMode;
        materialForGreyMode(mode);
        const int* edges = model->faceEdgesList->getListItemsPtr(f);
        for (int j = 0; j < model->faceEdgesList->countAt(f); ++j) r.drawModelEdge(mode, edges[j], s);
    }

    PolyRenderable& r;
    const UniformPoly* model;
    double s;
};

}  // namespace

// Neither moved by explode nor turned by spin; the drawing shrinks as the net opens, balls and
// sticks too.
void PolyRenderable::drawUN(double size) {
    double s = size * netDrawScale(model, style(Style::Net).amount);
    NetWalker walker(*this, s);
    walker.walk(model->netRoot);
}
