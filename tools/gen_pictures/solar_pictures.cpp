#include "tools/gen_pictures/picture_list.h"
#include "tools/gen_pictures/widget_pictures.h"

std::vector<PictureJob> solarPictures() {
    auto check = [](const char* text) { return [=] { return checkPicture(128, {text, ""}); }; };
    return {
        {"solar/slider", [] { return sliderPicture(); }},
        {"solar/border_128_16", [] { return highlightPicture(128, 16); }},
        {"solar/border_128_32", [] { return highlightPicture(128, 32); }},
        {"solar/check_solar_spin", check("Spin View")},
        {"solar/check_star_field", check("Star Field")},
        {"solar/check_body_trails", check("Trails")},
        {"solar/check_bodies", check("Bodies")},
        {"solar/button_randomise",
         [] {
             Caption c{"Randomise", "r"};
             c.centred = true;
             return buttonPicture(128, c);
         }},
    };
}
