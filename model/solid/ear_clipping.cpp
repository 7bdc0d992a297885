#include "model/solid/ear_clipping.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

double turnOf(const Point2& a, const Point2& b, const Point2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether p lies on the inner side of the side a-b or less than `slack` out of it.
bool withinSide(const Point2& p, const Point2& a, const Point2& b, double slack) {
    return turnOf(a, b, p) >= -slack * std::hypot(b.x - a.x, b.y - a.y);
}

bool insideOrOn(const Point2& p, const Point2& a, const Point2& b, const Point2& c, double slack) {
    return withinSide(p, a, b, slack) && withinSide(p, b, c, slack) && withinSide(p, c, a, slack);
}

bool same(const Point2& p, const Point2& q, double near) {
    return std::fabs(p.x - q.x) < near && std::fabs(p.y - q.y) < near;
}

// The smallest angle of a triangle, by its sine over the longest side's square: larger is rounder.
double roundness(const Point2& a, const Point2& b, const Point2& c) {
    double ab = std::hypot(b.x - a.x, b.y - a.y), bc = std::hypot(c.x - b.x, c.y - b.y),
           ca = std::hypot(a.x - c.x, a.y - c.y);
    double longest = std::fmax(ab, std::fmax(bc, ca));
    return turnOf(a, b, c) / (longest * longest);
}

// Whether corner k of the remaining ring is an ear: it turns left and no other corner lies in it.
bool isEar(const std::vector<Point2>& p, const std::vector<int>& ring, size_t k, const Tolerances& tolerances) {
    size_t n = ring.size();
    const Point2 &a = p[ring[(k + n - 1) % n]], &b = p[ring[k]], &c = p[ring[(k + 1) % n]];
    // Straight when the sine of the turn at b is below sameDirection, however short its sides.
    if (turnOf(a, b, c) <=
        Tolerances::sameDirection * std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - b.x, c.y - b.y))
        return false;
    const double near = tolerances.sameCorner(), slack = tolerances.earSlack();
    for (size_t j = 0; j < n; ++j) {
        if (j == k || j == (k + 1) % n || j == (k + n - 1) % n) continue;
        const Point2& q = p[ring[j]];
        if (same(q, a, near) || same(q, b, near) || same(q, c, near)) continue;
        if (insideOrOn(q, a, b, c, slack)) return false;
    }
    return true;
}

// The smallest angle of a triangle, in radians.
double smallestAngle(const Point2& a, const Point2& b, const Point2& c) {
    const Point2 p[3] = {a, b, c};
    double least = 4;
    for (int k = 0; k < 3; ++k) {
        const Point2 &o = p[k], &u = p[(k + 1) % 3], &v = p[(k + 2) % 3];
        double cross = (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
        double dot = (u.x - o.x) * (v.x - o.x) + (u.y - o.y) * (v.y - o.y);
        least = std::min(least, std::atan2(std::fabs(cross), dot));
    }
    return least;
}

using Triangle = std::array<int, 3>;

// The corner of t that is not on the side a-b.
int across(const Triangle& t, int a, int b) {
    for (int c : t)
        if (c != a && c != b) return c;
    return -1;
}

// Two triangles sharing the side a-b (a to b in the first) turned into the two across the other
// diagonal, when both come out turning left and their thinnest angle grows.
bool flipImproves(const std::vector<Point2>& p, Triangle& first, Triangle& second, int a, int b) {
    int c = across(first, a, b), d = across(second, a, b);
    Triangle one = {c, a, d}, two = {d, b, c};
    if (turnOf(p[c], p[a], p[d]) <= 0 || turnOf(p[d], p[b], p[c]) <= 0) return false;
    double before = std::min(smallestAngle(p[first[0]], p[first[1]], p[first[2]]),
                             smallestAngle(p[second[0]], p[second[1]], p[second[2]]));
    double after = std::min(smallestAngle(p[c], p[a], p[d]), smallestAngle(p[d], p[b], p[c]));
    if (after <= before * (1 + Tolerances::gain)) return false;
    first = one;
    second = two;
    return true;
}

// Sides shared by two triangles flipped while that widens their thinnest angle.
void widenThinTriangles(const std::vector<Point2>& p, std::vector<Triangle>& triangles) {
    for (int round = 0; round < 100; ++round) {
        std::map<std::pair<int, int>, int> bySide;
        for (size_t t = 0; t < triangles.size(); ++t)
            for (int k = 0; k < 3; ++k) bySide[{triangles[t][k], triangles[t][(k + 1) % 3]}] = static_cast<int>(t);
        bool flipped = false;
        std::vector<bool> touched(triangles.size(), false);
        for (const auto& side : bySide) {
            auto back = bySide.find({side.first.second, side.first.first});
            if (back == bySide.end() || touched[side.second] || touched[back->second]) continue;
            if (!flipImproves(p, triangles[side.second], triangles[back->second], side.first.first, side.first.second))
                continue;
            touched[side.second] = touched[back->second] = flipped = true;
        }
        if (!flipped) return;
    }
}

}  // namespace

bool clipEars(const std::vector<Point2>& corners, const Tolerances& tolerances,
              std::vector<std::array<int, 3>>* triangles) {
    std::vector<int> ring;
    for (size_t i = 0; i < corners.size(); ++i) ring.push_back(static_cast<int>(i));
    while (ring.size() > 3) {
        size_t n = ring.size(), best = n;
        double bestShape = 0;
        for (size_t k = 0; k < n; ++k) {
            if (!isEar(corners, ring, k, tolerances)) continue;
            double shape = roundness(corners[ring[(k + n - 1) % n]], corners[ring[k]], corners[ring[(k + 1) % n]]);
            if (best == n || shape > bestShape) best = k, bestShape = shape;
        }
        if (best == n) return false;
        triangles->push_back({ring[(best + n - 1) % n], ring[best], ring[(best + 1) % n]});
        ring.erase(ring.begin() + best);
    }
    if (turnOf(corners[ring[0]], corners[ring[1]], corners[ring[2]]) <= 0) return false;
    triangles->push_back({ring[0], ring[1], ring[2]});
    widenThinTriangles(corners, *triangles);
    return true;
}
