#include "tools/gen_pictures/widget_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "tools/gen_pictures/font_face.h"
#include "tools/gen_pictures/outline.h"

namespace {

struct PlateColours {
    Rgba top, bottom, light, dark, text;
};

const PlateColours kNormal{
    {56, 70, 132, 255}, {26, 32, 76, 255}, {136, 156, 230, 255}, {12, 14, 40, 255}, {240, 244, 255, 255}};
const PlateColours kPressed{
    {164, 52, 48, 255}, {98, 24, 22, 255}, {255, 160, 150, 255}, {52, 10, 10, 255}, {255, 244, 236, 255}};
const Rgba kBlack{0, 0, 0, 255};
const Rgba kLabelShadow{0, 0, 0, 170};
const Rgba kKeyText{255, 212, 96, 255};
const Rgba kValueText{255, 212, 96, 255};
const Rgba kCheckOn{80, 214, 112, 255};
const Rgba kDimText{150, 156, 190, 255};
const Rgba kLabelText{206, 216, 255, 255};

const PlateColours& colours(Look look) { return look == Look::Pressed ? kPressed : kNormal; }

// Caption fonts from the preferred one down to the most compact; the first that fits is used.
const std::vector<std::unique_ptr<FontFace>>& captionFonts() {
    static std::vector<std::unique_ptr<FontFace>> fonts = [] {
        std::vector<std::unique_ptr<FontFace>> f;
        f.push_back(std::make_unique<FontFace>("DejaVuSans-Bold.ttf", 11));
        f.push_back(std::make_unique<FontFace>("DejaVuSans-Bold.ttf", 10));
        f.push_back(std::make_unique<FontFace>("DejaVuSans.ttf", 10));
        f.push_back(std::make_unique<FontFace>("DejaVuSans-Bold.ttf", 9));
        f.push_back(std::make_unique<FontFace>("DejaVuSans.ttf", 9));
        f.push_back(std::make_unique<FontFace>("DejaVuSans-Bold.ttf", 8));
        f.push_back(std::make_unique<FontFace>("DejaVuSans.ttf", 8));
        return f;
    }();
    return fonts;
}

const FontFace& keyFont() {
    static FontFace font("DejaVuSans-Bold.ttf", 9);
    return font;
}

const FontFace& fitFont(const std::string& text, int room) {
    for (const auto& f : captionFonts())
        if (f->textWidth(text) <= room) return *f;
    return *captionFonts().back();
}

void drawShadowedText(Image& image, const FontFace& font, int x, int baseline, const std::string& text, Rgba colour) {
    font.draw(image, x + 1, baseline + 1, text, kLabelShadow);
    font.draw(image, x, baseline, text, colour);
}

// A key cap whose right edge is at right; returns its left edge.
int drawKeyCap(Image& image, int right, int top, const std::string& key, Look look) {
    int w = std::max(keyFont().textWidth(key) + 5, 9);
    int left = right - w;
    Rgba fill = look == Look::Pressed ? Rgba{70, 14, 14, 255} : Rgba{16, 20, 52, 255};
    Rgba edge = look == Look::Pressed ? Rgba{255, 170, 160, 255} : Rgba{150, 164, 226, 255};
    image.fillRect(left + 1, top, w - 2, 11, fill);
    image.fillRect(left, top + 1, 1, 9, edge);
    image.fillRect(left + w - 1, top + 1, 1, 9, edge);
    image.fillRect(left + 1, top, w - 2, 1, edge);
    image.fillRect(left + 1, top + 10, w - 2, 1, edge);
    keyFont().draw(image, left + (w - keyFont().textWidth(key) + 1) / 2, top + 8, key, kKeyText);
    return left;
}

void drawLineAA(Image& image, Point2 a, Point2 b, double halfWidth, Rgba colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            double d = segmentDistance({x + 0.5, y + 0.5}, a, b);
            if (d < halfWidth + 0.5) image.blend(x, y, colour, halfWidth + 0.5 - d);
        }
}

Rgba hueColour(double h) {  // h in 0..1 round the colour wheel
    double r = std::max(0.0, std::min(1.0, std::abs(h * 6 - 3) - 1));
    double g = std::max(0.0, std::min(1.0, 2 - std::abs(h * 6 - 2)));
    double b = std::max(0.0, std::min(1.0, 2 - std::abs(h * 6 - 4)));
    return {static_cast<uint8_t>(r * 255), static_cast<uint8_t>(g * 255), static_cast<uint8_t>(b * 255), 255};
}

}  // namespace

void drawPlate(Image& image, Rect r, Look look) {
    const PlateColours& c = colours(look);
    for (int j = 0; j < r.h; ++j) image.fillRect(r.x, r.y + j, r.w, 1, mixColour(c.top, c.bottom, j / double(r.h - 1)));
    // Raised plates are lit from the top left; a pressed plate is sunk.
    Rgba upper = look == Look::Pressed ? c.dark : c.light;
    Rgba lower = look == Look::Pressed ? c.light : c.dark;
    image.fillRect(r.x, r.y, r.w, 1, upper);
    image.fillRect(r.x, r.y, 1, r.h, upper);
    image.fillRect(r.x, r.y + r.h - 1, r.w, 1, lower);
    image.fillRect(r.x + r.w - 1, r.y, 1, r.h, lower);
    for (int cx : {r.x, r.x + r.w - 1})
        for (int cy : {r.y, r.y + r.h - 1}) image.set(cx, cy, kBlack);
}

