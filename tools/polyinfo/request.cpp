#include "request.h"

#include <strings.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/number_text.h"
#include "output_formats.h"

namespace {

std::string quoted(const char* text) { return std::string("'") + text + "'"; }

// "N" (1..109) or "all OUTDIR"; a moves past what it reads.
std::string parseTarget(int argc, char** argv, int& a, Request* request) {
    const char* option = argv[a];
    if (a + 1 >= argc) return std::string(option) + ": a model number (1 to 109) or 'all' and a folder is missing";
    const char* text = argv[++a];
    if (std::strcmp(text, "all") == 0) {
        if (a + 1 >= argc) return std::string(option) + " all: the output folder is missing";
        request->outDir = argv[++a];
        return "";
    }
    if (!readWholeNumber(text, 1, catalogueSize, request->model))
        return std::string(option) + ": no model " + quoted(text) + " (models run from 1 to 109)";
    return "";
}

std::string parseAmount(const char* option, const char* text, double* amount) {
    double value = 0;
    if (!readDecimalNumber(text, -HUGE_VAL, HUGE_VAL, value))
        return std::string(option) + ": " + quoted(text) + " is not a number";
    if (value < 0 || value > 1) return std::string(option) + ": amount " + text + " is outside 0..1";
    *amount = value;
    return "";
}

// The options besides the format, one row each: the option, whether it takes a value (read by
// the caller, which names a missing one), and what it sets.
struct OptionRow {
    const char* option;
    const char* valueName;  // null: takes no value
    std::string (*set)(const char* option, const char* value, Request* request);
};

// --dual, --truncate and --morph choose which solid is written; they exclude each other.
std::string chooseVariant(const char* option, Variant variant, Request* request) {
    if (request->variant != Variant::Solid)
        return std::string(option) + ": only one of --dual, --truncate and --morph at a time";
    request->variant = variant;
    request->variantOption = option;
    return "";
}

std::string setDual(const char* option, const char*, Request* request) {
    return chooseVariant(option, Variant::Dual, request);
}

std::string setTruncation(const char* option, const char* value, Request* request) {
    std::string problem = chooseVariant(option, Variant::Truncation, request);
    return problem.empty() ? parseAmount(option, value, &request->amount) : problem;
}

std::string setMorph(const char* option, const char* value, Request* request) {
    std::string problem = chooseVariant(option, Variant::Morph, request);
    return problem.empty() ? parseAmount(option, value, &request->amount) : problem;
}

std::string setTabs(const char* option, const char*, Request* request) {
    request->net.tabs = true;
    request->netOption = option;
    return "";
}

std::string setEdgeLength(const char* option, const char* value, Request* request) {
    double mm = 0;
    if (!readDecimalNumber(value, 0, 1000, mm) || mm == 0 || mm == 1000)
        return std::string(option) + ": " + quoted(value) + " is not a length in millimetres above 0 and below 1000";
    request->net.edgeMm = mm;
    request->netOption = option;
    return "";
}

std::string setAllowSkips(const char*, const char*, Request* request) {
    request->allowSkips = true;
    return "";
}

std::string setHelp(const char*, const char*, Request* request) {
    request->help = true;
    return "";
}

std::string setPaper(const char* option, const char* value, Request* request) {
    request->netOption = option;
    for (const PaperSize& paper : paperSizes)
        if (strcasecmp(value, paper.name) == 0) {
            request->net.paper = &paper;
            return "";
        }
    return std::string(option) + ": " + quoted(value) + " is not a paper size (A4 or Letter)";
}

std::string setPage(const char* option, const char* value, Request* request) {
    int page = 0;
    if (!readWholeNumber(value, 1, 9999, page))
        return std::string(option) + ": " + quoted(value) + " is not a page number";
    request->net.page = page;
    request->netOption = option;
    return "";
}

std::string setSolidTable(const char*, const char*, Request* request) {
    request->solidTable = true;
    return "";
}

std::string setSize(const char* option, const char* value, Request* request) {
    double mm = 0;
    if (!readDecimalNumber(value, 0, 10000, mm) || mm == 0)
        return std::string(option) + ": " + quoted(value) + " is not a size in millimetres above 0 and up to 10000";
    request->sizeMm = mm;
    request->sizeOption = option;
    return "";
}

std::string setSolidObj(const char*, const char*, Request* request) {
    request->solidObj = true;
    return "";
}

const OptionRow optionRows[] = {
    {"--solid-table", nullptr, setSolidTable},
    {"--dual", nullptr, setDual},
    {"--truncate", "the amount (0 to 1)", setTruncation},
    {"--morph", "the amount (0 to 1)", setMorph},
    {"--tabs", nullptr, setTabs},
    {"--edge-mm", "the edge length in millimetres", setEdgeLength},
    {"--allow-skips", nullptr, setAllowSkips},
    {"--help", nullptr, setHelp},
    {"-h", nullptr, setHelp},
    {"--paper", "the paper size (A4 or Letter)", setPaper},
    {"--page", "the page number", setPage},
    {"--size-mm", "the size in millimetres", setSize},
    {"--solid", nullptr, setSolidObj},
};

bool asksFor(const Request& request, const char* option) {
    return request.format && request.format->option == std::string(option);
}

bool asksForNet(const Request& request) { return asksFor(request, "--net-svg") || asksFor(request, "--net-pdf"); }

std::string parseOption(const OptionRow& row, int argc, char** argv, int& a, Request* request) {
    if (!row.valueName) return row.set(row.option, nullptr, request);
    if (a + 1 >= argc) return std::string(row.option) + ": " + row.valueName + " is missing";
    return row.set(row.option, argv[++a], request);
}

std::string parseFormat(const OutputFormat& f, int argc, char** argv, int& a, Request* request) {
    if (request->format) return std::string(f.option) + ": only one output at a time";
    request->format = &f;
    if (f.impliedVariant != Variant::Solid) {
        if (request->variant != Variant::Solid) return std::string(f.option) + ": takes no other variant";
        request->variant = f.impliedVariant;
        request->variantOption = f.option;
    }
    return parseTarget(argc, argv, a, request);
}

// One argument at a; moves a past the values it takes.
std::string parseArgument(int argc, char** argv, int& a, Request* request, bool* haveDir) {
    for (const OutputFormat& f : outputFormats())
        if (std::strcmp(argv[a], f.option) == 0) return parseFormat(f, argc, argv, a, request);
    for (const OptionRow& row : optionRows)
        if (std::strcmp(argv[a], row.option) == 0) return parseOption(row, argc, argv, a, request);
    if (argv[a][0] == '-') return quoted(argv[a]) + ": unknown option";
    if (*haveDir) return quoted(argv[a]) + ": one data folder only";
    request->dir = argv[a];
    *haveDir = true;
    return "";
}

}  // namespace

