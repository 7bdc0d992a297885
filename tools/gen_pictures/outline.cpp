#include "tools/gen_pictures/outline.h"

#include <algorithm>
#include <cmath>

double segmentDistance(Point2 p, Point2 a, Point2 b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

bool Outline::inside(Point2 p) const {
    bool in = false;
    size_t n = points_.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point2& a = points_[i];
        const Point2& b = points_[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double Outline::distance(Point2 p) const {
    double best = 1e300;
    size_t n = points_.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) best = std::min(best, segmentDistance(p, points_[j], points_[i]));
    return best;
}

std::vector<Point2> polygonRim(int n, int d, Point2 centre, double radius) {
    const double pi = 3.14159265358979323846;
    std::vector<Point2> rim;
    // Radius of the crossing points of a star relative to its circumradius.
    double inner = std::cos(pi * d / n) / std::cos(pi * (d - 1) / n);
    for (int k = 0; k < n; ++k) {
        double a = 2.0 * pi * k / n;
        rim.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        if (d > 1) {
            double b = 2.0 * pi * (k + 0.5) / n;
            rim.push_back({centre.x + inner * radius * std::cos(b), centre.y + inner * radius * std::sin(b)});
        }
    }
    return rim;
}
