#include "output_formats.h"

#include "model/obj_writer.h"
#include "model/solid_obj_writer.h"
#include "model/solid_surface.h"
#include "model/stl_writer.h"
#include "model/style_meshes.h"
#include "model/uniform_poly.h"
#include "net_svg_writer.h"
#include "off_writer.h"

namespace {

const char* const infiniteDual = "has dual vertices at infinity (faces through its centre)";

bool writeOffFile(UniformPoly& poly, const Request& request, FILE* out, std::string* why) {
    if (request.variant == Variant::Dual && dualAtInfinity(poly)) {
        *why = infiniteDual;
        return false;
    }
    switch (request.variant) {
        case Variant::Dual:
            writeOff(dualPolygons(poly), out);
            break;
        case Variant::Truncation:
            writeOff(truncationPolygons(poly, request.amount), out);
            break;
        case Variant::Morph:
            writeOff(morphPolygons(poly, request.amount), out);
            break;
        default:
            writeOff(uniformPolygons(poly), out);
    }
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
    if (request.variant == Variant::Dual && dualAtInfinity(poly)) {
        *why = infiniteDual;
        return false;
    }
    MeshSettings settings;
    PolyMesh mesh;
    switch (request.variant) {
        case Variant::Dual:
            mesh = dualTriangles(poly, settings);
            break;
        case Variant::Truncation:
            mesh = truncationTriangles(poly, request.amount, settings);
            break;
        case Variant::Morph:
            mesh = morphTriangles(poly, request.amount, settings);
            break;
        default:
            mesh = uniformTriangles(poly, settings);
    }
    writeObj({mesh}, modelLabel(poly), out);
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

bool writeNetPage(UniformPoly& poly, const Request& request, FILE* out, std::string* why) {
    if (writeNetSvg(poly, poly.polyNumber, request.net, out)) return true;
    char text[160];
    std::snprintf(text, sizeof text, "does not fit an A4 page with --edge-mm %g; at most %.3f mm fits",
                  request.net.edgeMm, largestNetEdgeMm(poly, request.net));
    *why = text;
    return false;
}

}  // namespace

const std::vector<OutputFormat>& outputFormats() {
    static const std::vector<OutputFormat> formats = {
        {"--off", "off", Variant::Solid, writeOffFile},     {"--obj", "obj", Variant::Solid, writeObjFile},
        {"--dual-off", "off", Variant::Dual, writeOffFile}, {"--net-svg", "svg", Variant::Solid, writeNetPage},
        {"--stl", "stl", Variant::Solid, writeStlFile},     {"--mtl", "mtl", Variant::Solid, writeMaterials},
    };
    return formats;
}
