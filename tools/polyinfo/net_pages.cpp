#include "net_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/fatal_error.h"
#include "label_spots.h"
#include "model/paper/paper_surface.h"
#include "model/paper/rotation_group.h"
#include "model/paper/unfold_surface.h"
#include "model/solid/solid_surface.h"
#include "model/uniform_poly.h"
#include "shelf_packing.h"

const PaperSize paperSizes[2] = {{"A4", 210, 297}, {"Letter", 215.9, 279.4}};

namespace {

const double margin = 10, headingBand = 8, keyBand = 9, captionBand = 5, gap = 4;
const double captionSize = 3.5;
const double deepestTab = 6;     // millimetres
const double defaultSpan = 100;  // the solid's diameter when no edge length is asked

struct Frame {
    double width, height;  // the area the parts share
};

Frame partArea(const PaperSize& paper) {
    return {paper.width - 2 * margin, paper.height - 2 * margin - headingBand - keyBand - captionBand};
}

double circumradius(const UniformPoly& poly) {
    double far = 0;
    for (int v = 0; v < poly.numVerts; ++v) {
        const Vector3* p = asVector3(poly.vertCoordsList->getListItemsPtr(v));
        far = std::max(far, vec_length(p));
    }
    return far;
}

// Whether every face is a plain polygon with every corner on the inner side of its plane.
bool isConvex(const UniformPoly& poly) {
    for (int f = 0; f < poly.numFaces; ++f) {
        if (poly.faceTypesList->getListItemsPtr(f)[0].d != 1) return false;
        const Vector3* centre = asVector3(poly.faceCoordsList->getListItemsPtr(f));
        const Vector3* normal = asVector3(poly.faceOutNormsList->getListItemsPtr(f));
        for (int v = 0; v < poly.numVerts; ++v) {
            Vector3 d;
            sub_vec(asVector3(poly.vertCoordsList->getListItemsPtr(v)), centre, &d);
            if (dot_vec(&d, normal) > 1e-9 * poly.edgeLength) return false;
        }
    }
    return true;
}

std::vector<Vector3> corners(const UniformPoly& poly) {
    std::vector<Vector3> points;
    for (int v = 0; v < poly.numVerts; ++v) points.push_back(*asVector3(poly.vertCoordsList->getListItemsPtr(v)));
    return points;
}

// A convex model is one part where it fits; the others' parts are printed once per kind.
PaperNet unfoldAt(const SolidMesh& solid, const UniformPoly& poly, double edgeMm, const PaperLimits& limits,
                  bool* fits) {
    PaperSurface surface = paperSurface(solid, edgeMm / poly.edgeLength);
    if (isConvex(poly)) return unfoldSurface(surface, limits, nullptr, fits);
    std::vector<RigidMotion> turns = rotationGroup(corners(poly));
    return unfoldSurface(surface, limits, &turns, fits);
}

FlatBox partBox(const PaperPart& part) {
    FlatBox box;
    for (const FlatTriangle& t : part.triangles)
        for (const Flat2& p : t) box.add(p);
    for (const PaperTab& tab : part.tabs)
        for (const Flat2& p : tab.outline) box.add(p);
    return box;
}

std::string partName(int index) {
    std::string name;
    for (int n = index + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

// "part C  make 60" above a part.
std::string partCaption(int name, int make) {
    std::string caption = "part " + partName(name);
    if (make > 1) caption += "  make " + std::to_string(make);
    return caption;
}

// A caption's width on paper: at most this many millimetres a character at captionSize.
double captionWidth(int name, int make) { return 0.62 * captionSize * partCaption(name, make).size(); }

bool boxFits(double width, double height, const Frame& area) {
    return (width <= area.width && height <= area.height) || (height <= area.width && width <= area.height);
}

// Parts printed once each for copies alike (star models' spikes) grown from the default span's
// edge until they fill one page, up to a model of twice that span; trial is the net at 20 mm
// (its tabs grown with it: the real ones keep their depth, so the parts come out a little smaller).
double fillingEdge(const PaperNet& trial, double spanEdge, const Frame& area) {
    if (std::none_of(trial.parts.begin(), trial.parts.end(), [](const PaperPart& p) { return p.make > 1; }))
        return spanEdge;
    auto onOnePage = [&](double grow) {
        std::vector<ShelfBox> boxes;
        for (const PaperPart& part : trial.parts) {
            FlatBox box = partBox(part);
            boxes.push_back({grow * box.width(), grow * box.height(),
                             captionWidth(static_cast<int>(trial.parts.size()), part.make)});
        }
        for (const ShelfBox& box : boxes)
            if (!boxFits(box.width, box.height, area)) return false;
        std::vector<ShelfSpot> spots = packShelves(boxes, area.width, area.height, gap, captionBand);
        return std::all_of(spots.begin(), spots.end(), [](const ShelfSpot& s) { return s.page == 0; });
    };
    double low = spanEdge / 20, high = 2 * low;
    if (onOnePage(high)) return 20 * high;
    if (!onOnePage(low)) return spanEdge;
    for (int step = 0; step < 30; ++step) (onOnePage((low + high) / 2) ? low : high) = (low + high) / 2;
    return 20 * low * 0.98;
}

// The edge length at which the net, left whole, fills the page; the default span's if smaller;
// where parts are printed once for copies alike, the edge at which they fill one page.
double chosenEdge(const SolidMesh& solid, const UniformPoly& poly, const Frame& area) {
    double spanEdge = defaultSpan / 2 / circumradius(poly) * poly.edgeLength;
    bool fits = false;
    PaperLimits open;
    open.tabDepth = deepestTab * 20 / spanEdge;
    PaperNet trial = unfoldAt(solid, poly, 20, open, &fits);
    if (!fits) return spanEdge;
    if (trial.parts.size() != 1 || trial.parts[0].make > 1) return fillingEdge(trial, spanEdge, area);
    FlatBox box = partBox(trial.parts[0]);
    double w = box.width() + 2 * open.tabDepth, h = box.height() + 2 * open.tabDepth;
    double grow = std::max(std::min(area.width / w, area.height / h), std::min(area.width / h, area.height / w));
    return std::min(spanEdge, 20 * grow * 0.999);
}

// Where a part goes: its box's corner on the page, turned a quarter or not.
struct Placed {
    int part;
    int name;  // parts are named A, B, ... in the order they are printed
    bool turned;
    double x, y;  // the page position of the part's box's top-left corner
    FlatBox box;
};

Flat2 toPage(const Placed& at, Flat2 p) {
    if (at.turned) p = {p.y, -p.x};
    double left = at.turned ? at.box.bottom : at.box.left, top = at.turned ? -at.box.left : at.box.top;
    return {at.x + p.x - left, at.y + top - p.y};
}

std::vector<Flat2> toPage(const Placed& at, const std::vector<Flat2>& points) {
    std::vector<Flat2> out;
    for (const Flat2& p : points) out.push_back(toPage(at, p));
    return out;
}

double pageAngle(Flat2 a, Flat2 b) { return std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI; }

// A number that reads as another number upside down (6 and 9, 16 and 91, ...) gets a dot after it.
std::string numberText(int label) {
    std::string text = std::to_string(label);
    bool turnsReadable = text.find_first_not_of("01689") == std::string::npos;
    bool turnsDifferent = text.find_first_of("69") != std::string::npos;
    return turnsReadable && turnsDifferent ? text + "." : text;
}

void addLabel(const Placed& at, const PaperCut& cut, std::vector<std::vector<Flat2>>* taken,
              std::vector<PageMark>* marks) {
    Flat2 a = toPage(at, cut.a), b = toPage(at, cut.b), centre = toPage(at, cut.inner);
    // The paper lies on the left of a-b, on the page as on the part (the page only turns the y
    // axis round to run down): the number runs along a-b inside the side's triangle, its letters
    // upright towards the paper.
    Flat2 apex = {3 * centre.x - a.x - b.x, 3 * centre.y - a.y - b.y};
    std::string text = numberText(cut.label);
    if (cut.letter) text += cut.letter;
    double size = std::clamp(0.3 * flatDistance(a, b), 0.8, 3.0);
    LabelSpot spot = placeLabel(a, b, apex, static_cast<int>(text.size()), size, taken);
    PageMark mark{MarkKind::Label, {spot.at}, text, spot.size, pageAngle(a, b)};
    mark.label = cut.label;
    mark.letter = cut.letter;
    marks->push_back(mark);
}

void drawPart(const PaperNet& net, const Placed& at, NetPage* page) {
    const PaperPart& part = net.parts[at.part];
    auto add = [&](MarkKind kind, std::vector<Flat2> points, int label, int face) {
        PageMark mark{kind, toPage(at, points)};
        mark.part = at.name, mark.label = label, mark.face = face, mark.make = part.make;
        page->marks.push_back(mark);
    };
    for (size_t t = 0; t < part.triangles.size(); ++t)
        add(MarkKind::Paper, {part.triangles[t].begin(), part.triangles[t].end()}, 0, part.triangleFace[t]);
    for (const PaperTab& tab : part.tabs) add(MarkKind::Tab, tab.outline, tab.label, -1);
    for (const PaperFold& fold : part.folds)
        add(fold.kind == FoldKind::Mountain ? MarkKind::Mountain : MarkKind::Valley, {fold.a, fold.b}, 0, -1);
    std::vector<std::vector<Flat2>> taken;  // the numbers' boxes
    for (const PaperCut& cut : part.cuts) {
        Flat2 middle = {(cut.a.x + cut.b.x) / 2, (cut.a.y + cut.b.y) / 2};
        if (cut.tabTo - cut.tabFrom == 0.5) {  // a half tab: its half a fold, the other half cut
            bool first = cut.tabFrom == 0;
            add(first ? MarkKind::TabFold : MarkKind::Cut, {cut.a, middle}, cut.label, -1);
            page->marks.back().half = true, page->marks.back().letter = cut.letter;
            add(first ? MarkKind::Cut : MarkKind::TabFold, {middle, cut.b}, cut.label, -1);
            page->marks.back().half = true, page->marks.back().letter = cut.letter;
        } else {
            add(cut.tabTo == 1 ? MarkKind::TabFold : MarkKind::Cut, {cut.a, cut.b}, cut.label, -1);
            page->marks.back().letter = cut.letter;
        }
        addLabel(at, cut, &taken, &page->marks);
        page->marks.back().part = at.name, page->marks.back().make = part.make;
    }
    PageMark mark{MarkKind::Caption, {{at.x, at.y - 1.2}}, partCaption(at.name, part.make), captionSize};
    mark.part = at.name, mark.make = part.make;
    page->marks.push_back(mark);
}

void addHeading(const UniformPoly& poly, double edgeMm, int number, int count, NetPage* page) {
    char text[200];
    std::snprintf(text, sizeof text, "%d %s, edge %.3f mm, page %d of %d", poly.polyNumber, poly.name.c_str(), edgeMm,
                  number, count);
    page->marks.push_back({MarkKind::Heading, {{margin, margin + 4}}, text, 4});
}

// The key: a sample of each line and of a tab, named.
void addKey(NetPage* page) {
    double y = page->height - margin - 2, x = margin;
    const struct {
        MarkKind kind;
        const char* name;
    } samples[] = {{MarkKind::Cut, "cut"},
                   {MarkKind::Mountain, "mountain fold"},
                   {MarkKind::Valley, "valley fold"},
                   {MarkKind::Tab, "glue tab (fold under)"}};
    for (const auto& sample : samples) {
        if (sample.kind == MarkKind::Tab)
            page->marks.push_back({MarkKind::Tab, {{x, y}, {x + 8, y}, {x + 6.5, y - 2.5}, {x + 1.5, y - 2.5}}});
        else
            page->marks.push_back({sample.kind, {{x, y - 1.2}, {x + 8, y - 1.2}}});
        page->marks.push_back({MarkKind::Key, {{x + 10, y}}, sample.name, 3});
        x += 14 + 1.9 * std::string(sample.name).size();
    }
    // How numbered sides pair up, on a line of its own above the samples.
    page->marks.push_back({MarkKind::Key,
                           {{margin, y - 4.2}},
                           "same number: glue together (7a to a 7b; on parts made several times, a bare number "
                           "shared by more sides to its like on another copy)",
                           2.2});
}

// Parts in shelves over as few pages as they take, named A, B, ... down each page.
std::vector<std::vector<Placed>> packParts(const PaperNet& net, const Frame& area) {
    std::vector<ShelfBox> boxes;
    const int longestName = static_cast<int>(net.parts.size()) - 1;
    for (const PaperPart& part : net.parts) {
        FlatBox box = partBox(part);
        boxes.push_back({box.width(), box.height(), captionWidth(longestName, part.make)});
    }
    std::vector<ShelfSpot> spots = packShelves(boxes, area.width, area.height, gap, captionBand);
    std::vector<std::vector<Placed>> pages;
    for (size_t p = 0; p < spots.size(); ++p) {
        pages.resize(std::max(pages.size(), static_cast<size_t>(spots[p].page + 1)));
        double x = margin + spots[p].x, y = margin + headingBand + captionBand + spots[p].y;
        pages[spots[p].page].push_back({static_cast<int>(p), 0, spots[p].turned, x, y, partBox(net.parts[p])});
    }
    int name = 0;
    for (std::vector<Placed>& page : pages) {
        std::stable_sort(page.begin(), page.end(),
                         [](const Placed& a, const Placed& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
        for (Placed& at : page) at.name = name++;
    }
    return pages;
}

}  // namespace

std::vector<NetPage> netPages(const UniformPoly& poly, const NetOptions& options, std::string* why) {
    std::string model = poly.path + " (" + poly.name + ")";
    FatalContext context(model.c_str());  // a stage of the net that fails names the model
    const Frame area = partArea(*options.paper);
    SolidMesh solid = modelSolid(poly);
    double edgeMm = options.edgeMm > 0 ? options.edgeMm : chosenEdge(solid, poly, area);
    PaperLimits limits;
    limits.width = area.width, limits.height = area.height;
    limits.tabDepth = options.tabs ? std::min(deepestTab, 0.3 * edgeMm) : 0;
    bool fits = false;
    PaperNet net = unfoldAt(solid, poly, edgeMm, limits, &fits);
    if (!fits) {
        char text[160];
        std::snprintf(text, sizeof text, "does not fit the page (%s) at an edge of %g mm", options.paper->name, edgeMm);
        *why = text;
        return {};
    }
    if (net.parts.empty()) {
        *why = "has no part to lay out: its surface unfolds to nothing";
        return {};
    }
    std::vector<std::vector<Placed>> rows = packParts(net, area);
    std::vector<NetPage> pages;
    for (size_t n = 0; n < rows.size(); ++n) {
        NetPage page{options.paper->width, options.paper->height, {}};
        addHeading(poly, edgeMm, static_cast<int>(n + 1), static_cast<int>(rows.size()), &page);
        for (const Placed& at : rows[n]) drawPart(net, at, &page);
        addKey(&page);
        pages.push_back(page);
    }
    return pages;
}