void drawLabelPlate(Image& image, Rect r) {
    for (int j = 0; j < r.h; ++j)
        image.fillRect(r.x, r.y + j, r.w, 1,
                       mixColour(Rgba{30, 34, 54, 255}, Rgba{14, 16, 28, 255}, j / double(r.h - 1)));
    image.fillRect(r.x, r.y + r.h - 1, r.w, 1, Rgba{92, 108, 180, 255});
    image.fillRect(r.x, r.y + 2, 2, r.h - 4, Rgba{120, 140, 220, 255});
}

void drawCheckBox(Image& image, int x, int y, bool on, Look look) {
    Rgba edge = look == Look::Pressed ? Rgba{255, 200, 190, 255} : Rgba{190, 200, 245, 255};
    image.fillRect(x, y, 10, 10, edge);
    image.fillRect(x + 1, y + 1, 8, 8, on ? kCheckOn : Rgba{10, 12, 30, 255});
    if (on) {
        Image tick(10, 10);
        drawLineAA(tick, {2.0, 5.0}, {4.2, 7.4}, 0.7, Rgba{255, 255, 255, 255});
        drawLineAA(tick, {4.2, 7.4}, {8.2, 2.4}, 0.7, Rgba{255, 255, 255, 255});
        for (int j = 1; j < 9; ++j)
            for (int i = 1; i < 9; ++i) image.blend(x + i, y + j, tick.at(i, j));
    }
}

void drawLamp(Image& image, int x, int y, bool on) {
    Rgba rim{8, 10, 24, 255};
    Rgba lit = on ? kCheckOn : Rgba{44, 50, 80, 255};
    image.fillRect(x, y + 1, 5, 3, rim);
    image.fillRect(x + 1, y, 3, 5, rim);
    image.fillRect(x + 1, y + 1, 3, 3, lit);
    if (on) image.set(x + 1, y + 1, Rgba{200, 255, 210, 255});
}

void drawSwatch(Image& image, int x, int y, int size, Swatch swatch) {
    image.fillRect(x, y, size, size, Rgba{200, 204, 224, 255});
    int in = size - 2;
    for (int j = 0; j < in; ++j)
        for (int i = 0; i < in; ++i) {
            double u = i / double(in - 1), v = j / double(in - 1);
            Rgba c{0, 0, 0, 255};
            switch (swatch) {
                case Swatch::Shapes: {
                    static const Rgba q[4] = {
                        {230, 40, 40, 255}, {250, 210, 40, 255}, {40, 200, 70, 255}, {50, 90, 240, 255}};
                    c = q[(u < 0.5 ? 0 : 1) + (v < 0.5 ? 0 : 2)];
                    break;
                }
                case Swatch::PerFace:
                    c = hueColour(((i * 3 / in) * 5 + (j * 3 / in) * 7) % 9 / 9.0);
                    break;
                case Swatch::Black:
                    c = {0, 0, 0, 255};
                    break;
                case Swatch::White:
                    c = {255, 255, 255, 255};
                    break;
                case Swatch::StyleRule:
                    c = u + v < 1.0 ? Rgba{255, 190, 0, 255} : Rgba{0, 190, 255, 255};
                    break;
                case Swatch::Position:
                    c = hueColour(u * 0.8);
                    break;
                case Swatch::Flat:
                    c = {70, 110, 230, 255};
                    break;
                case Swatch::Gradient:
                    c = mixColour(Rgba{230, 60, 40, 255}, Rgba{30, 200, 220, 255}, v);
                    break;
                case Swatch::Blend:
                    c = mixColour(Rgba{240, 200, 40, 255}, Rgba{60, 90, 240, 255}, (u + v) / 2);
                    break;
                case Swatch::None:
                    break;
            }
            image.set(x + 1 + i, y + 1 + j, c);
        }
}

void drawCaption(Image& image, Rect r, int leftPad, const Caption& caption, Look look) {
    int shift = look == Look::Pressed ? 1 : 0;
    int right = r.x + r.w - 3 + shift;
    if (!caption.key.empty()) right = drawKeyCap(image, right, r.y + 3 + shift, caption.key, look) - 2;
    int left = r.x + leftPad + shift;
    if (caption.swatch != Swatch::None) {
        drawSwatch(image, left, r.y + 3 + shift, 10, caption.swatch);
        left += 13;
    }
    std::string gap = caption.text.empty() || caption.value.empty() ? "" : " ";
    std::string whole = caption.text + gap + caption.value;
    const FontFace& font = fitFont(whole, right - left);
    int baseline = r.y + 12 + shift;
    int x = left;
    if (caption.centred) x += (right - left - font.textWidth(whole)) / 2;
    Rgba text = caption.dim ? kDimText : colours(look).text;
    drawShadowedText(image, font, x, baseline, caption.text + gap, text);
    drawShadowedText(image, font, x + font.textWidth(caption.text + gap), baseline, caption.value, kValueText);
}

void drawLabelCaption(Image& image, Rect r, const Caption& caption) {
    // Several keys are separated by blanks; each gets its own cap, the last one rightmost.
    std::vector<std::string> keys;
    size_t start = 0;
    while (start < caption.key.size()) {
        size_t end = caption.key.find(' ', start);
        if (end == std::string::npos) end = caption.key.size();
        if (end > start) keys.push_back(caption.key.substr(start, end - start));
        start = end + 1;
    }
    int right = r.x + r.w - 2;
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) right = drawKeyCap(image, right, r.y + 3, *k, Look::Normal) - 1;
    const FontFace& font = fitFont(caption.text, right - r.x - 6);
    drawShadowedText(image, font, r.x + 5, r.y + 12, caption.text, kLabelText);
}
