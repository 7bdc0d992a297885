#include "scenes/solar/body_looks.h"

#include "base/helpers.h"
#include "model/uniform_poly.h"
#include "render/poly_rend.h"
#include "render/poly_renderable.h"

int randomBodyModel() { return randomInt() % 112; }

void pickStyle(PolyRenderable* rend, const UniformPoly* model) {
    rend->style(Style::Uniform).on = true;
    rend->style(Style::Dual).on = false;
    if (!model->hasHemiFaces && randomInt() % 2 == 1) {
        rend->style(Style::Dual).on = true;
        rend->style(Style::Uniform).on = false;
    }
}

void createBodyRends(PolyRend* rends, const double* sizes) {
    rends->createEntry(0, 0);
    rends->setActive(0);
    rends->setAxis(0);
    for (int i = 0; i < rends->getCount(); ++i) {
        rends->createEntry(i, randomBodyModel());
        PolyRenderable* rend = rends->getPolyRendPtr(i);
        rend->reset();
        rend->randomColours();
        rend->visible = true;
        rend->style(Style::Uniform).modes.shade = 1;
        rend->style(Style::Dual).modes.shade = 1;
        rend->unitSphere = true;
        rend->polySize = sizes[i];
        pickStyle(rend, rend->model);
    }
}

void renewBodyRends(PolyRend* rends, const double* sizes) {
    for (int i = 0; i < rends->getCount(); ++i) {
        rends->setEntryModel(i, randomBodyModel());
        PolyRenderable* rend = rends->getPolyRendPtr(i);
        rend->randomColours();
        rend->polySize = sizes[i];
        pickStyle(rend, rend->model);
    }
}
