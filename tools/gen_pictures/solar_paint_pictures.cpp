#include "tools/gen_pictures/face_texture.h"
#include "tools/gen_pictures/font_picture.h"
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
      {"solar/button_randomise", [] { Caption c{"Randomise", "r"}; c.centred = true; return buttonPicture(128, c); }},
  };
}

std::vector<PictureJob> paintPictures() {
  return {{"paint/font", [] { return fontPicture("DejaVuSans-Bold.ttf", 12, {176, 236, 255, 255}); }}};
}

std::vector<PictureJob> faceTexturePictures() {
  // File names are n in hexadecimal and d: {3} is "31", {10/3} is "A3".
  const int types[15][2] = {{3, 1}, {4, 1}, {5, 1}, {5, 2}, {6, 1}, {7, 1}, {7, 2}, {7, 3},
                            {8, 1}, {8, 3}, {9, 1}, {9, 2}, {9, 4}, {10, 1}, {10, 3}};
  std::vector<PictureJob> jobs;
  for (const auto& t : types) {
    int n = t[0], d = t[1];
    std::string name = "textset1/";
    name += "0123456789A"[n];
    name += static_cast<char>('0' + d);
    jobs.push_back({name, [n, d] { return faceTexture(n, d); }});
  }
  return jobs;
}
