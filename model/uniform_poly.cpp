#include "model/uniform_poly.h"

#include <cmath>

#include "base/fatal_error.h"
#include "model/face_flatness.h"
#include "model/list_points.h"
#include "model/poly_file_reader.h"
#include "model/vector3.h"

// Bounds of what a data file may declare; larger counts are rejected as malformed.
static const int MAX_VERTS = MAX_FACES * MAX_POLY;
static const int MAX_EDGES = MAX_VERTS * MAX_POLY / 2;
static const int MIN_DEGREE = 3;

static std::string displayName(const std::string& word) {
    std::string name = word;
    for (char& c : name) {
        if (c == '_')
            c = ' ';
        else if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

static void checkRange(PolyFileReader& in, const char* what, int value, int lo, int hi) {
    if (value < lo || value > hi) {
        in.fail(std::string(what) + " " + std::to_string(value) + " out of range (" + std::to_string(lo) + " to " +
                std::to_string(hi) + ")");
    }
}

UniformPoly::UniformPoly(const StarOrderTable* starOrders, const char* path_) : path(path_) {
    FatalContext context(path.c_str());  // every fault while reading and deriving names the file
    PolyFileReader in(path_);
    readHeader(in);
    readTypes(in);
    readVertCoords(in);
    readVertVerts(in);
    edgeLength = vec_dist(asVector3(vertCoordsList->getListItemsPtr(0)),
                          asVector3(vertCoordsList->getListItemsPtr(vertVertsList->getListItemsPtr(0)[0])));
    genEdges();
    checkEdgeCount();
    readFaces(in);
    genFaceCoords();
    genEdgeCoords();
    genStarFans(starOrders);
    readVertFaces(in);
    genEdgeFaces();
    genFaceEdges();
    edgeEdgesList = new IntList("edgeEdgesList", numEdges);
    edgeTypesList = new IntList("edgeTypesList", numEdges);
    genDualCoords();
    genNet();
}

void UniformPoly::fault(const std::string& what) const {
    fatalError((what + "\n").c_str());  // the fatal context names the file
}

// The number a catalogue file's name gives the model (pol013.txt is model 13); 0 for a file
// named otherwise.
static int numberInName(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name.size() != 10 || name.compare(0, 3, "pol") != 0 || name.compare(6, 4, ".txt") != 0) return 0;
    int number = 0;
    for (int i = 3; i < 6; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        number = 10 * number + (name[i] - '0');
    }
    return number;
}

// A model is its file: the number written in a catalogue file must be the one its name gives.
void UniformPoly::readHeader(PolyFileReader& in) {
    polyNumber = in.readInt("the model number");
    const int named = numberInName(path);
    if (named > 0 && polyNumber != named) {
        const std::string name = path.substr(path.rfind('/') + 1);
        in.fail("the model number " + std::to_string(polyNumber) + " differs from the file's name: " + name +
                " is model " + std::to_string(named));
    }
    name = displayName(in.readWord("the name"));
    in.readWord("the label before the counts");
    numVerts = in.readInt("the vertex count");
    numFaces = in.readInt("the face count");
    numEdges = in.readInt("the edge count");
    vertDegree = in.readInt("the vertex degree");
    checkRange(in, "vertex count", numVerts, 1, MAX_VERTS);
    checkRange(in, "face count", numFaces, 1, MAX_FACES);
    checkRange(in, "edge count", numEdges, 1, MAX_EDGES);
    checkRange(in, "vertex degree", vertDegree, MIN_DEGREE, MAX_POLY);
}

void UniformPoly::readTypes(PolyFileReader& in) {
    int symbolCode = in.readInt("the symbol code");
    symbolTypes = symbolCode == 9 ? new RationalItems(4, 0) : new RationalItems(3, symbolCode);
    for (int s = 0; s < 3; ++s) {
        int n = in.readInt("the symbol's n", s);
        int d = in.readInt("the symbol's d", s);
        symbolTypes->setItems(s, Rational(n, d));
    }
    int vertTypesTag = in.readInt("the vertex configuration tag");
    vertTypes = new RationalItems(vertDegree, vertTypesTag);
    for (int s = 0; s < vertDegree; ++s) {
        int n = in.readInt("the vertex configuration's n", s);
        int d = in.readInt("the vertex configuration's d", s);
        vertTypes->setItems(s, Rational(n, d));
    }
}

void UniformPoly::readVertCoords(PolyFileReader& in) {
    in.readWord("the label before the vertices");
    vertCoordsList = new DoubleList("vertCoordsList", numVerts);
    for (int i = 0; i < numVerts; ++i) {
        DoubleItems* v = new DoubleItems(3, i);
        for (int c = 0; c < 3; ++c) v->setItems(c, in.readReal("a coordinate of vertex", i));
        vertCoordsList->setList(i, v);
    }
}

void UniformPoly::readVertVerts(PolyFileReader& in) {
    in.readWord("the label before the neighbours");
    vertVertsList = new IntList("vertVertsList", numVerts);
    for (int i = 0; i < numVerts; ++i) {
        IntItems* nb = new IntItems(vertDegree, i);
        for (int m = 0; m < vertDegree; ++m) {
            int b = in.readInt("a neighbour of vertex", i);
            if (b < 0 || b >= numVerts)
                in.fail("neighbour " + std::to_string(b) + " of vertex " + std::to_string(i) + " out of range");
            nb->setItems(m, b);
        }
        vertVertsList->setList(i, nb);
    }
    checkNeighbourSymmetry(in);
}

bool UniformPoly::neighbours(int a, int b) const {
    const int* nb = vertVertsList->getListItemsPtr(a);
    for (int m = 0; m < vertDegree; ++m) {
        if (nb[m] == b) return true;
    }
    return false;
}

void UniformPoly::checkNeighbourSymmetry(PolyFileReader& in) {
    for (int a = 0; a < numVerts; ++a) {
        const int* nb = vertVertsList->getListItemsPtr(a);
        for (int m = 0; m < vertDegree; ++m) {
            auto pair = [&] { return "vertex " + std::to_string(a) + " and neighbour " + std::to_string(nb[m]); };
            if (nb[m] == a) in.fail(pair() + ": a vertex is not its own neighbour");
            for (int l = 0; l < m; ++l) {
                if (nb[l] == nb[m]) in.fail(pair() + ": neighbour listed twice");
            }
            if (!neighbours(nb[m], a)) in.fail(pair() + ": neighbour lists not symmetric");
        }
    }
}

void UniformPoly::checkEdgeCount() {
    int made = 0;
    while (made < numEdges && edgeVertsList->lists[made]) ++made;
    if (made != numEdges) {
        fault("edge count " + std::to_string(numEdges) + " given, but the neighbour lists make " +
              std::to_string(made));
    }
}

void UniformPoly::readFaces(PolyFileReader& in) {
    in.readWord("the label before the faces");
    faceTypesList = new RationalList("faceTypesList", numFaces);
    faceVertsList = new IntList("faceVertsList", numFaces);
    double size = 0;  // the farthest vertex's distance from the centre
    for (int v = 0; v < numVerts; ++v) size = std::fmax(size, vec_length(&listPoint(vertCoordsList, v)));
    for (int i = 0; i < numFaces; ++i) {
        int n = in.readInt("the n of face", i);
        int d = in.readInt("the d of face", i);
        if (n > MAX_POLY) fatalError("Polygon too big, redefine MAX_POLY\n");
        Rational type(n, d);
        if (n < 3 || d < 1 || d >= n) {
            in.fail("face " + std::to_string(i) + " has type " + std::to_string(n) + "/" + std::to_string(d) +
                    ", not a polygon");
        }
        RationalItems* typeItems = new RationalItems(1, i);
        typeItems->setItems(0, type);
        faceTypesList->setList(i, typeItems);
        IntItems* fv = new IntItems(n, i);
        for (int j = 0; j < n; ++j) {
            int v = in.readInt("a vertex of face", i);
            if (v < 0 || v >= numVerts)
                in.fail("vertex " + std::to_string(v) + " of face " + std::to_string(i) + " out of range");
            fv->setItems(j, v);
        }
        faceVertsList->setList(i, fv);
        checkFaceSides(in, i);
        checkFaceFlat(in, i, size);
    }
}

void UniformPoly::checkFaceSides(PolyFileReader& in, int face) {
    const int* fv = faceVertsList->getListItemsPtr(face);
    int n = faceVertsList->countAt(face);
    for (int j = 0; j < n; ++j) {
        int b = fv[j];
        int c = fv[(j + 1) % n];
        if (b == c || !neighbours(b, c)) {
            in.fail("side " + std::to_string(j) + " of face " + std::to_string(face) + " (vertices " +
                    std::to_string(b) + " and " + std::to_string(c) + ") is no edge");
        }
    }
}

void UniformPoly::checkFaceFlat(PolyFileReader& in, int face, double size) {
    const int* fv = faceVertsList->getListItemsPtr(face);
    const std::vector<int> vertices(fv, fv + faceVertsList->countAt(face));
    const std::string fault =
        faceFlatnessFault(listPoints(vertCoordsList, fv, static_cast<int>(vertices.size())), vertices, size);
    if (!fault.empty()) in.fail("face " + std::to_string(face) + " " + fault);
}

void UniformPoly::readVertFaces(PolyFileReader& in) {
    in.readWord("the label before the vertex faces");
    vertFacesList = new IntList("vertFacesList", numVerts);
    for (int i = 0; i < numVerts; ++i) {
        IntItems* vf = new IntItems(vertDegree, i);
        for (int m = 0; m < vertDegree; ++m) {
            int f = in.readInt("a face of vertex", i);
            if (f < 0 || f >= numFaces)
                in.fail("face " + std::to_string(f) + " of vertex " + std::to_string(i) + " out of range");
            vf->setItems(m, f);
        }
        vertFacesList->setList(i, vf);
    }
}

int UniformPoly::wrapIndex(int a, int b) {
    int r = a % b;
    return r == 0 ? b : r;
}
