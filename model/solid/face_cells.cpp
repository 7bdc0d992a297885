#include "model/solid/face_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "model/cycle_area.h"
#include "model/solid/plane_meeting.h"

namespace {

// a x + b y = c with (a, b) of unit length.
struct Line2 {
    double a, b, c;
    double side(const Point2& p) const { return a * p.x + b * p.y - c; }
};

double cross2(const Point2& o, const Point2& p, const Point2& q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

std::vector<Point2> convexHull(std::vector<Point2> points, double straight) {
    std::sort(points.begin(), points.end(),
              [](const Point2& p, const Point2& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    std::vector<Point2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross2(hull[k - 2], hull[k - 1], points[i]) <= straight) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross2(hull[k - 2], hull[k - 1], points[i]) <= straight) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// A plane as the row (a, b, c, -d) of a x + b y + c z = d.
PlaneRow rowOf(const Vector3& normal, double offset) { return PlaneRow{normal.x, normal.y, normal.z, -offset}; }

// The line where a plane meets this face's plane, in the face's frame; false when they are
// parallel.
bool lineOf(const FacePlane& face, const PlaneRow& other, Line2* line) {
    const Vector3 normal = {other[0], other[1], other[2]};
    double a = dot_vec(&normal, &face.across), b = dot_vec(&normal, &face.up);
    double length = std::hypot(a, b);
    if (length < Tolerances::sameDirection) return false;
    double c = -other[3] - dot_vec(&normal, &face.origin);
    *line = Line2{a / length, b / length, c / length};
    return true;
}

// The lines that cut a face's plane: the planes that cross it and the sides of the hull of its
// outlines that lie on none of them, each as a plane upright on the face. Row 0 is the face's own
// plane; a corner is the meeting of row 0 with two others.
struct Cuts {
    std::vector<PlaneRow> rows;
    std::vector<Line2> lines;  // by row, the line in the face's frame (none for row 0)
    std::vector<PlaneMeeting> meetings;
    std::vector<std::array<int, 2>> meetingRows;
    std::unordered_map<long long, int> meetingByRows;
    // By meeting, its side of the cut under way (2 while unknown).
    std::vector<signed char> sides;
    int meetingOf(int a, int b) {
        auto [found, fresh] = meetingByRows.try_emplace(static_cast<long long>(std::min(a, b)) << 32 | std::max(a, b),
                                                        static_cast<int>(meetings.size()));
        if (fresh) {
            meetings.emplace_back(rows[0], rows[a], rows[b]);
            meetingRows.push_back({a, b});
            sides.push_back(2);
            points.push_back(meetings.back().point(scale));
        }
        return found->second;
    }
    // Which side of the cut's row the meeting lies on, asked once per meeting for each cut.
    int sideOf(int meeting, int row) {
        if (sides[meeting] != 2) return sides[meeting];
        const std::array<int, 2>& through = meetingRows[meeting];
        int side = through[0] == row || through[1] == row ? 0 : meetings[meeting].sideOf(rows[row]);
        sides[meeting] = static_cast<signed char>(side);
        return side;
    }
    std::vector<int> cornerSides;  // of the cell being split
    double clear;                  // see splitCell
    double scale;                  // the size of what is being built
    const FacePlane* face;
    std::vector<Vector3> points;  // by meeting, the point
    Point2 at(int meeting) const { return face->inPlane(points[meeting]); }
    void nextCut() { std::fill(sides.begin(), sides.end(), 2); }
};

// A corner of a cell: where the line of the side before it meets the line of the side after it
// (`out`, a row of the cuts), decided by the meeting; `at` is its place in the face's frame.
struct CellCorner {
    Point2 at;
    int out;
    int meeting;
};

using Cell = std::vector<CellCorner>;

// The row of the crossing plane that holds both points within the weld, nearest; -1 for none.
int rowThrough(const Vector3& a, const Vector3& b, const Cuts& cuts, double weld) {
    int best = -1;
    double nearest = weld;
    for (size_t k = 1; k < cuts.rows.size(); ++k) {
        const PlaneRow& r = cuts.rows[k];
        double off = std::fmax(std::fabs(r[0] * a.x + r[1] * a.y + r[2] * a.z + r[3]),
                               std::fabs(r[0] * b.x + r[1] * b.y + r[2] * b.z + r[3]));
        if (off <= nearest) best = static_cast<int>(k), nearest = off;
    }
    return best;
}

// The hull of the face's outlines as the first cell. A side of it that lies in a crossing plane
// (an edge the face shares with another) runs along that plane's line; any other becomes a cut of
// its own.
Cell hullCell(const FacePlane& face, const std::vector<Point2>& hull, Cuts& cuts, double weld) {
    const size_t n = hull.size();
    std::vector<int> sideRows;
    for (size_t i = 0; i < n; ++i) {
        Vector3 a = face.at(hull[i]), b = face.at(hull[(i + 1) % n]), along, normal;
        int row = rowThrough(a, b, cuts, weld);
        if (row < 0) {
            sub_vec(&b, &a, &along);
            cross_vec(&along, &face.normal, &normal);
            normalise_vec(&normal);
            row = static_cast<int>(cuts.rows.size());
            cuts.rows.push_back(rowOf(normal, dot_vec(&normal, &a)));
            Line2 line{};
            lineOf(face, cuts.rows.back(), &line);
            cuts.lines.push_back(line);
        }
        sideRows.push_back(row);
    }
    Cell cell;
    for (size_t i = 0; i < n; ++i) {
        int meeting = cuts.meetingOf(sideRows[(i + n - 1) % n], sideRows[i]);
        cell.push_back(CellCorner{cuts.at(meeting), sideRows[i], meeting});
    }
    return cell;
}

// The two parts of a convex cell on either side of cut k, when it has corners on both sides:
// which side each corner lies on is decided exactly; the new corners are placed along the sides
// they cut, between their ends.
bool splitCell(const Cell& cell, int k, Cuts& cuts, Cell* below, Cell* above) {
    const size_t n = cell.size();
    // Most cuts miss most cells by far: a corner's place is off the exact meeting point by a
    // ten-thousandth of `clear` at most, so a cell whose corners all lie farther than that on one
    // side lies on that side.
    const Line2& line = cuts.lines[k];
    bool allBelow = true, allAbove = true;
    for (size_t i = 0; i < n && (allBelow || allAbove); ++i) {
        double d = line.side(cell[i].at);
        allBelow = allBelow && d < -cuts.clear;
        allAbove = allAbove && d > cuts.clear;
    }
    if (allBelow || allAbove) return false;
    std::vector<int>& s = cuts.cornerSides;
    s.resize(n);
    bool anyBelow = false, anyAbove = false;
    for (size_t i = 0; i < n; ++i) {
        s[i] = cuts.sideOf(cell[i].meeting, k);
        anyBelow = anyBelow || s[i] < 0;
        anyAbove = anyAbove || s[i] > 0;
    }
    if (!anyBelow || !anyAbove) return false;
    below->reserve(n + 1);
    above->reserve(n + 1);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const CellCorner& c = cell[i];
        if (s[i] <= 0) below->push_back(CellCorner{c.at, s[i] == 0 && s[j] > 0 ? k : c.out, c.meeting});
        if (s[i] >= 0) above->push_back(CellCorner{c.at, s[i] == 0 && s[j] < 0 ? k : c.out, c.meeting});
        if (s[i] * s[j] >= 0) continue;
        const int meeting = cuts.meetingOf(c.out, k);
        const Point2 at = cuts.at(meeting);
        below->push_back(CellCorner{at, s[i] < 0 ? k : c.out, meeting});
        above->push_back(CellCorner{at, s[i] > 0 ? k : c.out, meeting});
    }
    return true;
}

void cutAll(std::vector<Cell>& cells, int k, Cuts& cuts) {
    cuts.nextCut();
    size_t count = cells.size();
    for (size_t i = 0; i < count; ++i) {
        Cell below, above;
        if (!splitCell(cells[i], k, cuts, &below, &above)) continue;
        cells[i] = std::move(below);
        cells.push_back(std::move(above));
    }
}

// Whether three planes share one line within the weld, as far as the model reaches: the line of
// the first two (in the order of their places in memory) lies in the third. Asked of the three
// in that order whichever of them asks, so that all three agree.
bool shareALine(const FacePlane* p, const FacePlane* q, const FacePlane* r, const Tolerances& tolerances) {
    const FacePlane* three[3] = {p, q, r};
    std::sort(three, three + 3);
    const FacePlane &a = *three[0], &b = *three[1], &c = *three[2];
    Vector3 d, ad, db, foot, step;
    cross_vec(&a.normal, &b.normal, &d);
    const double dd = dot_vec(&d, &d);
    if (dd < Tolerances::sameDirection * Tolerances::sameDirection) return false;
    cross_vec(&b.normal, &d, &db);
    cross_vec(&d, &a.normal, &ad);
    scale_vec(a.offset / dd, &db, &foot);
    scale_vec(b.offset / dd, &ad, &step);
    add_to_vec(&step, &foot);
    scale_vec(tolerances.size / std::sqrt(dd), &d, &step);
    for (double sign : {-1.0, 1.0}) {
        Vector3 q2 = {foot.x + sign * step.x, foot.y + sign * step.y, foot.z + sign * step.z};
        if (std::fabs(dot_vec(&c.normal, &q2) - c.offset) > tolerances.weld()) return false;
    }
    return true;
}

// Whether the line of `other` in the face is that of a plane already cutting it: the three
// planes share a line, and the face is cut along it once.
bool alongEarlier(const FacePlane& face, const FacePlane& other, const std::vector<const FacePlane*>& kept,
                  const Cuts& cuts, const Line2& line, const Tolerances& tolerances) {
    for (size_t k = 0; k < kept.size(); ++k) {
        const Line2& earlier = cuts.lines[k + 1];
        if (std::fabs(earlier.a * line.b - earlier.b * line.a) > 1e-6) continue;
        if (shareALine(&face, &other, kept[k], tolerances)) return true;
    }
    return false;
}

}  // namespace

FacePlane::FacePlane(const std::vector<Vector3>& corners) {
    Vector3 mean = {0, 0, 0};
    for (const Vector3& c : corners) add_to_vec(&c, &mean);
    scale_vec_in_place(1.0 / corners.size(), &mean);
    normal = cycleAreaVector(corners);
    normalise_vec(&normal);
    origin = mean;
    unit_dir(&corners[0], &corners[1], &across);
    cross_vec(&normal, &across, &up);
    offset = dot_vec(&normal, &origin);
    addOutline(corners);
}

void FacePlane::addOutline(const std::vector<Vector3>& corners) {
    std::vector<Point2> outline;
    for (const Vector3& c : corners) outline.push_back(inPlane(c));
    outlines.push_back(outline);
}

Vector3 FacePlane::at(const Point2& p) const {
    Vector3 q = origin, step;
    scale_vec(p.x, &across, &step);
    add_to_vec(&step, &q);
    scale_vec(p.y, &up, &step);
    add_to_vec(&step, &q);
    return q;
}

Point2 FacePlane::inPlane(const Vector3& p) const {
    Vector3 d;
    sub_vec(&p, &origin, &d);
    return Point2{dot_vec(&d, &across), dot_vec(&d, &up)};
}

namespace {

int windingOf(const std::vector<Point2>& outline, const Point2& p) {
    int turns = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point2& a = outline[i];
        const Point2& b = outline[(i + 1) % outline.size()];
        if (a.y <= p.y && b.y > p.y && cross2(a, b, p) > 0) ++turns;
        if (a.y > p.y && b.y <= p.y && cross2(a, b, p) < 0) --turns;
    }
    return turns;
}

}  // namespace

