#include "base/long_options.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool wholeInt(const std::string& text, int lo, int hi, int& value) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < lo || v > hi) return false;
    value = static_cast<int>(v);
    return true;
}

bool styleBit(const std::string& name, int& bit) {
    static const struct {
        const char* name;
        int bit;
    } styles[] = {{"uniform", StyleUniform},
                  {"dual", StyleDual},
                  {"morph", StyleMorph},
                  {"trunc", StyleTrunc},
                  {"net", StyleNet}};
    for (const auto& s : styles)
        if (name == s.name) {
            bit = s.bit;
            return true;
        }
    return false;
}

// "uniform,dual": every listed style; repeated options add up.
std::string readStyles(const std::string& value, int& styles) {
    size_t start = 0;
    do {
        const size_t comma = value.find(',', start);
        const std::string name = lower(value.substr(start, comma == std::string::npos ? comma : comma - start));
        int bit = 0;
        if (!styleBit(name, bit)) return "--style: \"" + name + "\" is none of uniform, dual, morph, trunc, net";
        styles |= bit;
        start = comma == std::string::npos ? comma : comma + 1;
    } while (start != std::string::npos);
    return "";
}

std::string readAmount(const std::string& value, double& amount) {
    char* end = nullptr;
    const double a = std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0' || !(a >= 0.0 && a <= 1.0))
        return "--amount: \"" + value + "\" is not a number from 0 to 1";
    amount = a;
    return "";
}

std::string readSize(const std::string& value, LongOptions& o) {
    const size_t x = lower(value).find('x');
    if (x == std::string::npos || !wholeInt(value.substr(0, x), 100, 3200, o.width) ||
        !wholeInt(value.substr(x + 1), 100, 2400, o.height))
        return "--size: \"" + value + "\" is not WIDTHxHEIGHT within 100x100 ... 3200x2400";
    return "";
}

std::string readScene(const std::string& value, int& scene) {
    const char* names[] = {"polyballs", "solar", "grid", "paint"};
    for (int i = 0; i < 4; ++i)
        if (lower(value) == names[i]) {
            scene = i;
            return "";
        }
    return "--scene: \"" + value + "\" is none of polyballs, solar, grid, paint";
}

// Reads one option's value; returns the complaint, or "" when it was good.
std::string readOption(const std::string& name, const std::string& value, LongOptions& o) {
    StartOptions& s = o.start;
    if (name == "model")
        return wholeInt(value, 1, 109, s.model) ? "" : "--model: \"" + value + "\" is not a model number from 1 to 109";
    if (name == "scene") return readScene(value, s.scene);
    if (name == "style") return readStyles(value, s.styles);
    if (name == "amount") return readAmount(value, s.amount);
    if (name == "size") return readSize(value, o);
    if (name == "overlay") {
        const std::string v = lower(value);
        if (v != "on" && v != "off") return "--overlay: \"" + value + "\" is neither on nor off";
        s.overlay = v == "on";
        return "";
    }
    std::string& file = name == "snapshot" ? s.snapshot : s.gallery;
    if (value.empty()) return "--" + name + ": no " + (name == "snapshot" ? "file" : "folder") + " named";
    file = value;
    return "";
}

bool isLongOption(const std::string& name) {
    for (const char* known : {"scene", "model", "style", "amount", "size", "overlay", "snapshot", "gallery"})
        if (name == known) return true;
    return false;
}

}  // namespace

LongOptions takeLongOptions(int argc, const char* const* argv) {
    LongOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t equals = arg.find('=');
        const bool dashes = arg.compare(0, 2, "--") == 0 && equals != 0 && equals != 1;
        const std::string name = dashes ? lower(arg.substr(2, equals == std::string::npos ? equals : equals - 2)) : "";
        if (!dashes || !isLongOption(name)) {
            o.others.push_back(arg);  // a letter option, as it always was
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            if (o.error.empty()) o.error = "--" + name + ": no value given";
            continue;
        }
        std::string complaint = readOption(name, value, o);
        if (o.error.empty()) o.error = complaint;
    }
    return o;
}

const char* longOptionsHelp() {
    return "   --scene S\t Start in scene S: polyballs, solar, grid, paint.\n"
           "   --model N\t Start on model N (1 to 109).\n"
           "   --style S\t Styles: uniform, dual, morph, trunc, net (a comma list).\n"
           "   --amount A\t Morph, truncation and net amount, 0 to 1.\n"
           "   --size WxH\t Window size, e.g. 640x480.\n"
           "   --overlay on|off\t Show the panel and menus (default on).\n"
           "   --snapshot F\t Draw once, write the TGA file F and end.\n"
           "   --gallery D\t Write D/pol001.tga ... pol109.tga and end.\n";
}
