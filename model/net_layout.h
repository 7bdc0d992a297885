#pragma once
// Where the faces of the unfolding stand: every face carried by the turns about its own hinge and
// all its ancestors' hinges, and the flat net (everything turned fully) as 2D points in the plane
// of face 0. The viewer's net style, its exported mesh and the printed net all follow these turns.
#include <vector>

#include "model/rigid_motion.h"
#include "model/vector3.h"

class UniformPoly;

// One motion per face, indexed by face: each face turned about its hinge by amount times its
// fold angle, then moved with its parent. Face 0 stays where it is. With a scale, the motions of
// the model drawn that many times as large (the hinges scaled, the turns the same).
std::vector<RigidMotion> netMotions(const UniformPoly& poly, double amount, double scale = 1);
// The same into a list kept by the caller, which takes memory only when it must grow.
void netMotionsInto(const UniformPoly& poly, double amount, double scale, std::vector<RigidMotion>* motions);

struct NetPoint {
    double x, y;
};

// The flat net in the plane of face 0: origin at that face's centre, x along its first side (first
// vertex to second), y a quarter turn on, seen from the side its outward direction points to.
struct FlatNet {
    std::vector<int> parent;                      // by face; -1 for face 0
    std::vector<int> hingeEdge;                   // by face; -1 for face 0
    std::vector<std::vector<NetPoint>> outlines;  // by face: the visible outline, as the viewer fills it
    std::vector<std::vector<NetPoint>> corners;   // by face: its vertices in the order the face lists them
};

FlatNet flatNet(const UniformPoly& poly);

// The largest distance from the model's centre of any point of the flat net (before any scaling).
double flatNetExtent(const UniformPoly& poly);
