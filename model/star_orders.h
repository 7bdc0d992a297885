#pragma once
// Star-order table: for a polygon {n/d} whose vertex list walks d angular steps at a time,
// entry [n][d][a] is the list position of the vertex standing at angular position a.
#include <vector>

struct StarOrderTable {
    int maxN = 0;
    std::vector<std::vector<std::vector<int>>> entries;  // [n][d], n = 1..maxN, d = 1..n-1

    // The n positions of entry [n][d], or nullptr when the table has no such entry.
    const int* order(int n, int d) const;
};

StarOrderTable* make_star_orders(int N);
