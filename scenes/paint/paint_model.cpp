#include "scenes/paint/paint_model.h"

#include "model/uniform_poly.h"

void PaintModel::load(const UniformPoly* model) {
    vertCoordsList = model->vertCoordsList;
    vertVertsList = model->vertVertsList;
    edgeVertsList = model->edgeVertsList;
    vertEdgesList = model->vertEdgesList;
    faceEdgesList = model->faceEdgesList;
    faceTypesList = model->faceTypesList;
    edgeNormsList = model->edgeNormsList;
    faceCoordsList = model->faceCoordsList;
    faceNormsList = model->faceNormsList;
    sfanVertsList = model->sfanVertsList;
    sfanCoordsList = model->sfanCoordsList;
    numFaces = model->numFaces;
    numEdges = model->numEdges;
    vertDegree = model->vertDegree;
    edgeLength = model->edgeLength;
}

Vector3 PaintModel::point(int i) const { return *asVector3(vertCoordsList->getListItemsPtr(i)); }

Vector3 PaintModel::between(int a, int b, double t) const {
    Vector3 from = point(a), to = point(b), d;
    sub_vec(&to, &from, &d);
    return Vector3{from.x + d.x * t, from.y + d.y * t, from.z + d.z * t};
}
