// The Save OBJ button ('o'): the faces of every style on screen, at their current sizes and
// amounts, into the working folder under a snapshot's name with ".obj". 'O' saves the model's
// solid (its surface seen from outside, to print) with its material file.
#include <cstdio>
#include <ctime>
#include <string>

#include "base/atomic_file.h"
#include "base/report_log.h"
#include "base/screen_message.h"
#include "model/obj_writer.h"
#include "model/solid_obj_writer.h"
#include "model/solid_surface.h"
#include "model/style_meshes.h"
#include "render/shown_meshes.h"
#include "scenes/polyballs/poly_balls.h"
#include "textures/frame_capture.h"
#include "textures/tga/capture_name.h"

namespace {

std::string objectNames(const std::vector<PolyMesh>& meshes) {
    std::string names;
    for (const PolyMesh& mesh : meshes) names += (names.empty() ? "" : ", ") + mesh.name;
    return names.empty() ? "no faces shown" : names;
}

std::string snapshotName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return captureFileName(local, frameCounter++);
}

// Writes a file whole through write; false with why set when it cannot.
template <typename Write>
bool writeWhole(const std::string& name, Write write, std::string* why) {
    AtomicFile file(name);
    FILE* out = file.open();
    if (out) write(out);
    if (out && file.commit()) return true;
    *why = file.error();
    return false;
}

void reportSaving(bool saved, const std::string& what, const std::string& name, const std::string& detail) {
    std::string line = (saved ? "Saved " : "Cannot write ") + what + " " + name + " : " + detail;
    reportLine(line.c_str());
    showScreenMessage(saved ? "Saved " + name : "cannot write " + name + ": " + detail);
    if (!saved) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

// Snapshots and OBJ files share the frame counter, so no two files of a run share a name.
void PolyBalls::saveShownObj() {
    std::string name = snapshotName() + ".obj", why;
    PolyRenderable* r = renderable();
    std::vector<PolyMesh> meshes = shownMeshes(*r);
    bool saved = writeWhole(
        name, [&](FILE* out) { writeObj(meshes, modelLabel(*r->model), out); }, &why);
    reportSaving(saved, "OBJ file", name, saved ? objectNames(meshes) : why);
}

// The OBJ names its material file, written beside it first.
void PolyBalls::saveSolidObj() {
    std::string stem = snapshotName(), why;
    const UniformPoly& model = *renderable()->model;
    SolidMesh solid = modelSolid(model);
    bool saved =
        writeWhole(
            stem + ".mtl", [&](FILE* out) { writeSolidMaterials(solid, out); }, &why) &&
        writeWhole(
            stem + ".obj", [&](FILE* out) { writeSolidObj(solid, modelLabel(model), stem + ".mtl", out); }, &why);
    reportSaving(saved, "solid OBJ file", stem + ".obj", saved ? modelLabel(model) : why);
}
