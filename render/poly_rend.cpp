#include "render/poly_rend.h"

#include "base/fatal_error.h"
#include "model/poly_catalogue.h"
#include "render/poly_renderable.h"

namespace {

// a mod b in 0..b-1, also for negative a.
int wrap(int a, int b) {
    int r = a % b;
    return r < 0 ? r + b : r;
}

}  // namespace

PolyRend::PolyRend(PolyCatalogue* catalogue_, int slotCount_)
    : slots(new PolyRenderable*[slotCount_ > 0 ? slotCount_ : 1]()),
      models(catalogue_->polys),
      catalogue(catalogue_),
      slotCount(slotCount_),
      modelCount(catalogue_->modelCount) {}

int PolyRend::checkedSlot(int i, const char* rangeText, const char* nullText) const {
    if (i < 0) fatalError(rangeText);
    int slot = i % slotCount;
    if (!slots[slot]) fatalError(nullText);
    return slot;
}

void PolyRend::setActive(int i) {
    activeSlot = checkedSlot(i, "PolyRend::setActive(i) range error\n", "PolyRend::setActive(i) i is NULL\n");
}

void PolyRend::setAxis(int i) {
    axisSlot = checkedSlot(i, "PolyRend::setAxis(i) range error\n", "PolyRend::setAxis(i) i is NULL\n");
}

PolyRenderable* PolyRend::getPolyRendPtr(int i) const {
    return slots[checkedSlot(i, "PolyRend::getPolyRendPtr(i) range error\n",
                             "PolyRend::getPolyRendPtr(i) i is NULL\n")];
}

PolyRenderable* PolyRend::getActivePtr() const { return getPolyRendPtr(activeSlot); }

UniformPoly* PolyRend::modelAt(int index) const { return models[wrap(index, modelCount)]; }

// A replaced renderable is left alone: widgets may still be bound to its fields.
void PolyRend::createEntry(int slot, int index) {
    if (slot < 0) return;
    slots[slot % slotCount] = new PolyRenderable(index, modelAt(index));
}

void PolyRend::setEntryModel(int slot, int index) {
    if (slot < 0) return;
    PolyRenderable* r = getPolyRendPtr(slot);
    r->model = modelAt(index);
    r->modelIndex = index;
}

void PolyRend::setActiveModel(int index) {
    PolyRenderable* r = getActivePtr();
    r->model = models[index];
    r->modelIndex = index;
}

void PolyRend::nextModel() {
    PolyRenderable* r = getActivePtr();
    r->modelIndex = wrap(r->modelIndex + 1, modelCount);
    r->model = models[r->modelIndex];
}

void PolyRend::prevModel() {
    PolyRenderable* r = getActivePtr();
    r->modelIndex = wrap(r->modelIndex + modelCount - 1, modelCount);
    r->model = models[r->modelIndex];
}

// Empty slots are passed over.
void PolyRend::renderAll() {
    for (int i = 0; i < slotCount; ++i)
        if (slots[i] && !slots[i]->transparent) slots[i]->render();
    for (int i = 0; i < slotCount; ++i)
        if (slots[i] && slots[i]->transparent) slots[i]->render();
}