std::string parseRequest(int argc, char** argv, Request* request) {
    bool haveDir = false;
    for (int a = 1; a < argc; ++a) {
        std::string problem = parseArgument(argc, argv, a, request, &haveDir);
        if (!problem.empty()) return problem;
    }
    if (request->help) return "";
    if (!request->format && request->variant != Variant::Solid)
        return std::string(request->variantOption) + ": needs an output (--off N or --obj N)";
    if (asksForNet(*request) && request->variant != Variant::Solid)
        return std::string(request->variantOption) + ": the net is the solid's only";
    if (request->netOption && !asksForNet(*request))
        return std::string(request->netOption) + ": needs --net-svg or --net-pdf";
    if (asksFor(*request, "--mtl") && request->variant != Variant::Solid)
        return std::string(request->variantOption) + ": --mtl gives the materials of the model's own solid only";
    if (asksFor(*request, "--stl") && request->variant != Variant::Solid)
        return std::string(request->variantOption) + ": --stl writes the model's own solid only";
    if (request->sizeOption && !asksFor(*request, "--stl")) return std::string(request->sizeOption) + ": needs --stl";
    if (request->solidObj && !asksFor(*request, "--obj")) return "--solid: needs --obj";
    if (request->solidObj && request->variant != Variant::Solid)
        return std::string(request->variantOption) + ": --solid writes the model's own solid only";
    return "";
}
