// polyinfo [DIR]                 a table of the 109 models in DIR/uniforms (default: here)
// polyinfo [DIR] --off N         model N as an OFF file
// polyinfo [DIR] --dual-off N    the dual of model N as an OFF file (finite duals only)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/fatal_error.h"
#include "base/report_log.h"
#include "model/poly_catalogue.h"
#include "model_summary.h"
#include "off_writer.h"

namespace {

const int catalogueSize = 109;

struct Request {
    std::string dir = ".";
    int offModel = 0;  // 0: the table
    bool dual = false;
};

int usage() {
    std::fprintf(stderr, "usage: polyinfo [DIR] [--off N | --dual-off N]   (N from 1 to %d)\n", catalogueSize);
    return 2;
}

bool parseModelNumber(const char* text, int* number) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || n < 1 || n > catalogueSize) return false;
    *number = static_cast<int>(n);
    return true;
}

bool parse(int argc, char** argv, Request* request) {
    bool haveDir = false;
    for (int a = 1; a < argc; ++a) {
        bool off = std::strcmp(argv[a], "--off") == 0, dualOff = std::strcmp(argv[a], "--dual-off") == 0;
        if (off || dualOff) {
            if (request->offModel || a + 1 >= argc || !parseModelNumber(argv[++a], &request->offModel)) return false;
            request->dual = dualOff;
        } else if (argv[a][0] == '-' || haveDir) {
            return false;
        } else {
            request->dir = argv[a];
            haveDir = true;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    if (!parse(argc, argv, &request)) return usage();
    // Warnings of the loader (faces through the centre) go to standard error, not to a file here.
    // A fatal error's reason goes there too, and the tool then ends with status 1.
    ReportLog.open("/dev/stderr", std::ios::out | std::ios::app);  // app: never truncate a redirected file
    setFatalExitStatus(1);
    PolyCatalogue catalogue(catalogueSize, request.dir + "/uniforms");
    if (request.offModel) {
        UniformPoly& poly = *catalogue.getPoly(request.offModel - 1);
        if (!request.dual) {
            writeOff(poly, stdout);
        } else if (!writeDualOff(poly, stdout)) {
            std::fprintf(stderr, "polyinfo: model %d has dual vertices at infinity\n", request.offModel);
            return 1;
        }
        return 0;
    }
    std::printf("%s\n", summaryHeader);
    for (int i = 0; i < catalogue.modelCount; ++i) std::printf("%s\n", summaryRow(*catalogue.getPoly(i)).c_str());
    return 0;
}
