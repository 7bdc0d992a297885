#include "scenes/polyballs/panel_tables.h"

#include "base/fatal_error.h"
#include "scenes/polyballs/poly_balls.h"

namespace {

using R = PolyRenderable;

// A binding with the kind of row it is written for, so that a binding list out of step with
// the layout stops the program instead of binding an item to another item's field.
struct KindBinding {
    PanelKind kind;
    PanelBinding binding;
};

KindBinding slider(double R::*amount) {
    KindBinding b{PanelKind::LabelSlider, {}};
    b.binding.amount = amount;
    return b;
}

KindBinding sceneSlider(double PolyBalls::*amount) {
    KindBinding b{PanelKind::LabelSlider, {}};
    b.binding.sceneAmount = amount;
    return b;
}

KindBinding check(bool R::*flag) {
    KindBinding b{PanelKind::Check, {}};
    b.binding.flag = flag;
    return b;
}

KindBinding sceneCheck(bool PolyBalls::*flag) {
    KindBinding b{PanelKind::Check, {}};
    b.binding.sceneFlag = flag;
    return b;
}

KindBinding button(bool PolyBalls::*request) {
    KindBinding b{PanelKind::Button, {}};
    b.binding.request = request;
    return b;
}

KindBinding checkSlider(bool R::*flag, double R::*amount) {
    KindBinding b{PanelKind::CheckSlider, {}};
    b.binding.flag = flag;
    b.binding.amount = amount;
    return b;
}

// The bindings of the panel rows other than type checks, in the rows' order.
std::vector<KindBinding> panelBindings() {
    return {
        sceneSlider(&PolyBalls::rotSpeed),
        slider(&R::vertEdgeSize),
        slider(&R::polySize),
        slider(&R::explode),
        slider(&R::spin),
        check(&R::unitSphere),
        check(&R::wireFrame),
        check(&R::transparent),
        check(&R::textured),
        button(&PolyBalls::randomColoursRequested),
        button(&PolyBalls::resetColoursRequested),
        button(&PolyBalls::allTypesRequested),
        checkSlider(&R::styleUN, &R::netAmount),
        checkSlider(&R::styleUT, &R::truncAmount),
        checkSlider(&R::styleUD, &R::morphAmount),
        check(&R::styleD),
        check(&R::styleU),
        button(&PolyBalls::prevRequested),
        button(&PolyBalls::nextRequested),
        sceneCheck(&PolyBalls::showFacts),
        button(&PolyBalls::saveObjRequested),
    };
}

[[noreturn]] void outOfStep(const char* row) { fatalError("Panel bindings out of step with the layout at ", row); }

std::vector<PanelRow> bindPanelRows() {
    const std::vector<KindBinding> bindings = panelBindings();
    std::vector<PanelRow> rows;
    size_t next = 0;
    for (const PanelPlace& place : panelPlaces()) {
        if (place.kind == PanelKind::TypeCheck) {
            rows.emplace_back(place, PanelBinding{});
            continue;
        }
        if (next == bindings.size() || bindings[next].kind != place.kind) outOfStep(place.text);
        rows.emplace_back(place, bindings[next++].binding);
    }
    if (next != bindings.size()) outOfStep("its end");
    return rows;
}

// Sheets 1 (U) to 5 (UN), in the order of the sheet layout.
std::vector<SheetBinding> sheetBindings() {
    return {
        {&R::drawFacesU, &R::drawEdgesU, &R::drawVertsU, &R::modesU, nullptr, nullptr},
        {&R::drawFacesD, &R::drawEdgesD, &R::drawVertsD, &R::modesD, nullptr, nullptr},
        {&R::drawFacesUD, &R::drawEdgesUD, &R::drawVertsUD, &R::modesUD, &R::animateMorph, &R::morphStep},
        {&R::drawFacesUT, &R::drawEdgesUT, &R::drawVertsUT, &R::modesUT, &R::animateTrunc, &R::truncStep},
        {&R::drawFacesUN, &R::drawEdgesUN, &R::drawVertsUN, &R::modesUN, &R::animateNet, &R::netStep},
    };
}

std::vector<SheetRow> bindSheetRows() {
    const std::vector<SheetBinding> bindings = sheetBindings();
    const std::vector<SheetPlace>& places = sheetPlaces();
    if (bindings.size() != places.size()) outOfStep("its end");
    std::vector<SheetRow> rows;
    for (size_t i = 0; i < places.size(); ++i) {
        if ((bindings[i].animate != nullptr) != (places[i].animateKey != noKey)) outOfStep(places[i].title);
        rows.emplace_back(places[i], bindings[i]);
    }
    return rows;
}

}  // namespace

const std::vector<PanelRow>& panelRows() {
    static const std::vector<PanelRow> rows = bindPanelRows();
    return rows;
}

const std::vector<SheetRow>& sheetRows() {
    static const std::vector<SheetRow> rows = bindSheetRows();
    return rows;
}
