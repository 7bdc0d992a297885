#pragma once
// One uniform polyhedron: the lists read from its data file and everything derived from them
// (topology, centres and normals, star fans, dual, morph, unfolding tree and truncation).
#include <string>

#include "model/items.h"
#include "model/net_node.h"
#include "model/rational.h"
#include "model/star_orders.h"

class PolyFileReader;

using RationalItems = Items<Rational>;
using RationalList = ItemsList<Rational>;

class UniformPoly {
public:
    // Reads the file at path and runs every derivation but two; ends the program on malformed
    // data. The morph's lists and the truncation's are made when first asked for (setMorph,
    // truncate), null until then: they are three fifths of a model's memory, and most models
    // are never shown morphed or truncated.
    UniformPoly(const StarOrderTable* starOrders, const char* path);

    // Morph towards the dual: t is clamped to 0..1, then the shape is recomputed.
    void setMorph(double t);

    // Places the truncation vertices: 0 on the model's vertices, 1 at the edge midpoints.
    void truncate(double x);

    // a mod b, or b when that is 0.
    static int wrapIndex(int a, int b);

    int polyNumber = 0;
    NetNode* netRoot = nullptr;
    // The flat net's farthest point from the centre, worked out when first asked for (only the
    // net style's scale needs it).
    double netExtent() const;
    std::string name;
    std::string path;  // the file it was read from
    int numFaces = 0;
    int numVerts = 0;
    int numEdges = 0;
    int vertDegree = 0;
    double midRadius = 0;
    double midRadius2 = 0;
    double circumRadius = 0;
    double dualRadius = 0;
    double morphRadius = 0;
    double edgeLength = 0;
    double morphT = 0.5;  // where the morph stands until setMorph moves it
    int dualKind = 0;
    bool hasClockwiseFaces = false;
    bool hasHemiFaces = false;
    RationalItems* vertTypes = nullptr;
    RationalItems* symbolTypes = nullptr;
    unsigned char* faceHemiFlags = nullptr;
    double** shapeTexCoords = nullptr;
    int numMorphTris = 0;
    int* morphTriFaces = nullptr;

    // Read from the file.
    DoubleList* vertCoordsList = nullptr;
    IntList* vertVertsList = nullptr;
    RationalList* faceTypesList = nullptr;
    IntList* faceVertsList = nullptr;
    IntList* vertFacesList = nullptr;
    // Topology.
    IntList* edgeVertsList = nullptr;
    IntList* vertEdgesList = nullptr;
    IntList* edgeFacesList = nullptr;
    IntList* faceEdgesList = nullptr;
    IntList* faceFacesList = nullptr;
    // KEPT-UNUSED: allocated with one slot per edge and never filled or read.
    IntList* edgeEdgesList = nullptr;
    IntList* edgeTypesList = nullptr;
    // Centres and normals.
    DoubleList* faceCoordsList = nullptr;
    DoubleList* faceNormsList = nullptr;
    DoubleList* faceOutNormsList = nullptr;
    DoubleList* edgeCoordsList = nullptr;
    DoubleList* edgeNormsList = nullptr;
    // Star fans.
    IntList* sfanVertsList = nullptr;
    DoubleList* sfanCoordsList = nullptr;
    // Dual.
    DoubleList* dvertCoordsList = nullptr;
    DoubleList* dfaceCoordsList = nullptr;
    DoubleList* dfainCoordsList = nullptr;
    DoubleList* dfaceNormsList = nullptr;
    // Morph.
    DoubleList* morphFaceCoordsList = nullptr;
    DoubleList* morphVertCoordsList = nullptr;
    DoubleList* morphNormsList = nullptr;
    DoubleList* morphTriFaceCoordsList = nullptr;
    DoubleList* morphTriVertCoordsList = nullptr;
    DoubleList* morphTriEdgeCoordsList = nullptr;
    RationalList* morphTypesList = nullptr;
    // Truncation.
    DoubleList* truVCoordsList = nullptr;
    DoubleList* truFaceNormsList = nullptr;
    IntList* truVertFacesList = nullptr;
    IntList* truFaceVertsList = nullptr;

private:
    // Reading (uniform_poly.cpp, over the tokens of poly_file_reader.cpp).
    void readHeader(PolyFileReader& in);
    void readTypes(PolyFileReader& in);
    void readVertCoords(PolyFileReader& in);
    void readVertVerts(PolyFileReader& in);
    void readFaces(PolyFileReader& in);
    void readVertFaces(PolyFileReader& in);
    void checkNeighbourSymmetry(PolyFileReader& in);
    void checkFaceSides(PolyFileReader& in, int face);
    // A face bent off its plane, or with two corners at one point, refuses the model
    // (model/face_flatness.h); size is the model's.
    void checkFaceFlat(PolyFileReader& in, int face, double size);
    void checkEdgeCount();
    [[noreturn]] void fault(const std::string& what) const;

    // Derivations, in the order construction runs them.
    void genEdges();
    void genFaceCoords();
    void genEdgeCoords();
    void genStarFans(const StarOrderTable* starOrders);
    void genEdgeFaces();
    void genFaceEdges();
    void genDualCoords();
    void genDualFace(int v);
    void genMorph();
    void updateMorph();
    void genNet();
    void genTruncation();
    void genTruncationFaces();
    void genTruncationNormals();

    bool neighbours(int a, int b) const;

    mutable double knownNetExtent = -1;  // below 0 until netExtent() has worked it out
};
