// The fan of one face: from its centre round the outline of its visible region (faceFanRim), so a
// star face shows as a star.
#include <GL/gl.h>

#include "model/fill_fans.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"
#include "render/face_textures.h"
#include "render/materials.h"
#include "render/poly_renderable.h"
#include "render/style_points.h"

void PolyRenderable::faceFan(int i, double s, const ColourModes& modes, bool withTexture) {
    int k = shapeOfFace(model, i);
    const FaceFanRim rim = faceFanRim(*model, i);
    const double* centre = model->faceCoordsList->getListItemsPtr(i);
    const double* normal = model->faceNormsList->getListItemsPtr(i);
    const double* tex = withTexture ? model->shapeTexCoords[k] : nullptr;

    if (withTexture) bindFaceTexture(k);
    glBegin(GL_TRIANGLE_FAN);
    applyColourMode(modes.faceMode, typeColour, faceColour, k, i);
    glNormal3dv(normal);
    if (tex) glTexCoord2d(0.5, 0.5);
    vertexScaled(s, *asVector3(centre));
    if (modes.shade != 0) applyColourMode(modes.faceMode2, typeColour2, faceColour2, k, i);
    for (int j = 0; j <= rim.count; ++j) {
        int point = j < rim.count ? j : 0;  // the first rim point again closes the fan
        if (tex) glTexCoord2d(tex[2 * point], tex[2 * point + 1]);
        vertexScaled(s, pointAt(model->sfanCoordsList, rim.points[point]));
    }
    glEnd();
}
