#pragma once
// Closed polygon outlines in picture coordinates and distances to them.
#include <vector>

struct Point2 {
    double x, y;
};

// Distance from p to the segment a-b.
double segmentDistance(Point2 p, Point2 a, Point2 b);

class Outline {
public:
    explicit Outline(std::vector<Point2> points) : points_(std::move(points)) {}
    const std::vector<Point2>& points() const { return points_; }
    bool inside(Point2 p) const;      // even-odd rule
    double distance(Point2 p) const;  // to the nearest edge
    // Positive inside, negative outside.
    double signedDistance(Point2 p) const { return inside(p) ? distance(p) : -distance(p); }

private:
    std::vector<Point2> points_;
};

// The outline of the regular polygon {n} (d = 1) or of the star {n/d} as its visible rim:
// outer vertices on the circle of the given radius about centre, the first at angle 0, turning
// counter-clockwise in a y-up frame; stars alternate outer vertices and edge crossings.
std::vector<Point2> polygonRim(int n, int d, Point2 centre, double radius);
