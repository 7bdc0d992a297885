// The OpenGL side of SliderItem: the track and the knob, from the picture or plain.
#include <GL/gl.h>

#include "base/globals.h"
#include "widgets/item_drawing.h"
#include "widgets/picture_batch.h"
#include "widgets/slider_item.h"

// The picture holds the track (t 0..0.25), the pressed track (0.25..0.5) and, at its left
// edge, the knob (t 0.5..0.6875) and the pressed knob (0.75..0.9375).
static void drawPictureKnob(const SliderItem& item, float t0) {
    const int left = item.x + item.knobX - 4, right = item.x + item.knobX + 4;
    const int bottom = item.y + item.knobY - 6, top = item.y + item.knobY + 6;
    drawPicture(item.picture, left, bottom, right, top, 0.0f, t0, 0.0625f, t0 + 0.1875f);
}

static void drawPlainSlider(const SliderItem& item) {
    const int left = item.x + 5, right = item.x + item.width - 5;
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    glVertex2i(left, item.y + 6);
    glVertex2i(right, item.y + 6);
    glVertex2i(left, item.y + 9);
    glVertex2i(right, item.y + 9);
    glEnd();
    const int kx = item.x + item.knobX, ky = item.y + item.knobY;
    glBegin(GL_QUADS);
    glVertex2i(kx - 2, ky - 4);
    glVertex2i(kx - 2, ky + 4);
    glVertex2i(kx + 2, ky + 4);
    glVertex2i(kx + 2, ky - 4);
    glEnd();
}

void SliderItem::draw() {
    const bool pressed = looksPressed();
    if (hasPicture && texturedMenus) {
        const float a = pressed ? 0.25f : 0.0f;
        drawPictureBand(*this, a, a + 0.25f);
        drawPictureKnob(*this, a + 0.5f);
        return;
    }
    if (boxEnabled) drawItemBox(*this, pressed);
    drawPlainSlider(*this);
}
