#include "tools/gen_catalogue/centre_face_starts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/gen_catalogue/data_file_writer.h"

namespace {

const double kThroughCentre = 1e-6;
const double kClear = 1e-9;

// The centre as a reader computes it: the coordinates as read, summed in walk order, over n.
Vec3 readerCentre(const std::vector<Vec3>& read, const std::vector<int>& corners) {
    Vec3 sum;
    for (int v : corners) sum = sum + read[v];
    const double n = static_cast<double>(corners.size());
    return {sum.x / n, sum.y / n, sum.z / n};
}

// Some axis where the rounding centre and the normal clearly do not disagree: the centre
// component is exactly zero, or both have the same sign and the normal's is not tiny.
bool clearOfClockwise(Vec3 c, Vec3 m) {
    const double cs[3] = {c.x, c.y, c.z}, ms[3] = {m.x, m.y, m.z};
    for (int i = 0; i < 3; ++i)
        if (cs[i] == 0.0 || (std::fabs(ms[i]) > kClear && (cs[i] > 0) == (ms[i] > 0))) return true;
    return false;
}

bool startIsClear(const std::vector<Vec3>& read, const std::vector<int>& corners) {
    const Vec3 c = readerCentre(read, corners);
    return clearOfClockwise(c, cross(read[corners[0]] - c, read[corners[1]] - c));
}

}  // namespace

void pairAntipodes(ModelData& model) {
    std::vector<Vec3>& v = model.vertices;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (length(v[i] + v[j]) < kClear) v[j] = -v[i];
}

void settleCentreFaceStarts(ModelData& model) {
    std::vector<Vec3> read;
    for (const Vec3& v : model.vertices)
        read.push_back({printedCoordinate(v.x), printedCoordinate(v.y), printedCoordinate(v.z)});
    for (FaceData& face : model.faces) {
        if (length(readerCentre(read, face.corners)) >= kThroughCentre) continue;
        int turns = 0;
        while (!startIsClear(read, face.corners)) {
            std::rotate(face.corners.begin(), face.corners.begin() + 1, face.corners.end());
            if (++turns == face.n) throw std::runtime_error("every start of a face through the centre looks clockwise");
        }
    }
}
