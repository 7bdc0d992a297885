#include "model/star_orders.h"

#include "model/vector3.h"

const int* StarOrderTable::order(int n, int d) const {
    if (n < 1 || n > maxN || d < 1 || d >= n) return nullptr;
    return entries[n][d].data();
}

static std::vector<int> starOrder(int n, int d) {
    int g = find_gcd(n, d);
    int np = n / g;
    int dp = d / g;
    int k = 0;
    while ((1 + k * np) % dp != 0) ++k;
    int b = (k * np + 1) / dp;
    std::vector<int> entry(n);
    for (int l = 0; l < np; ++l) {
        for (int m = 0; m < g; ++m) entry[l * g + m] = ((l * b) % np) + m * np;
    }
    return entry;
}

StarOrderTable* make_star_orders(int N) {
    StarOrderTable* table = new StarOrderTable;
    table->maxN = N;
    table->entries.resize(N + 1);
    for (int n = 1; n <= N; ++n) {
        table->entries[n].resize(n);
        for (int d = 1; d < n; ++d) table->entries[n][d] = starOrder(n, d);
    }
    return table;
}
