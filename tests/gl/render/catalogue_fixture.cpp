#include "catalogue_fixture.h"

#include "model/vector3.h"

PolyCatalogue* testCatalogue() {
    static PolyCatalogue* loaded = new PolyCatalogue(109, ZV_DATA_DIR "/uniforms");
    return loaded;
}

PolyRenderable renderableOf(int index) { return PolyRenderable(index, testCatalogue()->polys[index]); }

const Vector3& vertexOf(const UniformPoly* model, int v) {
    return *asVector3(model->vertCoordsList->getListItemsPtr(v));
}

const Vector3& faceCentreOf(const UniformPoly* model, int f) {
    return *asVector3(model->faceCoordsList->getListItemsPtr(f));
}
