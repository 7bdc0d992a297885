#include "label_spots.h"

#include <algorithm>
#include <cmath>

namespace {

const double charWidth = 0.6;               // of the height, for digits and letters of a sans-serif face
const double ascent = 0.75, descent = 0.2;  // of the height, above and below the baseline
const double fromSide = 0.35;               // the baseline's distance from its side, of the height
const double labelSlack = 0.05;             // millimetres

const double shares[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9};  // along the side, from a
const double shrinks[] = {1, 0.8, 0.65, 0.5, 0.35};
const double lifts[] = {1, 2.5, 4};  // the baseline's distance from the side, of fromSide

// margin: how far inside each side the point stands at least (below 0: how far outside at most).
bool insideTriangle(Flat2 p, Flat2 a, Flat2 b, Flat2 c, double margin) {
    double turn = flatTurn(a, b, c) > 0 ? 1 : -1;
    for (auto [u, v] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
        if (turn * flatTurn(u, v, p) < margin * flatDistance(u, v)) return false;
    return true;
}

// The text's box: along the unit direction d, standing towards the unit normal n.
std::vector<Flat2> textBox(Flat2 at, Flat2 d, Flat2 n, double width, double size) {
    std::vector<Flat2> box;
    for (auto [along, up] : {std::pair{-0.5, -descent}, {0.5, -descent}, {0.5, ascent}, {-0.5, ascent}})
        box.push_back({at.x + along * width * d.x + up * size * n.x, at.y + along * width * d.y + up * size * n.y});
    return box;
}

FlatBox boundsOf(const std::vector<Flat2>& points) {
    FlatBox box;
    for (const Flat2& p : points) box.add(p);
    return box;
}

// Clear of the numbers placed; wholly inside the triangle, or where that cannot be, standing on it.
bool clear(const std::vector<Flat2>& box, Flat2 at, Flat2 a, Flat2 b, Flat2 apex, bool whole,
           const std::vector<std::vector<Flat2>>& taken) {
    if (!insideTriangle(at, a, b, apex, labelSlack)) return false;
    for (const Flat2& p : box)
        if (whole && !insideTriangle(p, a, b, apex, -labelSlack)) return false;
    FlatBox bounds = boundsOf(box);
    for (const std::vector<Flat2>& other : taken) {
        FlatBox near = boundsOf(other);
        bool apart = near.left >= bounds.right || bounds.left >= near.right || near.bottom >= bounds.top ||
                     bounds.bottom >= near.top;
        if (!apart && convexOverlap(box, other, 0)) return false;
    }
    return true;
}

}  // namespace

LabelSpot placeLabel(Flat2 a, Flat2 b, Flat2 apex, int chars, double size, std::vector<std::vector<Flat2>>* taken) {
    double length = flatDistance(a, b);
    Flat2 d = {(b.x - a.x) / length, (b.y - a.y) / length}, n = {-d.y, d.x};
    if ((apex.x - a.x) * n.x + (apex.y - a.y) * n.y < 0) n = {d.y, -d.x};
    LabelSpot spot{};
    for (bool whole : {true, false})
        for (double shrink : shrinks)
            for (double lift : lifts)
                for (double share : shares) {
                    spot.size = shrink * size;
                    double off = lift * fromSide * spot.size;
                    spot.at = {a.x + share * (b.x - a.x) + off * n.x, a.y + share * (b.y - a.y) + off * n.y};
                    std::vector<Flat2> box = textBox(spot.at, d, n, charWidth * chars * spot.size, spot.size);
                    if (clear(box, spot.at, a, b, apex, whole, *taken)) {
                        taken->push_back(box);
                        return spot;
                    }
                }
    // (towards the triangle's centre, so on the paper however thin it is)
    Flat2 middle = {(a.x + b.x) / 2, (a.y + b.y) / 2}, centre = {(a.x + b.x + apex.x) / 3, (a.y + b.y + apex.y) / 3};
    double reach = flatDistance(middle, centre), t = std::min(fromSide * spot.size, 0.8 * reach) / reach;
    return {{middle.x + t * (centre.x - middle.x), middle.y + t * (centre.y - middle.y)}, spot.size};
}
