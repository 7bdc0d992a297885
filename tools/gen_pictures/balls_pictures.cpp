#include "tools/gen_pictures/font_picture.h"
#include "tools/gen_pictures/picture_list.h"
#include "tools/gen_pictures/widget_pictures.h"

namespace {

std::function<Image()> check(int width, const char* text, const char* key) {
  return [=] { return checkPicture(width, {text, key}); };
}

std::function<Image()> button(int width, const char* text, const char* key) {
  return [=] { Caption c{text, key}; c.centred = true; return buttonPicture(width, c); };
}

std::function<Image()> label(const char* text, const char* keys) {
  return [=] { return labelPicture(128, {text, keys}); };
}

std::function<Image()> cycle(int width, std::vector<Caption> values) {
  return [=] { return cyclePicture(width, values); };
}

Caption value(const char* text, const char* val, Swatch swatch = Swatch::None) {
  Caption c{text, ""};
  c.value = val;
  c.swatch = swatch;
  return c;
}

// The four colour sources of faces, edges and balls, as a swatch and a word (or a letter for the
// narrow selectors).
std::vector<Caption> faceSources(bool narrow) {
  return {value("", narrow ? "S" : "Shape", Swatch::Shapes), value("", narrow ? "F" : "Face", Swatch::PerFace),
          value("", narrow ? "B" : "Black", Swatch::Black), value("", narrow ? "W" : "White", Swatch::White)};
}

std::vector<Caption> partSources() {
  return {value("", "Style", Swatch::StyleRule), value("", "Place", Swatch::Position),
          value("", "Black", Swatch::Black), value("", "White", Swatch::White)};
}

// Polygon type filters, labelled with the type n/d; their key is the last digit of n, which
// the label shows.
std::function<Image()> typeCheck(const char* type) { return check(29, type, ""); }

}  // namespace

std::vector<PictureJob> ballsPictures() {
  return {
      {"balls/slider_128", [] { return sliderPicture(); }},
      {"balls/animate", check(128, "Animate", "M/T/N")},
      {"balls/faces", check(62, "Faces", "")},
      {"balls/edges", check(62, "Edges", "")},
      {"balls/verts", check(62, "Verts", "")},
      {"balls/color_face_thin", cycle(29, faceSources(true))},
      {"balls/color_face", cycle(62, faceSources(false))},
      {"balls/color_edge", cycle(62, partSources())},
      {"balls/color_vert", cycle(62, partSources())},
      {"balls/color_shade2", cycle(128, {value("Shade", "Flat", Swatch::Flat), value("Shade", "Gradient", Swatch::Gradient)})},
      {"balls/color_shade3", cycle(128, {value("Shade", "Flat", Swatch::Flat), value("Shade", "Gradient", Swatch::Gradient),
                                         value("Shade", "Morph Blend", Swatch::Blend)})},
      {"balls/color_f", cycle(62, faceSources(false))},
      {"balls/color_ft", cycle(29, faceSources(true))},
      {"balls/color_ev", cycle(62, partSources())},
      {"balls/border_29_16", [] { return highlightPicture(29, 16); }},
      {"balls/border_62_16", [] { return highlightPicture(62, 16); }},
      {"balls/border_128_16", [] { return highlightPicture(128, 16); }},
      {"balls/border_128_32", [] { return highlightPicture(128, 32); }},
      {"balls/poly_menu", check(128, "Main Menu", "")},
      {"balls/style_sheet", cycle(128, {value("Style Sheet", "Off"), value("Style Sheet", "Uniform"),
                                        value("Style Sheet", "Dual"), value("Style Sheet", "Morph"),
                                        value("Style Sheet", "Trunc"), value("Style Sheet", "Net")})},
      {"balls/font", [] { return fontPicture("DejaVuSans-Bold.ttf", 12, {255, 232, 160, 255}); }},
      {"balls/rotation_speed", label("Rotation Speed", "")},
      {"balls/vert_edge_size", label("Ball Size", "[ ]")},
      {"balls/polyhedron_size", label("Poly Size", "- =")},
      {"balls/explode", label("Explode", "' #")},
      {"balls/rotate", label("Face Spin", "l ;")},
      {"balls/unit_sphere", check(128, "Unit Sphere", "z")},
      {"balls/wire_frame", check(128, "Wire Frame", "w")},
      {"balls/transparency", check(128, "Transparent", "y")},
      {"balls/textures", check(128, "Textures", "x")},
      {"balls/color_random", button(128, "Random Colours", "r")},
      {"balls/color_reset", button(128, "Reset Colours", "R")},
      {"balls/z94", typeCheck("9/4")},
      {"balls/z01", typeCheck("10")},
      {"balls/z03", typeCheck("10/3")},
      {"balls/all", button(29, "All", "`")},
      {"balls/z81", typeCheck("8")},
      {"balls/z83", typeCheck("8/3")},
      {"balls/z91", typeCheck("9")},
      {"balls/z92", typeCheck("9/2")},
      {"balls/z61", typeCheck("6")},
      {"balls/z71", typeCheck("7")},
      {"balls/z72", typeCheck("7/2")},
      {"balls/z73", typeCheck("7/3")},
      {"balls/z31", typeCheck("3")},
      {"balls/z41", typeCheck("4")},
      {"balls/z51", typeCheck("5")},
      {"balls/z52", typeCheck("5/2")},
      {"balls/uniform_net", check(128, "Net", "n")},
      {"balls/uniform_trunc", check(128, "Truncate", "t")},
      {"balls/uniform_morph", check(128, "Morph to Dual", "m")},
      {"balls/dual", check(128, "Dual", "U")},
      {"balls/uniform", check(128, "Uniform", "u")},
      {"balls/prev", button(62, "Prev", ",")},
      {"balls/next", button(62, "Next", ".")},
      {"balls/uniform_style", label("Uniform Style", "")},
      {"balls/dual_style", label("Dual Style", "")},
      {"balls/unif_dual_style", label("Morph Style", "")},
      {"balls/unif_trunc_style", label("Truncation Style", "")},
      {"balls/unif_net_style", label("Net Style", "")},
  };
}
