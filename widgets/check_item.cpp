#include "widgets/check_item.h"

#include <GL/gl.h>

#include <cstdlib>

#include "base/globals.h"
#include "widgets/item_drawing.h"
#include "widgets/owned_text.h"

CheckItem::CheckItem(int x, int y, bool* bound, const char* label)
    : MenuItem(x, y), bound(bound), value(bound ? *bound : false) {
    text = indentedCaption(label, length);
}

CheckItem::~CheckItem() { std::free(text); }

void CheckItem::activate() {
    value = !value;
    if (bound) *bound = value;
    MenuItem::activate();
}

void CheckItem::tick() {
    MenuItem::tick();
    if (bound) value = *bound;
}

static void square(int x0, int y0, int x1, int y1) {
    glVertex2i(x0, y0);
    glVertex2i(x0, y1);
    glVertex2i(x1, y1);
    glVertex2i(x1, y0);
}

void CheckItem::draw() {
    const bool pressed = looksPressed();
    if (hasPicture && texturedMenus) {
        const float t0 = (value ? 0.5f : 0.0f) + (pressed ? 0.25f : 0.0f);
        drawPictureBand(*this, t0, t0 + 0.25f);
        return;
    }
    if (boxEnabled) drawItemBox(*this, pressed);
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    square(x + 3, y + 3, x + 12, y + 12);
    glEnd();
    if (value) {
        glBegin(GL_QUADS);
        square(x + 5, y + 5, x + 10, y + 10);
        glEnd();
    }
    drawCaption(*this, text);
}
