// The scene's panel: five items stacked from the bottom-left corner, 4 pixels apart.
#include "scenes/solar/solar_system.h"

#include "textures/texture_loader.h"
#include "widgets/button_item.h"
#include "widgets/check_item.h"
#include "widgets/check_slider_item.h"

namespace {

constexpr int randomiseKey = 'r';

}  // namespace

void SolarSystem::buildPanel() {
    const int slider = loadTexture("solar/slider");
    const int border16 = loadTexture("solar/border_128_16");
    const int border32 = loadTexture("solar/border_128_32");

    spinItem = new CheckSliderItem(5, 5, &sceneSpin, "Spin", &sceneSpinSpeed, 0.0, 0.5);
    spinItem->setPictures(loadTexture("solar/check_solar_spin"), slider);
    spinItem->setHighlightPicture(border32);
    menu.append(spinItem);

    starsItem = new CheckSliderItem(5, 41, &showStars, "Stars", &starCount, 0.0, 8000.0);
    starsItem->setPictures(loadTexture("solar/check_star_field"), slider);
    starsItem->setHighlightPicture(border32);
    menu.append(starsItem);

    trailsItem = new CheckItem(5, 77, &showTrails, "Trails");
    trailsItem->setPicture("solar/check_body_trails");
    trailsItem->setHighlightPicture(border16);
    menu.append(trailsItem);

    bodiesItem = new CheckItem(5, 97, &showBodies, "Bodies");
    bodiesItem->setPicture("solar/check_bodies");
    bodiesItem->setHighlightPicture(border16);
    menu.append(bodiesItem);

    randomiseButton = new ButtonItem(5, 117, "  Randomise");
    randomiseButton->setPicture("solar/button_randomise");
    randomiseButton->setHighlightPicture(border16);
    randomiseButton->hotkey = randomiseKey;
    randomiseButton->boundFlag = &randomiseRequested;
    menu.append(randomiseButton);

    randomiseRequested = false;
}
