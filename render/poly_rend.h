#pragma once
// The fixed-size list of renderables a scene owns, with an active slot. Slots are filled with
// createEntry right after construction and afterwards only retargeted to other models.
class PolyCatalogue;
class PolyRenderable;
class UniformPoly;

class PolyRend {
public:
    PolyRend(PolyCatalogue* catalogue, int slotCount);
    virtual ~PolyRend() = default;

    int getCount() const { return slotCount; }
    // i < 0 and empty slots end the program; otherwise i is taken modulo the slot count.
    void setActive(int i);
    void setAxis(int i);
    PolyRenderable* getPolyRendPtr(int i) const;
    PolyRenderable* getActivePtr() const;

    // A new renderable (reset) for model index mod modelCount in slot mod slotCount; slot < 0
    // does nothing. modelIndex keeps index as given.
    void createEntry(int slot, int index);
    // Retargets the slot's renderable to another model; no other setting changes. This and the
    // three changes of the active model end the program like getPolyRendPtr on an empty slot.
    void setEntryModel(int slot, int index);
    // The active renderable gets model index (0 <= index < modelCount).
    void setActiveModel(int index);
    void nextModel();
    void prevModel();

    // Every opaque renderable in slot order, then every transparent one in slot order; empty
    // slots are passed over.
    void renderAll();

    PolyRenderable** slots;
    UniformPoly** models;
    PolyCatalogue* catalogue;
    int activeSlot = -1;
    int axisSlot = -1;  // stored only
    int slotCount;
    int modelCount;

private:
    int checkedSlot(int i, const char* rangeText, const char* nullText) const;
    UniformPoly* modelAt(int index) const;
};
