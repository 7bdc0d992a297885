#pragma once
// Boxes packed onto pages in shelves: the tallest first, each into the first shelf with room for
// it on any of the last pages opened, a new shelf or a new page only when none has.
#include <vector>

struct ShelfBox {
    double width, height;  // as it lies unturned
    double least = 0;      // the width it takes at least (its caption), either way round
};

struct ShelfSpot {
    int page;
    double x, y;  // its top-left corner from the area's top-left
    bool turned;  // a quarter turn: it takes height by width
};

// width, height: the area of each page; gap: between boxes in a shelf; band: between shelves,
// besides the gap (room for captions). Every box must fit the area one way round.
std::vector<ShelfSpot> packShelves(const std::vector<ShelfBox>& boxes, double width, double height, double gap,
                                   double band);
