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
    styleU = true;
    styleD = styleUD = styleUT = styleUN = false;
    textured = wireFrame = cullBack = transparent = false;
    drawFacesU = drawFacesD = true;
    drawEdgesU = drawEdgesD = false;
    drawVertsU = drawVertsD = false;
    drawFacesUD = true;
    drawEdgesUD = drawVertsUD = false;
    drawFacesUT = true;
    drawEdgesUT = drawVertsUT = false;
    drawFacesUN = true;
    drawEdgesUN = drawVertsUN = false;
    unitSphere = false;
    vertEdgeSize = 0.03f;
    polySize = defaultPolySize;
    explode = 0;
    spin = 0;
    morphAmount = truncAmount = netAmount = 0.5;
    animateMorph = animateTrunc = animateNet = false;
    morphStep = truncStep = netStep = 0.1;
    morphPhase = truncPhase = netPhase = 0;
}

void PolyRenderable::showAllTypes() {
    for (bool& flag : typeVisible) flag = true;
}
