#pragma once
// Small helpers the style drawings share: points of the model's coordinate lists, scaled
// vertices, a face's shape index, and the model's motions put on the matrix stack.
#include "model/items.h"
#include "model/rigid_motion.h"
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

// glMultMatrixd of the motion: what is drawn next is moved as the motion moves points.
void multMotion(const RigidMotion& m);

// While it lives, what is drawn is moved by the motion (the matrix pushed and multiplied); a
// motion that moves nothing leaves the matrix alone, which draws the same picture without
// cutting the drawing into one draw per element at each matrix change.
class MovedDrawing {
public:
    explicit MovedDrawing(const RigidMotion& m);
    ~MovedDrawing();
    MovedDrawing(const MovedDrawing&) = delete;
    MovedDrawing& operator=(const MovedDrawing&) = delete;

private:
    bool moved;
};
