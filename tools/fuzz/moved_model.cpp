#include "tools/fuzz/moved_model.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

// A catalogue file split into lines, with where its corners start and how many there are.
struct CatalogueFile {
    std::vector<std::string> lines;
    size_t firstCorner = 0;
    int corners = 0;
};

bool readCatalogueFile(const std::string& path, CatalogueFile* file) {
    std::ifstream in(path);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) file->lines.push_back(line);
    if (file->lines.size() < 2) return false;
    std::istringstream counts(file->lines[1]);
    counts >> file->corners;
    for (size_t i = 0; i < file->lines.size(); ++i)
        if (file->lines[i] == "vertices") file->firstCorner = i + 1;
    return file->corners > 0 && file->firstCorner > 0 && file->firstCorner + file->corners <= file->lines.size();
}

const CatalogueFile* catalogueFile(const char* dir, int model) {
    static std::map<int, CatalogueFile> files;
    auto found = files.find(model);
    if (found != files.end()) return &found->second;
    char path[4096];
    std::snprintf(path, sizeof path, "%s/pol%03d.txt", dir, model);
    CatalogueFile file;
    if (!readCatalogueFile(path, &file)) return nullptr;
    return &files.emplace(model, file).first->second;
}

void moveCorner(const uint8_t* move, int corners, std::vector<std::string>* lines, size_t firstCorner) {
    std::string& line = (*lines)[firstCorner + (move[0] + 256 * move[1]) % corners];
    double xyz[3];
    if (std::sscanf(line.c_str(), "%lf %lf %lf", &xyz[0], &xyz[1], &xyz[2]) != 3) return;
    const double far = std::pow(10.0, -8 + 3 * (move[3] + 256 * move[4]) / 65535.0);
    xyz[move[2] % 3] += move[2] & 0x80 ? -far : far;
    char text[128];
    std::snprintf(text, sizeof text, "% .16f % .16f % .16f", xyz[0], xyz[1], xyz[2]);
    line = text;
}

}  // namespace

bool movedModel(const char* catalogueDir, const uint8_t* data, size_t size, std::string* text) {
    if (size < 1) return false;
    const CatalogueFile* file = catalogueFile(catalogueDir, 1 + data[0] % movedModels);
    if (!file) return false;
    std::vector<std::string> lines = file->lines;
    for (size_t m = 0; m < mostMoves && 1 + 5 * (m + 1) <= size; ++m)
        moveCorner(data + 1 + 5 * m, file->corners, &lines, file->firstCorner);
    text->clear();
    for (const std::string& line : lines) *text += line + "\n";
    return true;
}
