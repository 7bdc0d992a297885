#include "model_export.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "base/atomic_file.h"
#include "model/poly_catalogue.h"
#include "model/solid/stage_checks.h"
#include "model/uniform_poly.h"
#include "output_formats.h"

namespace {

// What rendering a model came to: its text, a model without the asked-for geometry (skipped in
// a folder), or a solid or net that could not be built right (refused).
enum class Rendered { Text, Lacks, Refused };

// The model's file text, or why there is none.
Rendered render(UniformPoly& poly, const Request& request, std::string* text, std::string* why) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    if (!memory) {
        *why = std::strerror(errno);
        return Rendered::Lacks;
    }
    Rendered rendered = Rendered::Lacks;
    try {
        if (request.format->write(poly, request, memory, why)) rendered = Rendered::Text;
    } catch (const BuildFailure& failure) {
        *why = failure.what();
        rendered = Rendered::Refused;
    }
    std::fclose(memory);
    text->assign(buffer, size);
    std::free(buffer);
    if (rendered != Rendered::Text && why->empty()) *why = "gave nothing to write";
    return rendered;
}

std::string modelName(const UniformPoly& poly) {
    return "model " + std::to_string(poly.polyNumber) + " (" + poly.name + ")";
}

bool makeFolder(const std::string& dir) {
    struct stat info;
    if (stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    if (mkdir(dir.c_str(), 0777) == 0) return true;
    std::fprintf(stderr, "polyinfo: cannot write into %s: %s\n", dir.c_str(), std::strerror(errno));
    return false;
}

// The texts of a model's files by name: polNNN.EXT, or for a format written a page to a file,
// polNNN-p1.svg, polNNN-p2.svg, ... (text holds the first page).
Rendered modelFiles(UniformPoly& poly, const Request& request, const std::string& text,
                    std::vector<std::pair<std::string, std::string>>* files, std::string* why) {
    char name[40];
    if (!request.format->pageCount) {
        std::snprintf(name, sizeof name, "/pol%03d.%s", poly.polyNumber, request.format->extension);
        files->push_back({request.outDir + name, text});
        return Rendered::Text;
    }
    const int pages = request.format->pageCount(poly, request, why);
    Request one = request;
    for (one.net.page = 1; one.net.page <= pages; ++one.net.page) {
        std::string page = text;
        if (one.net.page > 1) {
            Rendered rendered = render(poly, one, &page, why);
            if (rendered != Rendered::Text) return rendered;
        }
        std::snprintf(name, sizeof name, "/pol%03d-p%d.%s", poly.polyNumber, one.net.page, request.format->extension);
        files->push_back({request.outDir + name, page});
    }
    return Rendered::Text;
}

// A model's files, all of them whole or none.
bool writeFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    AtomicFileSet set;
    for (const auto& file : files) {
        FILE* out = set.open(file.first);
        if (!out) break;
        std::fwrite(file.second.data(), 1, file.second.size(), out);
    }
    if (set.commit()) return true;
    std::fprintf(stderr, "polyinfo: %s\n", set.problem().c_str());
    return false;
}

// "13, 44" of the models refused.
std::string numbers(const std::vector<int>& models) {
    std::string text;
    for (int number : models) text += (text.empty() ? "" : ", ") + std::to_string(number);
    return text;
}

}  // namespace

int exportModel(PolyCatalogue& catalogue, const Request& request) {
    UniformPoly& poly = *catalogue.getPoly(request.model - 1);
    if (poly.hasHemiFaces) std::fprintf(stderr, "polyinfo: %s has faces through the centre\n", modelName(poly).c_str());
    std::string text, why;
    if (render(poly, request, &text, &why) != Rendered::Text) {
        const char* option = request.styleOption[0] ? request.styleOption : request.format->option;
        std::fprintf(stderr, "polyinfo: %s: %s %s\n", option, modelName(poly).c_str(), why.c_str());
        return 1;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "polyinfo: cannot write standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

// A model without the asked-for geometry is skipped by name, one whose solid or net cannot be
// built right is refused by name; the others are written, each model's files whole or not at
// all. Refusals end the run with status 1, and so do skips unless --allow-skips said they are
// expected. A file that cannot be written ends the run there.
int exportCatalogue(PolyCatalogue& catalogue, const Request& request) {
    if (!makeFolder(request.outDir)) return 1;
    int skipped = 0;
    std::vector<int> refused;
    for (int i = 0; i < catalogue.modelCount; ++i) {
        UniformPoly& poly = *catalogue.getPoly(i);
        std::string text, why;
        std::vector<std::pair<std::string, std::string>> files;
        Rendered rendered = render(poly, request, &text, &why);
        if (rendered == Rendered::Text) rendered = modelFiles(poly, request, text, &files, &why);
        if (rendered == Rendered::Lacks) {
            std::fprintf(stderr, "polyinfo: skipped %s: %s\n", modelName(poly).c_str(), why.c_str());
            ++skipped;
        } else if (rendered == Rendered::Refused) {
            std::fprintf(stderr, "polyinfo: refused %s: %s\n", modelName(poly).c_str(), why.c_str());
            refused.push_back(poly.polyNumber);
        } else if (!writeFiles(files)) {
            return 1;
        }
    }
    if (!refused.empty())
        std::fprintf(stderr, "polyinfo: %zu of %d models refused: %s\n", refused.size(), catalogue.modelCount,
                     numbers(refused).c_str());
    if (skipped > 0 && !request.allowSkips)
        std::fprintf(stderr, "polyinfo: %d of %d models skipped (--allow-skips accepts that)\n", skipped,
                     catalogue.modelCount);
    return refused.empty() && (skipped == 0 || request.allowSkips) ? 0 : 1;
}
