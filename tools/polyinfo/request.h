#pragma once
// polyinfo's command line: an optional data folder, then at most one output format with its
// target (a model number, or "all" and a folder), and the options that shape the geometry.
#include <string>

#include "net_pages.h"

struct OutputFormat;

// Which solid a format writes.
enum class Variant { Solid, Dual, Truncation, Morph };

struct Request {
    std::string dir = ".";
    const OutputFormat* format = nullptr;  // null: the table of models
    int model = 0;                         // 1..109; 0 with a format: the whole catalogue
    std::string outDir;                    // where "all" writes
    Variant variant = Variant::Solid;
    double amount = 0;                 // of the truncation or the morph
    const char* variantOption = "";    // the option that chose the variant, for messages
    NetOptions net;                    // the pages of --net-svg and --net-pdf
    const char* netOption = nullptr;   // --tabs, --edge-mm, --paper or --page when given
    bool solidTable = false;           // --solid-table: the table of the solids instead
    double sizeMm = 80;                // the largest extent of an STL solid
    const char* sizeOption = nullptr;  // --size-mm when given
    bool solidObj = false;             // --solid: --obj writes the solid's visible surface
    bool allowSkips = false;           // --allow-skips: "all" may leave out models without the geometry
    bool help = false;                 // --help or -h
};

// Reads the command line into request; on a mistake returns a message naming the argument.
std::string parseRequest(int argc, char** argv, Request* request);

constexpr int catalogueSize = 109;
