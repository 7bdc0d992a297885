#include "scenes/paint/walker.h"

#include "base/helpers.h"
#include "scenes/paint/paint_model.h"
#include "scenes/paint/walk_choice.h"

void Walker::start(const PaintModel& model) {
    colour[0] = randomIn(0.5f, 1.0f);
    colour[1] = randomIn(0.5f, 1.0f);
    colour[2] = randomIn(0.5f, 1.0f);
    colour[3] = 0.5f;
    speed = randomIn(0.001, 0.02) / model.edgeLength;
    radius = 0.03;
    t = 0;
    fromVertex = 0;
    prevVertex = 0;
    toVertex = 1;
    position = model.point(0);
}

void Walker::step(const PaintModel& model) {
    t += speed;
    if (t > 1) {
        t -= 1;
        prevVertex = fromVertex;
        fromVertex = toVertex;
        toVertex = drawOther(model.vertVertsList->getListItemsPtr(fromVertex), model.vertDegree, prevVertex);
    }
    position = model.between(fromVertex, toVertex, t);
}