int FacePlane::ownerAt(const Point2& p) const {
    for (size_t k = 0; k < outlines.size(); ++k)
        if (windingOf(outlines[k], p) != 0) return static_cast<int>(k);
    return -1;
}

std::vector<FaceCell> faceCells(const FacePlane& face, const std::vector<const FacePlane*>& others,
                                const Tolerances& tolerances) {
    std::vector<Point2> corners;
    for (const std::vector<Point2>& outline : face.outlines)
        corners.insert(corners.end(), outline.begin(), outline.end());
    Cuts cuts;
    cuts.face = &face;
    cuts.clear = 1e-9 * tolerances.size;
    cuts.scale = tolerances.size;
    cuts.rows.push_back(rowOf(face.normal, face.offset));
    cuts.lines.push_back(Line2{});
    std::vector<int> crossing;
    std::vector<const FacePlane*> kept;
    for (const FacePlane* other : others) {
        Line2 line;
        PlaneRow row = rowOf(other->normal, other->offset);
        if (!lineOf(face, row, &line) || alongEarlier(face, *other, kept, cuts, line, tolerances)) continue;
        crossing.push_back(static_cast<int>(cuts.rows.size()));
        cuts.rows.push_back(row);
        cuts.lines.push_back(line);
        kept.push_back(other);
    }
    const std::vector<Point2> hull = convexHull(corners, tolerances.hullTurn());
    if (hull.size() < 3) return {};
    std::vector<Cell> cells = {hullCell(face, hull, cuts, tolerances.weld())};
    for (int k : crossing) cutAll(cells, k, cuts);
    std::vector<FaceCell> out;
    for (const Cell& cell : cells) {
        FaceCell made;
        for (const CellCorner& c : cell) {
            made.corners.push_back(c.at);
            made.points.push_back(cuts.points[c.meeting]);
        }
        made.owner = face.ownerAt(meanPoint(made.corners));
        out.push_back(made);
    }
    return out;
}

double doubleArea(const std::vector<Point2>& cycle) {
    double sum = 0;
    for (size_t i = 0; i < cycle.size(); ++i) {
        const Point2& a = cycle[i];
        const Point2& b = cycle[(i + 1) % cycle.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

Point2 meanPoint(const std::vector<Point2>& cycle) {
    Point2 m{0, 0};
    for (const Point2& p : cycle) {
        m.x += p.x;
        m.y += p.y;
    }
    m.x /= cycle.size();
    m.y /= cycle.size();
    return m;
}
