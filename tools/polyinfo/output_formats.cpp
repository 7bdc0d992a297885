#include "output_formats.h"

#include "model/obj_writer.h"
#include "model/solid/solid_obj_writer.h"
#include "model/solid/solid_surface.h"
#include "model/solid/stl_writer.h"
#include "model/style_meshes.h"
#include "model/style_table.h"
#include "model/uniform_poly.h"
#include "net_pdf_writer.h"
#include "net_svg_writer.h"
#include "off_writer.h"

namespace {

// False with why set when the model has no faces in the request's style.
bool hasFaces(const UniformPoly& poly, const StyleRow& style, std::string* why) {
    const char* lacks = style.lacksFaces ? style.lacksFaces(poly) : nullptr;
    if (lacks) *why = lacks;
    return !lacks;
}

bool writeOffFile(UniformPoly& poly, const Request& request, FILE* out, std::string* why) {
    const StyleRow& style = styleRow(request.style);
    if (!hasFaces(poly, style, why)) return false;
    writeOff(stylePolygons(style, poly, request.amount), out);
    return true;
}

std::string materialFileOf(const UniformPoly& poly) {
    char name[32];
    std::snprintf(name, sizeof name, "pol%03d.mtl", poly.polyNumber);
    return name;
}

bool writeObjFile(UniformPoly& poly, const Request& request, FILE* out, std::string* why) {
    if (request.solidObj) {
        writeSolidObj(modelSolid(poly), modelLabel(poly), materialFileOf(poly), out);
        return true;
    }
    const StyleRow& style = styleRow(request.style);
    if (!hasFaces(poly, style, why)) return false;
    writeObj({styleTriangles(style, poly, request.amount, MeshSettings())}, modelLabel(poly), out);
    return true;
}

bool writeStlFile(UniformPoly& poly, const Request& request, FILE* out, std::string*) {
    writeStl(modelSolid(poly), request.sizeMm, modelLabel(poly), out);
    return true;
}

bool writeMaterials(UniformPoly& poly, const Request&, FILE* out, std::string*) {
    writeSolidMaterials(modelSolid(poly), out);
    return true;
}

// The pages of the last model asked for, kept while its pages are written one by one. A net
// that cannot be built right throws before anything is kept.
const std::vector<NetPage>& pagesOf(UniformPoly& poly, const Request& request, std::string* why) {
    static const UniformPoly* model = nullptr;
    static NetOptions options;
    static std::vector<NetPage> pages;
    static std::string problem;
    const NetOptions& asked = request.net;
    if (model != &poly || options.tabs != asked.tabs || options.edgeMm != asked.edgeMm ||
        options.paper != asked.paper) {
        model = nullptr, problem.clear();
        pages = netPages(poly, asked, &problem);
        if (pages.empty() && problem.empty()) problem = "has no part of its net to print";
        model = &poly, options = asked;
    }
    *why = problem;
    return pages;
}

int countNetPages(UniformPoly& poly, const Request& request, std::string* why) {
    return static_cast<int>(pagesOf(poly, request, why).size());
}

bool writeNetPage(UniformPoly& poly, const Request& request, FILE* out, std::string* why) {
    const std::vector<NetPage>& pages = pagesOf(poly, request, why);
    if (pages.empty()) return false;
    if (request.net.page > static_cast<int>(pages.size())) {
        *why = "has " + std::to_string(pages.size()) + " page(s), no page " + std::to_string(request.net.page);
        return false;
    }
    writeNetSvgPage(poly, pages[request.net.page - 1], out);
    return true;
}

bool writeNetDocument(UniformPoly& poly, const Request& request, FILE* out, std::string* why) {
    const std::vector<NetPage>& pages = pagesOf(poly, request, why);
    std::string bytes;
    if (pages.empty() || !writeNetPdf(poly, pages, &bytes, why)) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    return true;
}

}  // namespace

const std::vector<OutputFormat>& outputFormats() {
    static const std::vector<OutputFormat> formats = {
        {"--off", "off", Style::Uniform, writeOffFile},
        {"--obj", "obj", Style::Uniform, writeObjFile},
        {"--dual-off", "off", Style::Dual, writeOffFile},
        {"--net-svg", "svg", Style::Uniform, writeNetPage, countNetPages},
        {"--stl", "stl", Style::Uniform, writeStlFile},
        {"--mtl", "mtl", Style::Uniform, writeMaterials},
        {"--net-pdf", "pdf", Style::Uniform, writeNetDocument},
    };
    return formats;
}
