// The page: a label in the top-left corner, then every face of the flat net as a filled polygon
// (a star face as its visible outline) carrying data-face and data-parent (-1 for face 0), then
// the edges as lines: each fold (hinge) once, dashed, and each cut edge solid on both faces it
// bounds, each line with the face whose side it is (data-face; a fold: the child's) and its edge; with tabs, a
// trapezium outside one of the two copies of every cut edge, on the face with the lower number. The net is turned
// square to the page, or to whichever of 36 directions lets it print at least 5% larger.
#include "net_svg_writer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/net_layout.h"
#include "model/uniform_poly.h"

namespace {

const double pageWidth = 210, pageHeight = 297, margin = 10, labelBand = 8;
const double tabDepth = 0.22, tabInset = 0.2;  // as fractions of the edge

struct Side {
    int face, edge;
    NetPoint a, b;
    bool fold;  // the hinge to the face's parent
};

struct NetPage {
    FlatNet net;
    std::vector<Side> sides;  // every side drawn: folds once, cut edges per face
    std::vector<std::vector<NetPoint>> tabs;
};

std::map<std::pair<int, int>, int> edgesByEnds(const UniformPoly& poly) {
    std::map<std::pair<int, int>, int> edges;
    for (int e = 0; e < poly.numEdges; ++e) {
        const int* ends = poly.edgeVertsList->getListItemsPtr(e);
        edges[{std::min(ends[0], ends[1]), std::max(ends[0], ends[1])}] = e;
    }
    return edges;
}

NetPoint centreOf(const std::vector<NetPoint>& points) {
    NetPoint c = {0, 0};
    for (const NetPoint& p : points) c = {c.x + p.x / points.size(), c.y + p.y / points.size()};
    return c;
}

// A trapezium on side a-b, on the side away from the face centre c.
std::vector<NetPoint> tabOn(NetPoint a, NetPoint b, NetPoint c) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double nx = dy, ny = -dx;
    if (nx * (c.x - a.x) + ny * (c.y - a.y) > 0) nx = -nx, ny = -ny;
    return {a,
            {a.x + tabInset * dx + tabDepth * nx, a.y + tabInset * dy + tabDepth * ny},
            {b.x - tabInset * dx + tabDepth * nx, b.y - tabInset * dy + tabDepth * ny},
            b};
}

NetPage layOut(const UniformPoly& poly, bool tabs) {
    NetPage page;
    page.net = flatNet(poly);
    const FlatNet& net = page.net;
    const std::map<std::pair<int, int>, int> edges = edgesByEnds(poly);
    std::vector<bool> hinge(poly.numEdges, false);
    for (int f = 1; f < poly.numFaces; ++f) hinge[net.hingeEdge[f]] = true;
    for (int f = 0; f < poly.numFaces; ++f) {
        const int* walk = poly.faceVertsList->getListItemsPtr(f);
        const int n = poly.faceVertsList->countAt(f);
        for (int j = 0; j < n; ++j) {
            int u = walk[j], v = walk[(j + 1) % n];
            int e = edges.at({std::min(u, v), std::max(u, v)});
            Side side = {f, e, net.corners[f][j], net.corners[f][(j + 1) % n], e == net.hingeEdge[f]};
            if (hinge[e] && !side.fold) continue;  // a fold to a child: the child draws it
            page.sides.push_back(side);
            const int* faces = poly.edgeFacesList->getListItemsPtr(e);
            if (tabs && !hinge[e] && f == std::min(faces[0], faces[1]))
                page.tabs.push_back(tabOn(side.a, side.b, centreOf(net.corners[f])));
        }
    }
    return page;
}

// Every point that must land on the paper.
std::vector<NetPoint> allPoints(const NetPage& page) {
    std::vector<NetPoint> points;
    for (const auto& outline : page.net.outlines) points.insert(points.end(), outline.begin(), outline.end());
    for (const auto& tab : page.tabs) points.insert(points.end(), tab.begin(), tab.end());
    return points;
}

// Where the net goes on the page: turned by angle, scaled, and centred in the printable area.
struct Placement {
    double cosA = 1, sinA = 0, scale = 0, x0 = 0, y0 = 0;
    NetPoint map(NetPoint p) const {
        return {x0 + scale * (cosA * p.x - sinA * p.y), y0 - scale * (sinA * p.x + cosA * p.y)};
    }
};

const double areaWidth = pageWidth - 2 * margin, areaHeight = pageHeight - 2 * margin - labelBand;

struct Box {
    double left, top, right, bottom;
};

// The bounds of the points turned by the placement's angle, at scale 1 about the origin.
Box turnedBox(const std::vector<NetPoint>& points, const Placement& turn) {
    Placement unit = turn;
    unit.scale = 1, unit.x0 = 0, unit.y0 = 0;
    Box box = {1e300, 1e300, -1e300, -1e300};
    for (const NetPoint& q : points) {
        NetPoint m = unit.map(q);
        box = {std::min(box.left, m.x), std::min(box.top, m.y), std::max(box.right, m.x), std::max(box.bottom, m.y)};
    }
    return box;
}

