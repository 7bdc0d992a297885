#include "off_writer.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

size_t countSides(const PolyMesh& mesh) {
    std::set<std::pair<int, int>> sides;
    for (const std::vector<int>& face : mesh.faces)
        for (size_t j = 0; j < face.size(); ++j) {
            int a = face[j], b = face[(j + 1) % face.size()];
            sides.emplace(std::min(a, b), std::max(a, b));
        }
    return sides.size();
}

}  // namespace

void writeOff(const PolyMesh& mesh, FILE* out) {
    std::fprintf(out, "OFF\n%zu %zu %zu\n", mesh.points.size(), mesh.faces.size(), countSides(mesh));
    for (const Vector3& p : mesh.points) std::fprintf(out, "%.17g %.17g %.17g\n", p.x, p.y, p.z);
    for (const std::vector<int>& face : mesh.faces) {
        std::fprintf(out, "%zu", face.size());
        for (int corner : face) std::fprintf(out, " %d", corner);
        std::fprintf(out, "\n");
    }
}
