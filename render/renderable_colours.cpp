// The colour tables of a renderable: random colours, the fixed shape colours and their
// complements, and the symmetric pair colours of edges.
#include "base/helpers.h"
#include "model/shape_table.h"
#include "render/poly_renderable.h"

namespace {

static_assert(shapeCount == RENDER_SHAPES, "one colour per shape");

void randomColour(RGBA c, float lo, float hi) {
    c[0] = randomIn(lo, hi);
    c[1] = randomIn(lo, hi);
    c[2] = randomIn(lo, hi);
    c[3] = 1;
}

void setColour(RGBA c, float r, float g, float b) {
    c[0] = r;
    c[1] = g;
    c[2] = b;
    c[3] = 1;
}

}  // namespace

void PolyRenderable::randomColours() {
    for (int k = 0; k < RENDER_SHAPES; ++k) {
        randomColour(typeColour[k], 0.1f, 1);
        randomColour(typeColour2[k], 0.1f, 1);
        randomColour(typeColour3[k], 0.1f, 1);
    }
    for (int f = 0; f < RENDER_FACE_COLOURS; ++f) {
        randomColour(faceColour[f], 0.1f, 1);
        randomColour(faceColour2[f], 0.1f, 1);
        randomColour(faceColour3[f], 0.1f, 1);
    }
}

void PolyRenderable::randomPairColours() {
    for (int i = 0; i < RENDER_SHAPES; ++i)
        for (int j = 0; j <= i; ++j) {
            randomColour(pairColour[i][j], 0.3f, 1);
            for (int c = 0; c < 4; ++c) pairColour[j][i][c] = pairColour[i][j][c];
        }
}

void PolyRenderable::resetColours() {
    for (int k = 0; k < RENDER_SHAPES; ++k) {
        const float* rgb = shapeColours[k];
        setColour(typeColour[k], rgb[0], rgb[1], rgb[2]);
        setColour(typeColour2[k], 1 - rgb[0], 1 - rgb[1], 1 - rgb[2]);
        setColour(typeColour3[k], 1 - rgb[0], 1 - rgb[1], 1 - rgb[2]);
    }
    for (StyleSettings& settings : styles) setColourModes(&settings.modes, 0, 0, 0, 0, 0, 0);
    style(Style::Morph).modes.shade = 2;  // the morph blend
}
