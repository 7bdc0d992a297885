// gen_catalogue OUTDIR: writes OUTDIR/pol001.txt ... pol109.txt, the uniform polyhedra of the
// catalogue built from their Wythoff symbols, and prints how long that took.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "tools/gen_catalogue/builders.h"
#include "tools/gen_catalogue/catalogue_table.h"
#include "tools/gen_catalogue/centre_face_starts.h"
#include "tools/gen_catalogue/data_file_writer.h"

namespace {

RawPolyhedron buildModel(const WythoffSymbol& symbol) {
    const Fraction& last = symbol.numbers.back();
    const bool dihedral = symbol.numbers.size() == 3 && symbol.numbers[0].n == 2 && symbol.numbers[0].d == 1 &&
                          symbol.numbers[2].n == 2 && symbol.numbers[2].d == 1;
    if (symbol.code == 9) return buildDirhombicosidodecahedron();
    if (symbol.code == 2 && dihedral) return buildPrism(symbol.numbers[1]);
    if (symbol.code == 4 && symbol.numbers[0].n == 2 && symbol.numbers[1].n == 2 && symbol.numbers[1].d == 1)
        return buildAntiprism(last);
    if (symbol.code == 4) return buildSnub(symbol);
    return buildReflexible(symbol);
}

bool writeFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_catalogue OUTDIR\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    size_t largest = 0;
    ModelData biggest;
    for (const CatalogueEntry& entry : catalogueTable()) {
        ModelData model;
        model.number = entry.number;
        model.name = entry.name;
        try {
            model.symbol = parseWythoffSymbol(entry.symbol);
            model.configuration = parseConfiguration(entry.configuration);
            arrangeModel(buildModel(model.symbol), model);
            pairAntipodes(model);
            settleCentreFaceStarts(model);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "model %d (%s): %s\n", entry.number, entry.name.c_str(), e.what());
            ++failures;
            continue;
        }
        char name[32];
        std::snprintf(name, sizeof name, "/pol%03d.txt", entry.number);
        if (!writeFile(argv[1] + std::string(name), formatDataFile(model))) {
            std::fprintf(stderr, "cannot write %s%s\n", argv[1], name);
            return 1;
        }
        const size_t size = model.vertices.size() + model.faces.size() + model.edgeCount;
        if (size > largest) {
            largest = size;
            biggest = model;
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu models in %.1f ms; largest: %d %s V=%zu E=%d F=%zu\n", catalogueTable().size() - failures, ms,
                biggest.number, biggest.name.c_str(), biggest.vertices.size(), biggest.edgeCount, biggest.faces.size());
    return failures == 0 ? 0 : 1;
}
