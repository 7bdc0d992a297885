#include "scenes/paint/painting.h"

#include <cstdio>
#include <cstdlib>

#include "base/helpers.h"
#include "base/make_array.h"
#include "model/uniform_poly.h"
#include "render/poly_renderable.h"

Painting::Painting(PolyCatalogue* catalogue_)
    : catalogue(catalogue_), polyRends(catalogue_, 1), faceText(5, 5, ""), edgeText(5, 25, "") {
    polyRends.createEntry(0, 0);
    polyRends.setActive(0);
    polyRends.setAxis(0);
    MakeArray1(faceBuffer, paintTextSize);
    MakeArray1(edgeBuffer, paintTextSize);
    placeText(faceText);
    placeText(edgeText);
    menu.append(&faceText);
    menu.append(&edgeText);
    newPainting(5);
}

Painting::~Painting() {
    std::free(faceBuffer);
    std::free(edgeBuffer);
}

// Measured from the top edge of the window.
void Painting::placeText(TextItem& item) {
    item.anchorY = anchorFarEdge;
    item.layout();
}

void Painting::showFaceCount() {
    std::snprintf(faceBuffer, paintTextSize, "FACE: %i/%i", state.facesFilled, model.numFaces);
    faceText.setText(faceBuffer);
}

void Painting::showEdgeCount() {
    std::snprintf(edgeBuffer, paintTextSize, "EDGE: %i/%i", state.edgesPainted, model.numEdges);
    edgeText.setText(edgeBuffer);
}

// Towards vertex 0 and its first two neighbours.
void Painting::findUpVector() {
    const int* next = model.vertVertsList->getListItemsPtr(0);
    Vector3 p0 = model.point(0), a = model.point(next[0]), b = model.point(next[1]);
    add_to_vec(&a, &p0);
    add_to_vec(&b, &p0);
    normalise_vec(&p0);
    upVector = p0;
}

void Painting::newPainting(int index) {
    if (index < 0) index = randomInt() % polyRends.modelCount;
    polyRends.setActiveModel(index);
    PolyRenderable* r = renderable();
    r->randomColours();
    r->randomPairColours();
    model.load(r->model);
    findUpVector();
    state.clear(model.numEdges, model.numFaces);
    for (Walker& w : walkers) w.start(model);
    painter.start(model, state);
    showFaceCount();
    showEdgeCount();
}

void Painting::touchPainter() {
    bool touched = false;
    for (int i = 0; i < walkerCount && !touched; ++i) {
        const Walker& w = walkers[i];
        touched = vec_dist(&w.position, &painter.position) < w.radius + painter.radius;
    }
    painter.colour[1] = touched ? 0.0f : 1.0f;
}

bool Painting::idleStep() {
    for (Walker& w : walkers) w.step(model);
    if (painter.step(model, state)) showEdgeCount();
    touchPainter();
    if (state.fillFaces(model) > 0) showFaceCount();
    menuTick(&menu);
    if (state.facesFilled < model.numFaces) return false;
    newPainting(-1);
    return true;
}

void Painting::pressKey(int key) {
    switch (key) {
        case 'Z':
            renderable()->reset();
            break;
        case 'c':
            toggleFlag(&renderable()->cullBack);
            break;
        case 'j':
            addClamped(&walkerCount, -1, 0, walkerTotal);
            break;
        case 'k':
            addClamped(&walkerCount, 1, 0, walkerTotal);
            break;
        case 'r':
            newPainting(-1);
            break;
        case paintKeyF8:
            walkerCount = 0;
            break;
        default:
            break;
    }
}
