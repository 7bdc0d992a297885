#pragma once
// One face cut by the planes of all the others: the convex cells of its plane that no other plane
// crosses, each marked filled when the face's outline winds round it.
#include <vector>

#include "model/solid/tolerances.h"
#include "model/vector3.h"

struct Point2 {
    double x, y;
};

// The plane of a face with a frame in it: points as origin + x * across + y * up, and the normal
// across x up (the direction the outline turns anticlockwise about, by its area). Faces that lie
// in one plane share it, each with its outline.
struct FacePlane {
    Vector3 origin, across, up, normal;
    double offset;  // normal . p for every point p of the plane
    std::vector<std::vector<Point2>> outlines;

    explicit FacePlane(const std::vector<Vector3>& corners);
    void addOutline(const std::vector<Vector3>& corners);
    Vector3 at(const Point2& p) const;
    Point2 inPlane(const Vector3& p) const;
    // The first outline that winds round p (the face it is filled by), -1 for none.
    int ownerAt(const Point2& p) const;
};

struct FaceCell {
    std::vector<Point2> corners;  // anticlockwise
    std::vector<Vector3> points;  // the same corners in space, where the planes meet
    int owner;                    // as ownerAt gives it for the cell's inside
};

// The cells of the convex hull of the plane's outlines cut by every other plane that crosses it.
std::vector<FaceCell> faceCells(const FacePlane& face, const std::vector<const FacePlane*>& others,
                                const Tolerances& tolerances);

// Twice the signed area of a cycle.
double doubleArea(const std::vector<Point2>& cycle);
Point2 meanPoint(const std::vector<Point2>& cycle);
