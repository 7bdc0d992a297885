// The Save OBJ button ('o'): the faces of every style on screen, at their current sizes and
// amounts, into the output folder under a snapshot's name with ".obj". 'O' saves the model's
// solid (its surface seen from outside, to print) with its material file. Either says what it
// wrote, or why it could not, in the report and on screen, and the program runs on.
#include <cstdio>
#include <string>

#include "base/atomic_file.h"
#include "base/report_log.h"
#include "base/screen_message.h"
#include "model/obj_writer.h"
#include "model/solid/solid_obj_writer.h"
#include "model/solid/solid_surface.h"
#include "model/solid/stage_checks.h"
#include "model/style_meshes.h"
#include "render/shown_meshes.h"
#include "scenes/polyballs/poly_balls.h"
#include "textures/frame_capture.h"

namespace {

std::string objectNames(const std::vector<PolyMesh>& meshes) {
    std::string names;
    for (const PolyMesh& mesh : meshes) names += (names.empty() ? "" : ", ") + mesh.name;
    return names.empty() ? "no faces shown" : names;
}

// The material file as the OBJ names it: beside it, so by its own name alone.
std::string besideName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Writes a file whole through write, or says why it could not.
template <typename Write>
WriteOutcome writeWhole(const std::string& name, Write write) {
    AtomicFile file(name);
    FILE* out = file.open();
    if (out) write(out);
    return {name, out && file.commit() ? "" : file.problem()};
}

WriteOutcome reportSaving(const WriteOutcome& outcome, const std::string& what, const std::string& detail) {
    if (outcome.written()) {
        reportLine(("Saved " + what + " " + outcome.path + " : " + detail).c_str());
    } else {
        reportLine(outcome.problem.c_str());
        std::fprintf(stderr, "zorvane: %s\n", outcome.problem.c_str());
    }
    showOutcome(outcome);
    return outcome;
}

}  // namespace

WriteOutcome PolyBalls::saveShownObj() {
    const std::string name = nextCaptureName() + ".obj";  // snapshots' names and counter
    PolyRenderable* r = renderable();
    const std::vector<PolyMesh> meshes = shownMeshes(*r);
    const WriteOutcome outcome = writeWhole(name, [&](FILE* out) { writeObj(meshes, modelLabel(*r->model), out); });
    return reportSaving(outcome, "OBJ file", objectNames(meshes));
}

// The OBJ names its material file, beside it; the two are written as a set, both or neither. A
// solid that cannot be built right is said and nothing is written.
WriteOutcome PolyBalls::saveSolidObj() {
    const std::string stem = nextCaptureName();
    const UniformPoly& model = *renderable()->model;
    SolidMesh solid;
    try {
        solid = modelSolid(model);
    } catch (const BuildFailure& failure) {
        return reportSaving({stem + ".obj", "cannot save the solid of " + modelLabel(model) + ": " + failure.what()},
                            "solid OBJ file", modelLabel(model));
    }
    AtomicFileSet files;
    FILE* materials = files.open(stem + ".mtl");
    if (materials) writeSolidMaterials(solid, materials);
    FILE* obj = materials ? files.open(stem + ".obj") : nullptr;
    if (obj) writeSolidObj(solid, modelLabel(model), besideName(stem + ".mtl"), obj);
    const WriteOutcome outcome = {stem + ".obj", files.commit() ? "" : files.problem()};
    return reportSaving(outcome, "solid OBJ file", modelLabel(model));
}
