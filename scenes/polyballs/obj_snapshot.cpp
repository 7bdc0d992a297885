// The Save OBJ button ('o'): the faces of every style on screen, at their current sizes and
// amounts, into the working folder under a snapshot's name with ".obj".
#include <cstdio>
#include <ctime>
#include <string>

#include "base/atomic_file.h"
#include "base/report_log.h"
#include "base/screen_message.h"
#include "model/obj_writer.h"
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

}  // namespace

// Snapshots and OBJ files share the frame counter, so no two files of a run share a name.
WriteOutcome PolyBalls::saveShownObj() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string name = captureFileName(local, frameCounter++) + ".obj";
    PolyRenderable* r = renderable();
    std::vector<PolyMesh> meshes = shownMeshes(*r);

    AtomicFile file(name);
    FILE* out = file.open();
    if (out) writeObj(meshes, modelLabel(*r->model), out);
    WriteOutcome outcome{name, out && file.commit() ? "" : file.problem()};
    if (outcome.written()) {
        reportLine(("Saved OBJ file " + name + " : " + objectNames(meshes)).c_str());
    } else {
        reportLine(outcome.problem.c_str());
        std::fprintf(stderr, "zorvane: %s\n", outcome.problem.c_str());
    }
    showOutcome(outcome);
    return outcome;
}
