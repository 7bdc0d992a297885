#pragma once
// The painting of one polyhedron after another, without any drawing: the renderable that
// supplies the model and the face colours, the walkers, the painter, the painting state, the
// two counter texts, the idle step and the scene's keys. The scene draws it.
#include "model/vector3.h"
#include "render/poly_rend.h"
#include "scenes/paint/paint_model.h"
#include "scenes/paint/paint_state.h"
#include "scenes/paint/painter.h"
#include "scenes/paint/walker.h"
#include "widgets/menu.h"
#include "widgets/text_item.h"

class PolyCatalogue;
class PolyRenderable;

constexpr int walkerTotal = 100;  // all move; the first walkerCount are shown
constexpr int paintTextSize = 200;
constexpr int paintKeyF8 = 256 + 8;

class Painting {
public:
    // Model 5 is painted first.
    explicit Painting(PolyCatalogue* catalogue);
    virtual ~Painting();

    // Starts painting catalogue model index; index < 0 picks one at random.
    void newPainting(int index);
    // One idle pass: walkers, painter, touch test, face filling, the texts' ticks, and a new
    // random painting once every face is filled. Returns true when that pass ended the painting.
    bool idleStep();
    // The painter turns red while a shown walker touches it, and is yellow otherwise.
    void touchPainter();
    // "Z", "c", "j", "k", "r" and F8; other keys change nothing.
    void pressKey(int key);

    PolyRenderable* renderable() const { return polyRends.getActivePtr(); }

    PolyCatalogue* catalogue;
    PolyRend polyRends;
    PaintModel model;
    PaintState state;
    Walker walkers[walkerTotal];
    int walkerCount = 0;
    Painter painter;
    Menu menu;
    TextItem faceText;
    TextItem edgeText;
    char* faceBuffer = nullptr;
    char* edgeBuffer = nullptr;
    Vector3 upVector{0, 0, 1};  // the camera's up direction for this polyhedron

    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

private:
    void placeText(TextItem& item);
    void showFaceCount();
    void showEdgeCount();
    void findUpVector();
};
