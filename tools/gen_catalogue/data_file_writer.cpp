#include "tools/gen_catalogue/data_file_writer.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

void append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

void append(std::string& out, const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    out += buffer;
}

// Rounding noise below the last printed digit would print as "-0.0000000000000000".
double clean(Real value) {
    const double x = static_cast<double>(value);
    return std::fabs(x) < 5e-17 ? 0.0 : x;
}

std::string underscored(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

void appendIndexLines(std::string& out, const std::vector<std::vector<int>>& lists) {
    for (const std::vector<int>& list : lists) {
        for (size_t j = 0; j < list.size(); ++j) append(out, j == 0 ? "%d" : " %d", list[j]);
        out += '\n';
    }
}

void appendHeader(std::string& out, const ModelData& m) {
    const int k = static_cast<int>(m.configuration.size());
    append(out, "%d %s V_F_E_k\n", m.number, underscored(m.name).c_str());
    append(out, "%zu %zu %d %d\n", m.vertices.size(), m.faces.size(), m.edgeCount, k);
    append(out, "%d", m.symbol.code);
    for (int i = 0; i < 3; ++i) append(out, "  %d %d", m.symbol.numbers[i].n, m.symbol.numbers[i].d);
    append(out, "\n%d", k);
    for (const Fraction& f : m.configuration) append(out, "  %d %d", f.n, f.d);
    out += '\n';
}

}  // namespace

double printedCoordinate(Real x) {
    char text[64];
    std::snprintf(text, sizeof text, "%19.16f", clean(x));
    return std::strtod(text, nullptr);
}

std::string formatDataFile(const ModelData& m) {
    std::string out;
    appendHeader(out, m);
    out += "vertices\n";
    for (const Vec3& v : m.vertices) append(out, "%19.16f %19.16f %19.16f\n", clean(v.x), clean(v.y), clean(v.z));
    out += "neighbours\n";
    appendIndexLines(out, m.neighbours);
    out += "faces\n";
    for (const FaceData& f : m.faces) {
        append(out, "%d %d ", f.n, f.d);
        for (int c : f.corners) append(out, " %d", c);
        out += '\n';
    }
    out += "vertex_faces\n";
    appendIndexLines(out, m.vertexFaces);
    return out;
}
