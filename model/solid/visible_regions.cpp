#include "model/solid/visible_regions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "model/solid/ear_clipping.h"
#include "model/solid/stage_checks.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The visible pieces of one face that face the outside on the same side, each running
// anticlockwise seen from there.
struct Region {
    int plane;
    int face;
    int side;  // +1: seen from the side the face's normal points to
    std::vector<std::vector<int>> pieces;
    std::vector<std::vector<int>> loops;  // the outline of their union, holes running clockwise
};

struct Frame {
    const FacePlane* plane;
    int side;
    const std::vector<Vector3>* points;
    const Tolerances* tolerances;
    Point2 at(int id) const {
        Point2 p = plane->inPlane((*points)[id]);
        return Point2{p.x, side * p.y};
    }
};

std::vector<Point2> placed(const Frame& frame, const std::vector<int>& ids) {
    std::vector<Point2> out;
    for (int id : ids) out.push_back(frame.at(id));
    return out;
}

// Of the sides leaving v, the first met turning clockwise from the way back to u.
int nextCorner(const Frame& frame, int u, int v, const std::multimap<int, int>& unused) {
    Point2 pv = frame.at(v), pu = frame.at(u);
    double back = std::atan2(pu.y - pv.y, pu.x - pv.x);
    int best = -1;
    double bestTurn = 0;
    auto range = unused.equal_range(v);
    for (auto it = range.first; it != range.second; ++it) {
        Point2 pw = frame.at(it->second);
        double turn = back - std::atan2(pw.y - pv.y, pw.x - pv.x);
        while (turn <= Tolerances::sameAngle) turn += 2 * pi;
        if (best < 0 || turn < bestTurn) best = it->second, bestTurn = turn;
    }
    return best;
}

void eraseEdge(std::multimap<int, int>& edges, int a, int b) {
    auto range = edges.equal_range(a);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == b) {
            edges.erase(it);
            return;
        }
}

// The outline of the union of the pieces: the sides no other piece runs back along, walked into
// loops that part where they touch at a corner.
void traceLoops(Region& region, const Frame& frame) {
    std::map<std::pair<int, int>, int> sides;
    for (const std::vector<int>& piece : region.pieces)
        for (size_t j = 0; j < piece.size(); ++j) {
            int a = piece[j], b = piece[(j + 1) % piece.size()];
            auto back = sides.find({b, a});
            if (back == sides.end()) {
                ++sides[{a, b}];
            } else if (--back->second == 0) {
                sides.erase(back);
            }
        }
    std::multimap<int, int> unused;
    for (const auto& side : sides)
        for (int k = 0; k < side.second; ++k) unused.emplace(side.first.first, side.first.second);
    while (!unused.empty()) {
        int start = unused.begin()->first, u = start, v = unused.begin()->second;
        unused.erase(unused.begin());
        std::vector<int> loop = {start};
        while (v != start) {
            loop.push_back(v);
            int w = nextCorner(frame, u, v, unused);
            if (w < 0) break;
            eraseEdge(unused, v, w);
            u = v, v = w;
        }
        region.loops.push_back(loop);
    }
}

bool straightAt(const Point2& a, const Point2& b, const Point2& c) {
    double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    double scale = std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - b.x, c.y - b.y);
    return std::fabs(turn) <= Tolerances::sameDirection * scale &&
           (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) > 0;
}

void addTurningCorners(const std::vector<int>& loop, const Frame& frame, std::set<int>& corners) {
    size_t n = loop.size();
    for (size_t k = 0; k < n; ++k)
        if (!straightAt(frame.at(loop[(k + n - 1) % n]), frame.at(loop[k]), frame.at(loop[(k + 1) % n])))
            corners.insert(loop[k]);
}

std::vector<int> keptCorners(const std::vector<int>& cycle, const std::set<int>& corners) {
    std::vector<int> kept;
    for (int id : cycle)
        if (corners.count(id)) kept.push_back(id);
    return kept;
}

bool cutCycle(const std::vector<int>& cycle, const Frame& frame, int face, std::vector<SolidTriangle>* out) {
    std::vector<std::array<int, 3>> triangles;
    if (cycle.size() < 3 || !clipEars(placed(frame, cycle), *frame.tolerances, &triangles)) return false;
    for (const auto& t : triangles) out->push_back(SolidTriangle{{cycle[t[0]], cycle[t[1]], cycle[t[2]]}, face});
    return true;
}

// The region's loops cut into triangles; false when it has a hole or a loop that will not cut.
bool cutLoops(const Region& region, const Frame& frame, const std::set<int>& corners, std::vector<SolidTriangle>* out) {
    for (const std::vector<int>& loop : region.loops)
        if (doubleArea(placed(frame, loop)) <= 0) return false;
    for (const std::vector<int>& loop : region.loops)
        if (!cutCycle(keptCorners(loop, corners), frame, region.face, out)) return false;
    return true;
}

