// Prints, for each of the 109 models, the time to build its solid and the solid's triangles,
// then the whole catalogue's wall-clock and processor time (loading the models not counted) and
// the slowest model.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "base/report_log.h"
#include "model/poly_catalogue.h"
#include "model/solid/solid_surface.h"
#include "model/solid/stage_checks.h"
#include "model/uniform_poly.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_solids DATA_DIR\n");
        return 1;
    }
    reportOpen("bench_solids.report.txt");
    PolyCatalogue catalogue(109, (std::string(argv[1]) + "/uniforms").c_str());
    double total = 0, slowest = 0;
    int slowestModel = 0;
    std::clock_t cpuStart = std::clock();
    for (int i = 0; i < catalogue.modelCount; ++i) {
        auto start = std::chrono::steady_clock::now();
        SolidMesh mesh;
        try {
            mesh = modelSolid(*catalogue.getPoly(i));
        } catch (const BuildFailure& failure) {
            std::fprintf(stderr, "bench_solids: %s : %s\n", failure.model.c_str(), failure.what());
            return 1;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%3d %-42s %6zu triangles %9.1f ms\n", i + 1, catalogue.getPoly(i)->name.c_str(),
                    mesh.triangles.size(), seconds * 1e3);
        total += seconds;
        if (seconds > slowest) slowest = seconds, slowestModel = i + 1;
    }
    double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("catalogue: %.2f s wall clock, %.2f s processor time; slowest model %d, %.2f s\n", total, cpu,
                slowestModel, slowest);
    return 0;
}
