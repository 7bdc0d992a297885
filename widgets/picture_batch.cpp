#include "widgets/picture_batch.h"

#include <GL/gl.h>

#include <vector>

#include "base/app_state.h"
#include "textures/picture_atlas.h"
#include "textures/texture_loader.h"

namespace {

struct WaitingQuad {
    GLfloat colour[4];
    int x0, y0, x1, y1;
    float s0, t0, s1, t1;
};

// Its room is reserved once and kept, so that drawing a panel takes no memory.
std::vector<WaitingQuad>& batch() {
    static std::vector<WaitingQuad> quads = [] {
        std::vector<WaitingQuad> room;
        room.reserve(256);
        return room;
    }();
    return quads;
}

void quad(int x0, int y0, int x1, int y1, float s0, float t0, float s1, float t1) {
    glTexCoord2f(s0, t0);
    glVertex2i(x0, y0);
    glTexCoord2f(s0, t1);
    glVertex2i(x0, y1);
    glTexCoord2f(s1, t1);
    glVertex2i(x1, y1);
    glTexCoord2f(s1, t0);
    glVertex2i(x1, y0);
}

void beginDecal() {
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
}

bool within(float a, float b) { return a >= 0.0f && b >= a && b <= 1.0f; }

bool shownAtOwnSize() { return appState->overlayScale == 1.0; }

}  // namespace

void drawPicture(int picture, int x0, int y0, int x1, int y1, float s0, float t0, float s1, float t1) {
    AtlasSpot spot;
    if (shownAtOwnSize() && within(s0, s1) && within(t0, t1) && atlasSpot(picture, spot)) {
        if (batch().size() == batch().capacity()) drawWaitingPictures();
        WaitingQuad waiting{{}, x0, y0, x1, y1, spot.s(s0), spot.t(t0), spot.s(s1), spot.t(t1)};
        glGetFloatv(GL_CURRENT_COLOR, waiting.colour);
        batch().push_back(waiting);
        return;
    }
    beginDecal();
    bindPicture(picture);
    glBegin(GL_QUADS);
    quad(x0, y0, x1, y1, s0, t0, s1, t1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

void drawWaitingPictures() {
    if (batch().empty()) return;
    GLfloat current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    beginDecal();
    bindAtlas();
    glBegin(GL_QUADS);
    for (const WaitingQuad& q : batch()) {
        glColor4fv(q.colour);
        quad(q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glColor4fv(current);
    batch().clear();
}
