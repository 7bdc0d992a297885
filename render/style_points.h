#pragma once
// Small helpers the dual, morph, truncation and net drawings share: points of the model's
// coordinate lists, scaled vertices and translations, a face's shape index.
#include "model/items.h"
#include "model/uniform_poly.h"
#include "model/vector3.h"

// Slot i of a coordinate list, range-checked, as a vector.
inline const Vector3& pointAt(const DoubleList* list, int i) { return *asVector3(list->getListItemsPtr(i)); }

// The shape index of face f's type.
inline int shapeOfFace(const UniformPoly* model, int f) {
    return model->faceTypesList->getListItemsPtr(f)[0].shapeIndex;
}

// glVertex3d of s × p.
void vertexScaled(double s, const Vector3& p);

// glTranslatef by t × v.
void translateScaled(double t, const Vector3& v);

// While it lives, what is drawn is moved by t × v (the matrix pushed and translated); a move
// by nothing leaves the matrix alone, which draws the same picture without cutting the drawing
// into one draw per element at each matrix change.
class ShiftedDrawing {
public:
    ShiftedDrawing(double t, const Vector3& v);
    ~ShiftedDrawing();
    ShiftedDrawing(const ShiftedDrawing&) = delete;
    ShiftedDrawing& operator=(const ShiftedDrawing&) = delete;

private:
    bool moved;
};
