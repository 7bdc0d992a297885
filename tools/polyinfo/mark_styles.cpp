#include "mark_styles.h"

#include "model/shape_table.h"

namespace {

const Rgb black = {0, 0, 0}, grey = {0.45, 0.45, 0.45};

const MarkStyle styles[] = {
    {"paper", true, {1, 1, 1}, 0, black, {}},
    {"tab", true, {0.85, 0.85, 0.85}, 0.25, black, {}},
    {"cut", false, black, 0.3, black, {}},
    {"tabfold", false, black, 0.25, grey, {3, 1, 0.6, 1}},
    {"mountain", false, black, 0.25, grey, {3, 1, 0.6, 1}},
    {"valley", false, black, 0.25, grey, {1.5, 1}},
    {"label", true, {0.1, 0.1, 0.1}, 0, black, {}},
    {"caption", true, black, 0, black, {}},
    {"heading", true, black, 0, black, {}},
    {"key", true, black, 0, black, {}},
};

}  // namespace

const MarkStyle& markStyle(MarkKind kind) { return styles[static_cast<int>(kind)]; }

// The shape's colour, paled towards white so that lines and numbers stay clear on it.
Rgb shapeFill(int shapeIndex) {
    const float* c = shapeColours[(shapeIndex < 0 ? 0 : shapeIndex) % shapeCount];
    return {0.6 + 0.4 * c[0], 0.6 + 0.4 * c[1], 0.6 + 0.4 * c[2]};
}