// The placement at this scale that puts the middle of the box in the middle of the area.
Placement centred(Placement p, double scale, const Box& box) {
    p.scale = scale;
    p.x0 = margin + areaWidth / 2 - scale * (box.left + box.right) / 2;
    p.y0 = margin + labelBand + areaHeight / 2 - scale * (box.top + box.bottom) / 2;
    return p;
}

// Takes the turn by step · 5 degrees if it prints larger than best by the factor gain.
void tryTurn(const std::vector<NetPoint>& points, int step, double gain, Placement* best) {
    Placement p;
    p.cosA = std::cos(step * M_PI / 36), p.sinA = std::sin(step * M_PI / 36);
    Box box = turnedBox(points, p);
    double scale = std::min(areaWidth / (box.right - box.left), areaHeight / (box.bottom - box.top));
    if (scale > best->scale * gain) *best = centred(p, scale, box);
}

// The turn that fits the net largest, with its scale (page millimetres per model unit).
Placement bestPlacement(const std::vector<NetPoint>& points) {
    Placement best;
    for (int step : {0, 18}) tryTurn(points, step, 1, &best);
    for (int step = 1; step < 36; ++step) tryTurn(points, step, 1.05, &best);  // square to the page unless 5% larger
    return best;
}

std::string xmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

const char* const shapeFills[] = {"#fde2c8", "#d3e8f8", "#dcf2d0", "#f4d6ef", "#fff3bf", "#e2ddf7"};

void writePoints(const std::vector<NetPoint>& points, const Placement& place, std::FILE* out) {
    for (size_t k = 0; k < points.size(); ++k) {
        NetPoint m = place.map(points[k]);
        std::fprintf(out, "%s%.3f,%.3f", k ? " " : "", m.x, m.y);
    }
}

void writeFaces(const UniformPoly& poly, const NetPage& page, const Placement& place, std::FILE* out) {
    std::fprintf(out, "<g stroke=\"none\">\n");
    for (int f = 0; f < poly.numFaces; ++f) {
        int shape = std::max(0, poly.faceTypesList->getListItemsPtr(f)[0].shapeIndex);
        std::fprintf(out, "<polygon data-face=\"%d\" data-parent=\"%d\" fill=\"%s\" points=\"", f, page.net.parent[f],
                     shapeFills[shape % 6]);
        writePoints(page.net.outlines[f], place, out);
        std::fprintf(out, "\"/>\n");
    }
    std::fprintf(out, "</g>\n");
}

void writeLines(const NetPage& page, const Placement& place, std::FILE* out) {
    std::fprintf(out, "<g fill=\"none\" stroke=\"#555555\" stroke-width=\"0.2\">\n");
    for (const auto& tab : page.tabs) {
        std::fprintf(out, "<polyline class=\"tab\" points=\"");
        writePoints(tab, place, out);
        std::fprintf(out, "\"/>\n");
    }
    std::fprintf(out, "</g>\n<g stroke=\"#000000\" stroke-width=\"0.3\" stroke-linecap=\"round\">\n");
    for (const Side& side : page.sides) {
        NetPoint a = place.map(side.a), b = place.map(side.b);
        std::fprintf(out,
                     "<line class=\"%s\" data-face=\"%d\" data-edge=\"%d\" x1=\"%.3f\" y1=\"%.3f\" x2=\"%.3f\" "
                     "y2=\"%.3f\"%s/>\n",
                     side.fold ? "fold" : "cut", side.face, side.edge, a.x, a.y, b.x, b.y,
                     side.fold ? " stroke-dasharray=\"1.5 1\"" : "");
    }
    std::fprintf(out, "</g>\n");
}

}  // namespace

double largestNetEdgeMm(const UniformPoly& poly, const NetSvgOptions& options) {
    return bestPlacement(allPoints(layOut(poly, options.tabs))).scale * poly.edgeLength;
}

bool writeNetSvg(const UniformPoly& poly, int modelNumber, const NetSvgOptions& options, std::FILE* out) {
    const NetPage page = layOut(poly, options.tabs);
    const std::vector<NetPoint> points = allPoints(page);
    Placement place = bestPlacement(points);
    const double largest = place.scale * poly.edgeLength;
    if (options.edgeMm > largest * (1 + 1e-9)) return false;
    if (options.edgeMm > 0) place = centred(place, options.edgeMm / poly.edgeLength, turnedBox(points, place));
    std::fprintf(out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%gmm\" height=\"%gmm\" viewBox=\"0 0 %g %g\">\n",
                 pageWidth, pageHeight, pageWidth, pageHeight);
    std::fprintf(out, "<text x=\"%g\" y=\"%g\" font-family=\"sans-serif\" font-size=\"4\">%d %s, edge %.3f mm</text>\n",
                 margin, margin + 3, modelNumber, xmlText(poly.name).c_str(), place.scale * poly.edgeLength);
    writeFaces(poly, page, place, out);
    writeLines(page, place, out);
    std::fprintf(out, "</svg>\n");
    return true;
}
