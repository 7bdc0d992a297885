#include "shelf_packing.h"

#include <algorithm>
#include <numeric>

namespace {

const double shelfSlack = 1e-9;
const size_t recentSheets = 64;

struct Shelf {
    double y, height, x;  // x: where the next box goes
};

struct Sheet {
    std::vector<Shelf> shelves;
    double next = 0;  // where a new shelf would start
};

// Lying flat where it fits so: shelves stay low and take more boxes.
bool lieTurned(const ShelfBox& box, double width, double height) {
    bool plain = box.width <= width + shelfSlack && box.height <= height + shelfSlack;
    bool turned = box.height <= width + shelfSlack && box.width <= height + shelfSlack;
    if (plain && turned) return box.width < box.height;
    return !plain;
}

// A place for a box of this size in an existing shelf or a new one on the sheet.
bool placeOnSheet(Sheet* sheet, double across, double tall, double width, double height, double gap, double band,
                  ShelfSpot* spot) {
    for (Shelf& shelf : sheet->shelves)
        if (tall <= shelf.height + shelfSlack && shelf.x + across <= width + shelfSlack) {
            spot->x = shelf.x, spot->y = shelf.y, shelf.x += across + gap;
            return true;
        }
    if (sheet->next + tall > height + shelfSlack) return false;
    sheet->shelves.push_back({sheet->next, tall, across + gap});
    spot->x = 0, spot->y = sheet->next;
    sheet->next += tall + gap + band;
    return true;
}

// The box placed on the sheet lying flat where it fits so, else turned the other way.
bool placeEitherWay(Sheet* sheet, const ShelfBox& box, double width, double height, double gap, double band,
                    ShelfSpot* spot) {
    bool flat = lieTurned(box, width, height);
    for (bool turned : {flat, !flat}) {
        double across = turned ? box.height : box.width, tall = turned ? box.width : box.height;
        if (across > width + shelfSlack || tall > height + shelfSlack) continue;
        if (placeOnSheet(sheet, std::max(across, box.least), tall, width, height, gap, band, spot)) {
            spot->turned = turned;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ShelfSpot> packShelves(const std::vector<ShelfBox>& boxes, double width, double height, double gap,
                                   double band) {
    std::vector<ShelfSpot> spots(boxes.size());
    std::vector<double> tall(boxes.size());
    for (size_t b = 0; b < boxes.size(); ++b) {
        spots[b].turned = lieTurned(boxes[b], width, height);
        tall[b] = spots[b].turned ? boxes[b].width : boxes[b].height;
    }
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return tall[a] > tall[b]; });
    std::vector<Sheet> sheets;
    for (size_t b : order) {
        // (only the last pages opened are tried: earlier ones are nearly full, and a net of
        // thousands of pages is packed in linear time; trying all of them saves 5% of the pages
        // at 999 mm for two and a half times the time)
        size_t s = sheets.size() > recentSheets ? sheets.size() - recentSheets : 0;
        while (s < sheets.size() && !placeEitherWay(&sheets[s], boxes[b], width, height, gap, band, &spots[b])) ++s;
        if (s == sheets.size()) {
            sheets.emplace_back();
            placeEitherWay(&sheets.back(), boxes[b], width, height, gap, band, &spots[b]);
        }
        spots[b].page = static_cast<int>(s);
    }
    return spots;
}
