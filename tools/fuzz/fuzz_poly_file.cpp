// The polyhedron data-file reader with every derivation: the input is the file's content.
#include <cstdlib>

#include "model/star_orders.h"
#include "model/uniform_poly.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const StarOrderTable* starOrders = [] {
        installFatalThrow();
        return make_star_orders(20);
    }();
    static const std::string path = scratchDir() + "/poly.txt";
    writeScratchFile(path, data, size);
    try {
        UniformPoly poly(starOrders, path.c_str());
        poly.setMorph(0.5);  // the derivations made when first asked for
        poly.truncate(0.5);
        // A model that loads must be whole: counts in range, every list filled.
        if (poly.numVerts < 1 || poly.numFaces < 1 || poly.numEdges < 1 || !poly.netRoot) std::abort();
        for (int e = 0; e < poly.numEdges; ++e) {
            if (!poly.edgeVertsList->lists[e] || !poly.edgeFacesList->lists[e]) std::abort();
        }
        std::free(poly.faceHemiFlags);
        std::free(poly.morphTriFaces);
    } catch (const FatalEnd&) {
    }
    releaseModelArena();
    return 0;
}
