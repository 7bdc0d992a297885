#include "base/startup_report.h"

#include "base/long_options.h"
#include "base/report_log.h"

const char* const programTitle = "Zorvane version 2001/01/21";

static void reportValue(const char* prefix, const std::string& value) { reportPieces(prefix, value.c_str()); }

void writeStartupBlock(const CommandLine& line) {
    reportLine(programTitle);
    reportValue("Command Line : ", line.joined);
    reportValue("Skip Message : ", line.skipMessage ? "1" : "0");
    reportValue("Help         : ", line.showHelp ? "1" : "0");
    reportValue("Record       : ", line.recordAllowed ? "1" : "0");
    reportValue("Display Mode : ", std::to_string(static_cast<int>(line.displayMode)));
    reportValue("Resolution   : ", std::to_string(line.width) + "x" + std::to_string(line.height));
    reportValue("Bits / pixel : ", std::to_string(line.bitsPerPixel));
    reportValue("Refresh      : ", std::to_string(line.refreshRate));
    reportValue("Game string  : ", line.gameModeString);
    reportLine("");
}

static const char* const helpLines[] = {
    "   -? \t This help message.\n",
    "   -h \t This help message.\n",
    "   -s \t Skip message box.\n",
    "   -r \t Allow recording.\n",
    "   -d$\t Display mode, where $ is:\n",
    "      \t    w\tWindow (default).\n",
    "      \t    f\tFullscreen, using desktop settings.\n",
    "      \t    g\tFullscreen, specify display settings.\n",
    "   -x#\t Width. Default is 800, use with -dw or -dg.\n",
    "   -y#\t Height. Default is 600, use with -dw or -dg.\n",
    "   -v#\t Refresh rate. Default is 75, use with -dg.\n",
    "   -b#\t Bits per pixel. Default is 24, use with -dg.\n",
};

std::string buildWelcomeText(bool withHelp) {
    std::string text = std::string(programTitle) + "\n";
    text += "The uniform polyhedra, their duals, morphs, truncations and nets.\n";
    text += "\n";
    text += "Under development. Use at own risk.\n";
    text += "Use command line option /? for more help.\n";
    text += "Zorvane takes a short while to start.\n";
    if (withHelp) {
        text += "\n";
        text += "Command line parameters (# = number, $ = letter):\n";
        for (const char* line : helpLines) text += line;
        text += longOptionsHelp();
    }
    return text;
}

void writeGLStrings(const char* vendor, const char* version, const char* renderer, const char* extensions,
                    const char* gluVersion, const char* gluExtensions) {
    const char* prefixes[] = {"GL  Vendor      ", "GL  Version     ", "GL  Renderer    ",
                              "GL  Extensions  ", "GLU Version     ", "GLU Extensions  "};
    const char* values[] = {vendor, version, renderer, extensions, gluVersion, gluExtensions};
    for (int i = 0; i < 6; ++i) reportPieces(prefixes[i], values[i] ? values[i] : "--");
}
