#include "tests/pictures/expected_pictures.h"

const std::vector<Expected>& expectedPictures() {
  static const std::vector<Expected> all = [] {
    std::vector<Expected> e;
    auto add = [&](const char* name, Kind kind, int w, int h, int values = 0) {
      e.push_back({name, kind, w, h, values});
    };
    // The shell: system menu, its highlight, the pointer and the frame-rate font.
    for (const char* n : {"menu", "fps", "mouse", "texture", "display2d", "display3d", "record"})
      add((std::string("system/") + n).c_str(), Kind::Check, 128, 16);
    for (const char* n : {"snapshot", "next", "exit"}) add((std::string("system/") + n).c_str(), Kind::Button, 128, 16);
    add("system/border_128_16", Kind::Highlight, 128, 16);
    add("system/pointer", Kind::Pointer, 16, 32);
    add("system/font", Kind::Font, 256, 64);
    // PolyBalls panel.
    add("balls/slider_128", Kind::Slider, 128, 16);
    add("balls/animate", Kind::Check, 128, 16);
    for (const char* n : {"balls/faces", "balls/edges", "balls/verts"}) add(n, Kind::Check, 62, 16);
    add("balls/color_face_thin", Kind::Cycle, 29, 16, 4);
    for (const char* n : {"balls/color_face", "balls/color_edge", "balls/color_vert"}) add(n, Kind::Cycle, 62, 16, 4);
    add("balls/color_shade2", Kind::Cycle, 128, 16, 2);
    add("balls/color_shade3", Kind::Cycle, 128, 16, 3);
    add("balls/color_f", Kind::Cycle, 62, 16, 4);
    add("balls/color_ft", Kind::Cycle, 29, 16, 4);
    add("balls/color_ev", Kind::Cycle, 62, 16, 4);
    add("balls/border_29_16", Kind::Highlight, 29, 16);
    add("balls/border_62_16", Kind::Highlight, 62, 16);
    add("balls/border_128_16", Kind::Highlight, 128, 16);
    add("balls/border_128_32", Kind::Highlight, 128, 32);
    add("balls/poly_menu", Kind::Check, 128, 16);
    add("balls/style_sheet", Kind::Cycle, 128, 16, 6);
    add("balls/font", Kind::Font, 256, 64);
    for (const char* n : {"balls/rotation_speed", "balls/vert_edge_size", "balls/polyhedron_size", "balls/explode",
                          "balls/rotate", "balls/uniform_style", "balls/dual_style", "balls/unif_dual_style",
                          "balls/unif_trunc_style", "balls/unif_net_style"})
      add(n, Kind::Label, 128, 16);
    for (const char* n : {"balls/unit_sphere", "balls/wire_frame", "balls/transparency", "balls/textures",
                          "balls/uniform_net", "balls/uniform_trunc", "balls/uniform_morph", "balls/dual",
                          "balls/uniform"})
      add(n, Kind::Check, 128, 16);
    add("balls/color_random", Kind::Button, 128, 16);
    add("balls/color_reset", Kind::Button, 128, 16);
    for (const char* n : {"z94", "z01", "z03", "z81", "z83", "z91", "z92", "z61", "z71", "z72", "z73", "z31", "z41",
                          "z51", "z52"})
      add((std::string("balls/") + n).c_str(), Kind::Check, 29, 16);
    add("balls/all", Kind::Button, 29, 16);
    add("balls/prev", Kind::Button, 62, 16);
    add("balls/next", Kind::Button, 62, 16);
    // SolarSystem panel.
    add("solar/slider", Kind::Slider, 128, 16);
    add("solar/border_128_16", Kind::Highlight, 128, 16);
    add("solar/border_128_32", Kind::Highlight, 128, 32);
    for (const char* n : {"solar/check_solar_spin", "solar/check_star_field", "solar/check_body_trails",
                          "solar/check_bodies"})
      add(n, Kind::Check, 128, 16);
    add("solar/button_randomise", Kind::Button, 128, 16);
    // PolyPaint texts.
    add("paint/font", Kind::Font, 256, 64);
    // Face textures, n in hexadecimal and d.
    for (const char* n : {"31", "41", "51", "52", "61", "71", "72", "73", "81", "83", "91", "92", "94", "A1", "A3"})
      add((std::string("textset1/") + n).c_str(), Kind::Face, 256, 256);
    return e;
  }();
  return all;
}

int powerOfTwoAtLeast(int v) {
  int p = 1;
  while (p < v) p *= 2;
  return p;
}

int expectedWidth(const Expected& e) {
  switch (e.kind) {
    case Kind::Highlight: return powerOfTwoAtLeast(2 * e.itemWidth);
    case Kind::Pointer: return 16;
    case Kind::Font:
    case Kind::Face: return e.itemWidth;
    default: return powerOfTwoAtLeast(e.itemWidth);
  }
}

int expectedHeight(const Expected& e) {
  switch (e.kind) {
    case Kind::Button: return 32;
    case Kind::Check: return 64;
    case Kind::Cycle: return powerOfTwoAtLeast(32 * e.values);
    case Kind::Label: return 16;
    case Kind::Slider: return 64;
    case Kind::Highlight: return 2 * e.itemHeight;
    case Kind::Pointer: return 32;
    default: return e.itemHeight;
  }
}
