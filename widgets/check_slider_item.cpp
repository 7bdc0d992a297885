#include "widgets/check_slider_item.h"

CheckSliderItem::CheckSliderItem(int x, int y, bool* flag, const char* label, double* bound, double minValue,
                                 double maxValue)
    : MenuItem(x, y),
      slider(std::make_unique<SliderItem>(x, y, bound, minValue, maxValue)),
      check(std::make_unique<CheckItem>(x, y + 16, flag, label)) {
    height = 32;
    boxEnabled = false;
    slider->highlightEnabled = false;
    check->highlightEnabled = false;
}

void CheckSliderItem::setPictures(int checkPictureId, int sliderPictureId) {
    if (hasPicture) return;
    hasPicture = true;
    check->setPicture(checkPictureId);
    slider->setPicture(sliderPictureId);
}

void CheckSliderItem::setHotkey(int k) { check->hotkey = k; }

void CheckSliderItem::tick() {
    slider->tick();
    check->tick();
}

void CheckSliderItem::draw() {
    MenuItem::draw();
    check->draw();
    slider->draw();
}

void CheckSliderItem::mouseButton() {
    hover = pointerInside();
    slider->mouseButton();
    check->mouseButton();
}

void CheckSliderItem::mouseMotion() {
    hover = pointerInside();
    slider->mouseMotion();
    check->mouseMotion();
}

void CheckSliderItem::keyDown() {
    hover = pointerInside();
    check->keyDown();
    slider->keyDown();
}

void CheckSliderItem::keyUp() {
    hover = pointerInside();
    check->keyUp();
    slider->keyUp();
}

void CheckSliderItem::forceTrigger() {
    hover = pointerInside();
    check->forceTrigger();
}
