#include "data_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

class TokenReader {
public:
    explicit TokenReader(std::ifstream& in) : in_(in) {}

    std::string word(size_t longest = 299) {
        std::string t;
        if (!(in_ >> t)) throw std::runtime_error("file ends early");
        if (t.size() > longest) throw std::runtime_error("token too long: " + t);
        return t;
    }
    int integer() {
        const std::string t = word(15);
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(t.c_str(), &end, 10);
        if (*end != '\0' || errno != 0) throw std::runtime_error("not an integer: " + t);
        return static_cast<int>(v);
    }
    double real() {
        const std::string t = word(27);
        char* end = nullptr;
        const double v = std::strtod(t.c_str(), &end);
        if (*end != '\0') throw std::runtime_error("not a number: " + t);
        return v;
    }
    bool atEnd() {
        std::string t;
        return !(in_ >> t);
    }

private:
    std::ifstream& in_;
};

std::vector<std::vector<int>> readIndexLists(TokenReader& r, int count, int length) {
    std::vector<std::vector<int>> lists(count, std::vector<int>(length));
    for (auto& list : lists)
        for (int& v : list) v = r.integer();
    return lists;
}

bool allBelow(const std::vector<int>& list, int limit) {
    for (int v : list)
        if (v < 0 || v >= limit) return false;
    return true;
}

// Every index names an existing vertex or face, so that checks may look them up freely.
void requireIndices(const DataFile& f) {
    for (const auto& list : f.neighbours)
        if (!allBelow(list, f.vertexCount)) throw std::runtime_error("neighbour index out of range");
    for (const DataFace& face : f.faces)
        if (!allBelow(face.corners, f.vertexCount)) throw std::runtime_error("face corner out of range");
    for (const auto& list : f.vertexFaces)
        if (!allBelow(list, f.faceCount)) throw std::runtime_error("vertex face index out of range");
}

void readBody(TokenReader& r, DataFile& f) {
    f.number = r.integer();
    f.name = r.word();
    r.word();
    f.vertexCount = r.integer();
    f.faceCount = r.integer();
    f.edgeCount = r.integer();
    f.degree = r.integer();
    if (f.vertexCount < 1 || f.faceCount < 1 || f.degree < 1 || f.vertexCount > 1000 || f.faceCount > 1000 ||
        f.degree > 20)
        throw std::runtime_error("implausible counts");
    f.symbolCode = r.integer();
    for (int i = 0; i < 3; ++i) {
        const int n = r.integer();
        f.symbol.emplace_back(n, r.integer());
    }
    f.configurationTag = r.integer();
    for (int i = 0; i < f.degree; ++i) {
        const int n = r.integer();
        f.configuration.emplace_back(n, r.integer());
    }
    r.word();
    f.vertices.resize(f.vertexCount);
    for (auto& v : f.vertices)
        for (double& c : v) c = r.real();
    r.word();
    f.neighbours = readIndexLists(r, f.vertexCount, f.degree);
    r.word();
    f.faces.resize(f.faceCount);
    for (DataFace& face : f.faces) {
        face.n = r.integer();
        face.d = r.integer();
        if (face.n < 0 || face.n > 10) throw std::runtime_error("face too big");
        face.corners.resize(face.n);
        for (int& c : face.corners) c = r.integer();
    }
    r.word();
    f.vertexFaces = readIndexLists(r, f.vertexCount, f.degree);
    if (!r.atEnd()) throw std::runtime_error("tokens after the last section");
    requireIndices(f);
}

}  // namespace

bool readDataFile(const std::string& path, DataFile& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    TokenReader reader(in);
    try {
        readBody(reader, out);
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
    return true;
}

std::string dataFilePath(const std::string& dir, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "/pol%03d.txt", number);
    return dir + name;
}
