#include "render/poly_renderable.h"

PolyRenderable::PolyRenderable(int index, UniformPoly* model_) : model(model_), modelIndex(index) { reset(); }

void PolyRenderable::reset() {
    resetSettings();
    showAllTypes();
    randomColours();
    resetColours();
    randomPairColours();
}

void PolyRenderable::resetSettings() {
    for (int i = 0; i < 16; ++i) placement[i] = (i % 5 == 0) ? 1 : 0;
    visible = true;
    for (StyleSettings& settings : styles) settings = StyleSettings();
    style(Style::Uniform).on = true;
    textured = wireFrame = cullBack = transparent = false;
    unitSphere = false;
    vertEdgeSize = 0.03f;
    polySize = defaultPolySize;
    explode = 0;
    spin = 0;
}

void PolyRenderable::showAllTypes() {
    for (bool& flag : typeVisible) flag = true;
}
