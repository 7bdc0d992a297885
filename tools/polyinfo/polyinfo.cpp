// polyinfo [DIR]                 a table of the 109 models in DIR/uniforms (default: here)
// polyinfo [DIR] --off N         model N as an OFF file
// polyinfo [DIR] --dual-off N    the dual of model N as an OFF file (finite duals only)
// polyinfo [DIR] --net-svg N [--tabs] [--edge-mm L]
//                                the flat net of model N as an A4 SVG page, optionally with glue
//                                tabs and an edge L millimetres long
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/fatal_error.h"
#include "base/report_log.h"
#include "model/poly_catalogue.h"
#include "model_summary.h"
#include "net_svg_writer.h"
#include "off_writer.h"

namespace {

const int catalogueSize = 109;

struct Request {
    std::string dir = ".";
    int offModel = 0;  // 0: the table
    bool dual = false;
    int netModel = 0;  // 0: no net
    NetSvgOptions net;
    bool netOptions = false;  // --tabs or --edge-mm given
};

int usage() {
    std::fprintf(stderr,
                 "usage: polyinfo [DIR] [--off N | --dual-off N | --net-svg N [--tabs] [--edge-mm L]]   (N from 1 to "
                 "%d, L in millimetres)\n",
                 catalogueSize);
    return 2;
}

bool parseModelNumber(const char* text, int* number) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || n < 1 || n > catalogueSize) return false;
    *number = static_cast<int>(n);
    return true;
}

// The net's options; false, with a message naming the argument, for a bad one.
bool parseNetOption(int argc, char** argv, int* a, Request* request) {
    const char* option = argv[*a];
    request->netOptions = true;
    if (std::strcmp(option, "--tabs") == 0) {
        request->net.tabs = true;
        return true;
    }
    const char* value = *a + 1 < argc ? argv[++*a] : "";
    if (std::strcmp(option, "--net-svg") == 0) {
        request->netOptions = false;
        if (!request->netModel && parseModelNumber(value, &request->netModel)) return true;
        std::fprintf(stderr, "polyinfo: --net-svg wants one model number from 1 to %d, not '%s'\n", catalogueSize,
                     value);
        return false;
    }
    char* end = nullptr;
    double mm = std::strtod(value, &end);
    if (end != value && *end == '\0' && mm > 0 && mm < 1000) {
        request->net.edgeMm = mm;
        return true;
    }
    std::fprintf(stderr, "polyinfo: --edge-mm wants a length in millimetres above 0 and below 1000, not '%s'\n", value);
    return false;
}

bool parse(int argc, char** argv, Request* request) {
    bool haveDir = false;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--net-svg") == 0 || std::strcmp(argv[a], "--tabs") == 0 ||
            std::strcmp(argv[a], "--edge-mm") == 0) {
            if (!parseNetOption(argc, argv, &a, request)) return false;
            continue;
        }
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
    return (!request->netOptions || request->netModel) && !(request->netModel && request->offModel);
}

// The net page of the request's model to standard output, or a message when the asked edge
// length does not fit.
int writeNet(PolyCatalogue& catalogue, const Request& request) {
    const UniformPoly& poly = *catalogue.getPoly(request.netModel - 1);
    if (writeNetSvg(poly, request.netModel, request.net, stdout)) return 0;
    std::fprintf(stderr, "polyinfo: --edge-mm %g does not fit model %d's net on an A4 page; at most %.3f mm fits\n",
                 request.net.edgeMm, request.netModel, largestNetEdgeMm(poly, request.net));
    return 1;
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
    if (request.netModel) return writeNet(catalogue, request);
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
