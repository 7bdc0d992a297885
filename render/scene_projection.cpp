#include "render/scene_projection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "base/app_state.h"
#include "textures/picture_tiles.h"

void setScenePerspective(const AppState& app, double fieldOfView, double nearPlane, double farPlane) {
    glViewport(0, 0, app.width, app.height);
    glMatrixMode(GL_PROJECTION);
    loadTileProjection();
    // A shaded or minimised window has no height; its aspect would be infinite.
    const double aspect = app.height > 0 ? static_cast<double>(app.width) / app.height : 1.0;
    gluPerspective(fieldOfView, aspect, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
