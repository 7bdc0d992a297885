#pragma once
// How near counts as the same, for the solid and for the paper net cut from it: every tolerance
// of both is here, of one of two kinds (and one of the paper's own, paperOverlap below).
//
// A length or an area is a share of the size of what is being built: the distance of its
// farthest point from the centre (1 for the catalogue's models, which lie on the unit sphere; in
// millimetres for the paper, at print size), or its square. A model built ten times larger is
// cut, laid out and matched the same way.
//
// A ratio has no size: the sine of an angle (or one less its cosine) below which two directions
// are one, a share of a side, the gain a change must bring to count.
#include "model/face_flatness.h"

class Tolerances {
public:
    explicit Tolerances(double size) : size(size) {}

    // The solid.

    // A face whose corners lie this near one plane is flat, and two faces whose corners lie this
    // near each other's planes share one: the reader's share (model/face_flatness.h, planarShare),
    // so that a model read has every face within it of its plane.
    double planar() const { return planarShare * size; }
    // Points of the cut nearer than this are one point (and planes this near along their normal
    // one plane). The cut's corners are placed exactly where planes meet, so this only joins what
    // rounding parts; two corners of a face nearer than the reader's weldShare refuse the model at
    // load before it gets here.
    double weld() const { return 1e-12 * size; }
    // Twice the area of the turn at a corner of a cell's hull below which the corner is straight.
    double hullTurn() const { return 1e-12 * size * size; }
    // Points added to round thin triangles stay this far apart.
    double finest() const { return 1e-5 * size; }
    // In an ear's test, a corner this near one of the ear's is that corner,
    double sameCorner() const { return 1e-12 * size; }
    // and one that lies out of the ear by less than this lies in it.
    double earSlack() const { return 1e-12 * size; }

    // The paper, at print size.

    // Two corners laid this near are one spot; a fold whose far corner rises less is flat.
    double sameSpot() const { return 2e-8 * size; }
    // A turned region's centre and corners this near another's are its image.
    double sameImage() const { return 2e-6 * size; }
    // What a region split to fit the page keeps free of the page's edge.
    double pageHair() const { return 2e-8 * size; }

    // Ratios.

    // Directions whose angle has a sine (or one less its cosine) below this are one: parallel
    // planes, straight corners, flat turns, triangles in one plane, normals alike.
    static constexpr double sameDirection = 1e-9;
    // A turn smaller than this (radians) round a corner is none.
    static constexpr double sameAngle = 1e-12;
    // A flip to the other diagonal must widen the thinnest angle by more than this share.
    static constexpr double gain = 1e-9;
    // A point this share of a segment's length past its end still lies on it.
    static constexpr double alongSegment = 1e-9;
    // Normals of a region and of the image of another, turned, agree when their cosine is above
    // one less this.
    static constexpr double imageNormal = 1e-3;
    // Paper laid on paper (triangles and tabs) may reach this far into it, in millimetres: sides
    // that touch. This one is the paper's own, not the arithmetic's, and does not scale: a tab
    // that reaches a micrometre into the paper is as good at any size, and one that reaches more
    // is refused at any size.
    static constexpr double paperOverlap = 1e-3;
    // A frame round an axis is built on a trial direction unless the axis is this near it (the
    // sine of their angle).
    static constexpr double frameTrial = 1e-3;
    // A turn that takes a point set onto itself moves each point within this share of the set's
    // size (its first point's distance from the centre and its shortest span).
    static constexpr double sameTurn = 1e-6;

    double size;
};
