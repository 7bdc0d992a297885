// Prints, for every polyhedron data file named on the command line, its counts and the mean
// time to read it and run every derivation; "--catalogue DIR" times loading DIR/pol001.txt to
// pol109.txt as start-up does; "--dump DIR" writes every value of the 109 models of DIR to the
// standard output, for comparing two builds of the loader.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "base/fatal_error.h"
#include "base/report_log.h"
#include "model/poly_catalogue.h"
#include "model/star_orders.h"
#include "model/uniform_poly.h"
#include "model_dump.h"

// Wall-clock time, and the process's processor time, which other work on a busy machine
// disturbs less.
static void timeCatalogue(const char* folder, int repeats) {
    auto start = std::chrono::steady_clock::now();
    std::clock_t cpuStart = std::clock();
    for (int r = 0; r < repeats; ++r) new PolyCatalogue(109, folder);  // never freed, as in the program
    double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("catalogue %-30s %9.2f ms per load of 109 models (%d loads), %.2f ms processor time\n", folder,
                seconds * 1e3 / repeats, repeats, cpuSeconds * 1e3 / repeats);
}

static void dumpCatalogue(const char* folder) {
    PolyCatalogue* catalogue = new PolyCatalogue(109, folder);
    for (int i = 0; i < catalogue->modelCount; ++i) dumpModel(*catalogue->polys[i], stdout);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_model [-nCOUNT] [--catalogue DIR] [--dump DIR] FILE...\n");
        return 1;
    }
    reportOpen("bench_model.report.txt");  // loader warnings, and a fatal error's reason
    setFatalExitStatus(1);
    int repeats = 200;
    StarOrderTable* starOrders = make_star_orders(20);
    for (int a = 1; a < argc; ++a) {
        if (std::string(argv[a]) == "--catalogue" && a + 1 < argc) {
            timeCatalogue(argv[++a], repeats);
            continue;
        }
        if (std::string(argv[a]) == "--dump" && a + 1 < argc) {
            dumpCatalogue(argv[++a]);
            continue;
        }
        if (argv[a][0] == '-' && argv[a][1] == 'n') {
            repeats = std::atoi(argv[a] + 2);
            continue;
        }
        auto start = std::chrono::steady_clock::now();
        UniformPoly* poly = nullptr;
        for (int r = 0; r < repeats; ++r)
            poly = new UniformPoly(starOrders, argv[a]);  // never freed, as in the program
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-40s V=%-4d F=%-4d E=%-4d k=%-2d  %9.1f us per load (%d loads)\n", argv[a], poly->numVerts,
                    poly->numFaces, poly->numEdges, poly->vertDegree, seconds * 1e6 / repeats, repeats);
    }
    return 0;
}
