#include "tools/gen_catalogue/centre_face_starts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/gen_catalogue/data_file_writer.h"

namespace {

// What a reader holds: doubles, and double arithmetic.
struct ReadPoint {
    double x = 0, y = 0, z = 0;
};

ReadPoint minus(ReadPoint a, ReadPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
ReadPoint crossed(ReadPoint a, ReadPoint b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

const double kStartThroughCentre = 1e-6;
const double kClear = 1e-9;

// The centre as a reader computes it: the coordinates as read, summed in walk order, over n.
ReadPoint readerCentre(const std::vector<ReadPoint>& read, const std::vector<int>& corners) {
    ReadPoint sum;
    for (int v : corners) {
        sum.x += read[v].x;
        sum.y += read[v].y;
        sum.z += read[v].z;
    }
    const double n = static_cast<double>(corners.size());
    return {sum.x / n, sum.y / n, sum.z / n};
}

// Some axis where the rounding centre and the normal clearly do not disagree: the centre
// component is exactly zero, or both have the same sign and the normal's is not tiny.
bool clearOfClockwise(ReadPoint c, ReadPoint m) {
    const double cs[3] = {c.x, c.y, c.z}, ms[3] = {m.x, m.y, m.z};
    for (int i = 0; i < 3; ++i)
        if (cs[i] == 0.0 || (std::fabs(ms[i]) > kClear && (cs[i] > 0) == (ms[i] > 0))) return true;
    return false;
}

bool startIsClear(const std::vector<ReadPoint>& read, const std::vector<int>& corners) {
    const ReadPoint c = readerCentre(read, corners);
    return clearOfClockwise(c, crossed(minus(read[corners[0]], c), minus(read[corners[1]], c)));
}

}  // namespace

void pairAntipodes(ModelData& model) {
    std::vector<Vec3>& v = model.vertices;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (length(v[i] + v[j]) < kClear) v[j] = -v[i];
}

void settleCentreFaceStarts(ModelData& model) {
    std::vector<ReadPoint> read;
    for (const Vec3& v : model.vertices)
        read.push_back({printedCoordinate(v.x), printedCoordinate(v.y), printedCoordinate(v.z)});
    for (FaceData& face : model.faces) {
        const ReadPoint c = readerCentre(read, face.corners);
        if (std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) >= kStartThroughCentre) continue;
        int turns = 0;
        while (!startIsClear(read, face.corners)) {
            std::rotate(face.corners.begin(), face.corners.begin() + 1, face.corners.end());
            if (++turns == face.n) throw std::runtime_error("every start of a face through the centre looks clockwise");
        }
    }
}
