// Going straight to a model: the number entry, the start options, the scripted pictures.
#include <chrono>

#include "base/app_state.h"
#include "base/start_options.h"
#include "model/poly_catalogue.h"
#include "model/uniform_poly.h"
#include "scenes/polyballs/poly_balls.h"
#include "widgets/text_item.h"

namespace {

constexpr auto refusalShown = std::chrono::seconds(2);

}  // namespace

int PolyBalls::modelNumber() const { return renderable()->modelIndex + 1; }

bool PolyBalls::showModelNumber(int number) {
    if (number < 1 || number > catalogue->modelCount) return false;
    polyRends.setActiveModel(number - 1);
    renderable()->showAllTypes();
    showModelName();
    return true;
}

// The name, followed by the number entry while it is open or by its refusal.
void PolyBalls::showModelName() { nameText->setText((renderable()->model->name + entry.suffix()).c_str()); }

// Offers the key pressed to the number entry; true when the entry took it, so that no panel item
// sees it (the digits are the polygon filters' keys).
bool PolyBalls::takeEntryKey() {
    int target = 0;
    const NumberEntry::Outcome outcome = entry.key(app->key, target);
    if (outcome == NumberEntry::Outcome::Ignored) return false;
    if (outcome == NumberEntry::Outcome::Jump) showModelNumber(target);
    if (!entry.refusal().empty()) refusedAt = std::chrono::steady_clock::now();
    showModelName();
    return true;
}

void PolyBalls::clearOldRefusal() {
    if (entry.refusal().empty() || std::chrono::steady_clock::now() - refusedAt < refusalShown) return;
    entry.clearRefusal();
    showModelName();
}

void PolyBalls::applyStartOptions() {
    const StartOptions& start = startOptions;
    if (start.model) showModelNumber(start.model);
    PolyRenderable* r = renderable();
    for (int i = 0; start.styles && i < styleCount; ++i) r->styles[i].on = start.styles & (1 << i);
    if (start.amount >= 0.0)
        for (StyleSettings& style : r->styles) style.amount = start.amount;
}
