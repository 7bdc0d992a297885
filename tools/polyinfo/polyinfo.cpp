// polyinfo [DIR]                        a table of the 109 models in DIR/uniforms (default: here)
// polyinfo [DIR] --off N | --obj N      model N as an OFF or OBJ file on standard output
// polyinfo [DIR] --off all OUTDIR       every model into OUTDIR (pol001.off, ...); --obj likewise
//   --dual                              the dual instead (finite duals only)
//   --morph A, --truncation A, --net A  the morph towards the dual, the truncation or the net
//                                       unfolded at A (0..1); --net has no OFF; the style
//                                       table's older words are taken too (--truncate A)
// polyinfo [DIR] --dual-off N           the same as --off N --dual
// polyinfo [DIR] --net-svg N            a page of the paper model of N as SVG (all OUTDIR: every
//                                       page of every model, pol001-p1.svg, ...)
// polyinfo [DIR] --net-pdf N            all its pages as one PDF (all OUTDIR: pol001.pdf, ...)
//   --tabs, --edge-mm L                 glue tabs on the cut edges; every edge L millimetres long
//   --paper A4|Letter, --page P         the paper size (A4); which page --net-svg N writes (1)
// polyinfo [DIR] --stl N                the solid of model N (its surface seen from outside) as
//   --size-mm D                         binary STL, D millimetres across its largest extent (80)
// polyinfo [DIR] --obj N --solid        the same surface as OBJ, grouped by face type, using
// polyinfo [DIR] --mtl N                the materials (pol00N.mtl) of its face types' colours
// polyinfo [DIR] --solid-table          the table of the solids' pieces, triangles, area, volume
//   --allow-skips                       "all" may leave out models without the asked geometry
// polyinfo --help                       this usage
// Every diagnostic goes to standard error, one line each, starting "polyinfo: ".
#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/fatal_error.h"
#include "base/report_log.h"
#include "model/poly_catalogue.h"
#include "model/style_table.h"
#include "model_export.h"
#include "model_summary.h"
#include "request.h"
#include "solid_table.h"

namespace {

// "--uniform | --dual | --morph A | --truncation A | --net A": the styles with faces, from the
// style table.
std::string styleUsage() {
    std::string usage;
    for (int i = 0; i < styleCount; ++i) {
        const StyleRow& row = styleRow(styleAt(i));
        if (!row.fillsFaces) continue;
        usage += (usage.empty() ? "--" : " | --") + std::string(row.word) + (row.hasAmount ? " A" : "");
    }
    return usage;
}

// "       --trunc and --truncate are --truncation\n": the older words each style still takes.
std::string olderStyleWords() {
    std::string lines;
    for (int i = 0; i < styleCount; ++i) {
        const StyleRow& row = styleRow(styleAt(i));
        std::string older;
        for (const std::string& alias : styleAliases(row))
            if (row.fillsFaces) older += (older.empty() ? "--" : " and --") + alias;
        if (!older.empty())
            lines +=
                "       " + older + (older.find(" and ") != std::string::npos ? " are --" : " is --") + row.word + "\n";
    }
    return lines;
}

void printUsage(FILE* out) {
    std::fprintf(out,
                 "usage: polyinfo [DIR] [--off | --obj] (N | all OUTDIR) [%s]\n"
                 "       polyinfo [DIR] (--net-svg | --net-pdf) (N | all OUTDIR) [--tabs] [--edge-mm L] [--paper "
                 "A4|Letter] [--page P]\n"
                 "       polyinfo [DIR] --stl (N | all OUTDIR) [--size-mm D]\n"
                 "       polyinfo [DIR] --obj (N | all OUTDIR) --solid, --mtl (N | all OUTDIR)\n"
                 "       polyinfo [DIR] --solid-table\n"
                 "       polyinfo [DIR] --dual-off N          (N from 1 to %d, A from 0 to 1, L in millimetres)\n"
                 "       with 'all', --allow-skips ends with 0 though models without the geometry are left out\n"
                 "%s",
                 styleUsage().c_str(), catalogueSize, olderStyleWords().c_str());
}

int usage(const std::string& problem) {
    std::fprintf(stderr, "polyinfo: %s\n", problem.c_str());
    printUsage(stderr);
    return 2;
}

// Output that did not reach standard output whole is a failure.
int finishOutput() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "polyinfo: cannot write standard output: %s\n", std::strerror(errno ? errno : EIO));
    return 1;
}

int printTable(PolyCatalogue& catalogue) {
    std::printf("%s\n", summaryHeader);
    for (int i = 0; i < catalogue.modelCount; ++i) std::printf("%s\n", summaryRow(*catalogue.getPoly(i)).c_str());
    return finishOutput();
}

}  // namespace

int main(int argc, char** argv) {
    // A closed standard output would be taken over by the next file opened.
    if (fcntl(1, F_GETFD) < 0) {
        std::fprintf(stderr, "polyinfo: standard output is closed\n");
        return 1;
    }
    Request request;
    std::string problem = parseRequest(argc, argv, &request);
    if (!problem.empty()) return usage(problem);
    if (request.help) {
        printUsage(stdout);
        return finishOutput();
    }
    // The loader's report lines are the viewer's; the warnings that concern the output are said
    // by the export itself. A fatal error's reason goes to standard error, with status 1.
    ReportLog.open("/dev/null", std::ios::out);
    setFatalProgramName("polyinfo");
    PolyCatalogue catalogue(catalogueSize, request.dir + "/uniforms");
    if (request.solidTable) {
        int refused = 0;
        std::fputs(solidTable(catalogue, &refused).c_str(), stdout);
        const int status = finishOutput();
        return refused ? 1 : status;
    }
    if (!request.format) return printTable(catalogue);
    const int status = request.model ? exportModel(catalogue, request) : exportCatalogue(catalogue, request);
    return status ? status : finishOutput();
}
