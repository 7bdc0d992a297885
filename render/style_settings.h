#pragma once
// The settings every drawing style keeps, one record per style: whether it is drawn, which of its
// elements, in which colour modes, and for the styles that move between two shapes how far and
// how that amount swings while animated.
#include "render/colour_modes.h"

// The styles in the order they are drawn, listed in the style table and offered by the panel;
// Count follows the last and is no style.
enum class Style { Uniform, Dual, Morph, Truncation, Net, Count };
constexpr int styleCount = static_cast<int>(Style::Count);

constexpr Style styleAt(int index) { return static_cast<Style>(index); }
constexpr int indexOf(Style style) { return static_cast<int>(style); }

struct StyleSettings {
    bool on = false;  // the style is drawn
    bool faces = true;
    bool edges = false;
    bool verts = false;
    ColourModes modes;
    // Morph, truncation and net: the amount, 0 ... 1, and its swing while animated.
    double amount = 0.5;
    bool animate = false;
    double step = 0.1;   // added to the phase on every idle pass
    double phase = 0.0;  // the amount is (sin(phase) + 1) / 2
};
