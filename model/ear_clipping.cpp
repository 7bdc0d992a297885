#include "model/ear_clipping.h"

#include <cmath>

namespace {

double turnOf(const Point2& a, const Point2& b, const Point2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool insideOrOn(const Point2& p, const Point2& a, const Point2& b, const Point2& c) {
    const double slack = 1e-12;
    return turnOf(a, b, p) >= -slack && turnOf(b, c, p) >= -slack && turnOf(c, a, p) >= -slack;
}

bool same(const Point2& p, const Point2& q) { return std::fabs(p.x - q.x) < 1e-12 && std::fabs(p.y - q.y) < 1e-12; }

// The smallest angle of a triangle, by its sine over the longest side's square: larger is rounder.
double roundness(const Point2& a, const Point2& b, const Point2& c) {
    double ab = std::hypot(b.x - a.x, b.y - a.y), bc = std::hypot(c.x - b.x, c.y - b.y),
           ca = std::hypot(a.x - c.x, a.y - c.y);
    double longest = std::fmax(ab, std::fmax(bc, ca));
    return turnOf(a, b, c) / (longest * longest);
}

// Whether corner k of the remaining ring is an ear: it turns left and no other corner lies in it.
bool isEar(const std::vector<Point2>& p, const std::vector<int>& ring, size_t k) {
    size_t n = ring.size();
    const Point2 &a = p[ring[(k + n - 1) % n]], &b = p[ring[k]], &c = p[ring[(k + 1) % n]];
    double longest = std::fmax(std::hypot(c.x - a.x, c.y - a.y), std::hypot(b.x - a.x, b.y - a.y));
    if (turnOf(a, b, c) <= 1e-9 * longest * longest) return false;
    for (size_t j = 0; j < n; ++j) {
        if (j == k || j == (k + 1) % n || j == (k + n - 1) % n) continue;
        const Point2& q = p[ring[j]];
        if (same(q, a) || same(q, b) || same(q, c)) continue;
        if (insideOrOn(q, a, b, c)) return false;
    }
    return true;
}

}  // namespace

bool clipEars(const std::vector<Point2>& corners, std::vector<std::array<int, 3>>* triangles) {
    std::vector<int> ring;
    for (size_t i = 0; i < corners.size(); ++i) ring.push_back(static_cast<int>(i));
    while (ring.size() > 3) {
        size_t n = ring.size(), best = n;
        double bestShape = 0;
        for (size_t k = 0; k < n; ++k) {
            if (!isEar(corners, ring, k)) continue;
            double shape = roundness(corners[ring[(k + n - 1) % n]], corners[ring[k]], corners[ring[(k + 1) % n]]);
            if (best == n || shape > bestShape) best = k, bestShape = shape;
        }
        if (best == n) return false;
        triangles->push_back({ring[(best + n - 1) % n], ring[best], ring[(best + 1) % n]});
        ring.erase(ring.begin() + best);
    }
    if (turnOf(corners[ring[0]], corners[ring[1]], corners[ring[2]]) <= 0) return false;
    triangles->push_back({ring[0], ring[1], ring[2]});
    return true;
}