// A region that cannot be cut whole is cut piece by piece, every corner of its pieces kept: the
// number of pieces that would not cut (each convex, so none should; one would leave a hole).
int cutPieces(const Region& region, const Frame& frame, const std::set<int>& corners, std::vector<SolidTriangle>* out) {
    int uncut = 0;
    for (const std::vector<int>& piece : region.pieces)
        if (!cutCycle(keptCorners(piece, corners), frame, region.face, out)) ++uncut;
    return uncut;
}

std::vector<Region> regionsOf(const std::vector<SolidPiece>& pieces, const std::vector<int>& outside) {
    std::map<std::pair<int, int>, Region> byFace;
    for (size_t p = 0; p < pieces.size(); ++p) {
        if (outside[p] == 0) continue;
        Region& region = byFace[{pieces[p].face, outside[p]}];
        region.plane = pieces[p].plane;
        region.face = pieces[p].face;
        region.side = outside[p];
        const std::vector<int>& corners = pieces[p].corners;
        if (outside[p] > 0) {
            region.pieces.push_back(corners);
        } else {
            region.pieces.emplace_back(corners.rbegin(), corners.rend());
        }
    }
    std::vector<Region> regions;
    for (auto& entry : byFace) regions.push_back(entry.second);
    return regions;
}

// Two triangles on the same three corners, running opposite ways, are a fin: a sheet of no
// thickness seen from both sides (where two faces both keep a sliver along the line they meet
// in). Each pair goes; what is left closes as it did.
std::vector<SolidTriangle> withoutFins(const std::vector<SolidTriangle>& triangles) {
    std::map<std::array<int, 3>, std::vector<size_t>> byCorners;
    for (size_t t = 0; t < triangles.size(); ++t) {
        std::array<int, 3> key = {triangles[t].corners[0], triangles[t].corners[1], triangles[t].corners[2]};
        std::sort(key.begin(), key.end());
        byCorners[key].push_back(t);
    }
    // Whether the two run the same way round: one is the other turned.
    auto sameWay = [&](size_t a, size_t b) {
        const int* p = triangles[a].corners;
        const int* q = triangles[b].corners;
        int k = cornerAt(triangles[b], p[0]);
        return q[(k + 1) % 3] == p[1];
    };
    std::vector<bool> dropped(triangles.size(), false);
    for (const auto& entry : byCorners) {
        const std::vector<size_t>& same = entry.second;
        for (size_t i = 0; i < same.size(); ++i)
            for (size_t j = i + 1; j < same.size() && !dropped[same[i]]; ++j)
                if (!dropped[same[j]] && !sameWay(same[i], same[j])) dropped[same[i]] = dropped[same[j]] = true;
    }
    std::vector<SolidTriangle> kept;
    for (size_t t = 0; t < triangles.size(); ++t)
        if (!dropped[t]) kept.push_back(triangles[t]);
    return kept;
}

}  // namespace

std::vector<SolidTriangle> visibleTriangles(const std::vector<SolidPiece>& pieces, const std::vector<int>& outside,
                                            const std::vector<FacePlane>& planes, const std::vector<Vector3>& points,
                                            const Tolerances& tolerances) {
    std::vector<Region> regions = regionsOf(pieces, outside);
    std::vector<Frame> frames;
    std::set<int> turning;
    for (Region& region : regions) {
        frames.push_back(Frame{&planes[region.plane], region.side, &points, &tolerances});
        traceLoops(region, frames.back());
        for (const std::vector<int>& loop : region.loops) addTurningCorners(loop, frames.back(), turning);
    }
    // Regions cut piece by piece keep every corner of their pieces, which the others must then
    // keep too where they lie on their outlines; repeat until no more regions fall back.
    std::vector<bool> byPieces(regions.size(), false);
    for (;;) {
        bool changed = false;
        int uncut = 0;
        std::set<int> corners = turning;
        for (size_t r = 0; r < regions.size(); ++r)
            if (byPieces[r])
                for (const std::vector<int>& piece : regions[r].pieces) corners.insert(piece.begin(), piece.end());
        std::vector<SolidTriangle> out;
        for (size_t r = 0; r < regions.size(); ++r) {
            if (byPieces[r]) {
                uncut += cutPieces(regions[r], frames[r], corners, &out);
            } else if (!cutLoops(regions[r], frames[r], corners, &out)) {
                byPieces[r] = changed = true;
            }
        }
        if (changed) continue;
        if (uncut > 0) stageFailed("visibleTriangles", std::to_string(uncut) + " pieces do not cut into triangles");
        return withoutFins(out);
    }
}
