#include "model/obj_writer.h"

void writeObj(const std::vector<PolyMesh>& meshes, const std::string& comment, FILE* out) {
    std::fprintf(out, "# %s\n", comment.c_str());
    size_t pointBase = 1, normalBase = 1;
    for (const PolyMesh& mesh : meshes) {
        std::fprintf(out, "o %s\n", mesh.name.c_str());
        for (const Vector3& p : mesh.points) std::fprintf(out, "v %.17g %.17g %.17g\n", p.x, p.y, p.z);
        for (const Vector3& n : mesh.normals) std::fprintf(out, "vn %.17g %.17g %.17g\n", n.x, n.y, n.z);
        for (size_t f = 0; f < mesh.faces.size(); ++f) {
            std::fprintf(out, "f");
            for (int corner : mesh.faces[f]) std::fprintf(out, " %zu//%zu", pointBase + corner, normalBase + f);
            std::fprintf(out, "\n");
        }
        pointBase += mesh.points.size();
        normalBase += mesh.normals.size();
    }
}
