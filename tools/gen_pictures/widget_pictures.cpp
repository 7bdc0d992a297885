#include "tools/gen_pictures/widget_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/gen_pictures/outline.h"

namespace {

const Rgba kUnused{0, 0, 0, 255};

// The 16-row frame whose lowest row is bottomRow rows above the picture's bottom edge.
Rect frame(const Image& image, int itemWidth, int bottomRow) {
    return {0, image.height() - bottomRow - 16, itemWidth, 16};
}

bool narrow(int itemWidth) { return itemWidth < 40; }

void drawCheckFrame(Image& image, Rect r, const Caption& caption, bool on, Look look) {
    drawPlate(image, r, look);
    int shift = look == Look::Pressed ? 1 : 0;
    if (narrow(r.w)) {
        // Narrow items show the state by a lamp and by greying the caption when off.
        drawLamp(image, r.x + 2 + shift, r.y + 5 + shift, on);
        Caption shown = caption;
        shown.dim = !on;
        shown.centred = true;
        drawCaption(image, r, 6, shown, look);
    } else {
        drawCheckBox(image, r.x + 3 + shift, r.y + 3 + shift, on, look);
        drawCaption(image, r, 17, caption, look);
    }
}

}  // namespace

int powerOfTwoAtLeast(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

Image buttonPicture(int itemWidth, const Caption& caption) {
    Image image(powerOfTwoAtLeast(itemWidth), 32, kUnused);
    Look looks[2] = {Look::Normal, Look::Pressed};
    for (int k = 0; k < 2; ++k) {
        Rect r = frame(image, itemWidth, 16 * k);
        drawPlate(image, r, looks[k]);
        drawCaption(image, r, narrow(itemWidth) ? 2 : 5, caption, looks[k]);
    }
    return image;
}

Image checkPicture(int itemWidth, const Caption& caption) {
    Image image(powerOfTwoAtLeast(itemWidth), 64, kUnused);
    drawCheckFrame(image, frame(image, itemWidth, 0), caption, false, Look::Normal);
    drawCheckFrame(image, frame(image, itemWidth, 16), caption, false, Look::Pressed);
    drawCheckFrame(image, frame(image, itemWidth, 32), caption, true, Look::Normal);
    drawCheckFrame(image, frame(image, itemWidth, 48), caption, true, Look::Pressed);
    return image;
}

Image cyclePicture(int itemWidth, const std::vector<Caption>& values) {
    int count = static_cast<int>(values.size());
    Image image(powerOfTwoAtLeast(itemWidth), powerOfTwoAtLeast(32 * count), kUnused);
    for (int v = 0; v < count; ++v) {
        Look looks[2] = {Look::Normal, Look::Pressed};
        for (int k = 0; k < 2; ++k) {
            Rect r = frame(image, itemWidth, 32 * v + 16 * k);
            drawPlate(image, r, looks[k]);
            drawCaption(image, r, 3, values[static_cast<size_t>(v)], looks[k]);
        }
    }
    return image;
}

Image labelPicture(int itemWidth, const Caption& caption) {
    Image image(powerOfTwoAtLeast(itemWidth), 16, kUnused);
    Rect r{0, 0, itemWidth, 16};
    drawLabelPlate(image, r);
    drawLabelCaption(image, r, caption);
    return image;
}

namespace {

void drawTrack(Image& image, Rect r, bool pressed) {
    for (int j = 0; j < r.h; ++j)
        image.fillRect(r.x, r.y + j, r.w, 1,
                       mixColour(Rgba{30, 34, 54, 255}, Rgba{14, 16, 28, 255}, j / double(r.h - 1)));
    // The groove spans the knob's travel, centre 6 to width - 6, on rows 6..9 from the bottom.
    int top = r.y + r.h - 10;
    Rgba fill = pressed ? Rgba{196, 76, 60, 255} : Rgba{70, 84, 150, 255};
    image.fillRect(r.x + 4, top, r.w - 8, 4, fill);
    image.fillRect(r.x + 4, top, r.w - 8, 1, Rgba{6, 6, 14, 255});
    image.fillRect(r.x + 4, top + 3, r.w - 8, 1, pressed ? Rgba{255, 170, 150, 255} : Rgba{150, 164, 220, 255});
    for (int k = 0; k <= 4; ++k) {
        int tx = r.x + 6 + (r.w - 12) * k / 4;
        Rgba tick = k % 2 == 0 ? Rgba{170, 180, 230, 255} : Rgba{110, 120, 170, 255};
        image.fillRect(tx, top - 4, 1, k % 2 == 0 ? 3 : 2, tick);
        image.fillRect(tx, top + 5, 1, k % 2 == 0 ? 3 : 2, tick);
    }
}

void drawKnob(Image& image, int x, int y, bool pressed) {
    Rgba top = pressed ? Rgba{255, 190, 110, 255} : Rgba{200, 210, 250, 255};
    Rgba bottom = pressed ? Rgba{214, 96, 36, 255} : Rgba{110, 124, 190, 255};
    for (int j = 0; j < 12; ++j) image.fillRect(x, y + j, 8, 1, mixColour(top, bottom, j / 11.0));
    image.fillRect(x, y, 8, 1, Rgba{255, 255, 255, 255});
    image.fillRect(x, y, 1, 12, Rgba{255, 255, 255, 255});
    image.fillRect(x, y + 11, 8, 1, Rgba{20, 20, 40, 255});
    image.fillRect(x + 7, y, 1, 12, Rgba{20, 20, 40, 255});
    image.fillRect(x + 3, y + 3, 2, 6, pressed ? Rgba{120, 40, 10, 255} : Rgba{50, 60, 110, 255});
}

}  // namespace

Image sliderPicture() {
    Image image(128, 64, kUnused);
    drawTrack(image, frame(image, 128, 0), false);
    drawTrack(image, frame(image, 128, 16), true);
    drawKnob(image, 0, 64 - 44, false);
    drawKnob(image, 0, 64 - 60, true);
    return image;
}

Image highlightPicture(int itemWidth, int itemHeight) {
    Image image(powerOfTwoAtLeast(2 * itemWidth), 2 * itemHeight);
    Rgba glow{100, 244, 150, 255};
    double left = itemWidth / 2, top = itemHeight / 2;
    double right = left + itemWidth, bottom = top + itemHeight;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 2 * itemWidth; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double dx = std::max({left - px, 0.0, px - right});
            double dy = std::max({top - py, 0.0, py - bottom});
            double d = std::sqrt(dx * dx + dy * dy);
            double a = 0.0;
            if (d > 0.0 && d <= 1.6)
                a = 1.0;
            else if (d > 1.6)
                a = 0.75 * std::pow(std::max(0.0, 1.0 - (d - 1.6) / 5.0), 2.0);
            Rgba c = glow;
            c.a = static_cast<uint8_t>(std::lround(a * 255));
            image.set(x, y, c);
        }
    return image;
}

Image pointerPicture() {
    Image image(16, 32);
    Outline arrow({{0, 0}, {0, 21.6}, {5.4, 16.2}, {9.45, 25.6}, {12.15, 24.3}, {8.1, 14.85}, {14.85, 14.85}});
    const int sub = 4;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) {
            double fill = 0, edge = 0;
            for (int j = 0; j < sub; ++j)
                for (int i = 0; i < sub; ++i) {
                    double s = arrow.signedDistance({x + (i + 0.5) / sub, y + (j + 0.5) / sub});
                    if (s >= 1.2)
                        fill += 1;
                    else if (s >= -0.5)
                        edge += 1;
                }
            double total = fill + edge;
            if (total == 0) continue;
            Rgba c = mixColour(Rgba{10, 10, 10, 255}, Rgba{255, 255, 140, 255}, fill / total);
            c.a = static_cast<uint8_t>(std::lround(255 * total / (sub * sub)));
            image.set(x, y, c);
        }
    return image;
}
