#include "model/face_flatness.h"

#include <cmath>
#include <cstdio>

FacePlaneFit fitFacePlane(const std::vector<Vector3>& corners) {
    FacePlaneFit fit{{0, 0, 0}, {0, 0, 0}, 0};
    const size_t n = corners.size();
    if (n == 0) return fit;
    for (const Vector3& p : corners) fit.centroid = fit.centroid + p;
    fit.centroid = (1.0 / static_cast<double>(n)) * fit.centroid;
    for (size_t j = 0; j < n; ++j)
        fit.normal = fit.normal + cross(corners[j] - fit.centroid, corners[(j + 1) % n] - fit.centroid);
    fit.twiceArea = length(fit.normal);
    if (fit.twiceArea > 0) fit.normal = (1 / fit.twiceArea) * fit.normal;
    return fit;
}

namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string sameCorners(const std::vector<Vector3>& corners, const std::vector<int>& vertices, double weld) {
    for (size_t j = 0; j < corners.size(); ++j)
        for (size_t k = j + 1; k < corners.size(); ++k)
            if (distance(corners[j], corners[k]) <= weld)
                return "has vertices " + std::to_string(vertices[j]) + " and " + std::to_string(vertices[k]) +
                       " at one point: " + number(distance(corners[j], corners[k])) + " apart, within " + number(weld) +
                       " (" + number(weldShare) + " of the model's size)";
    return "";
}

}  // namespace

std::string faceFlatnessFault(const std::vector<Vector3>& corners, const std::vector<int>& vertices, double size) {
    std::string same = sameCorners(corners, vertices, weldShare * size);
    if (!same.empty()) return same;
    const FacePlaneFit fit = fitFacePlane(corners);
    if (!(fit.twiceArea > weldShare * size * size)) return "has no plane: its outline encloses no area";
    size_t worst = 0;
    double deviation = 0;
    for (size_t j = 0; j < corners.size(); ++j) {
        const double off = std::fabs(dot(corners[j] - fit.centroid, fit.normal));
        if (off > deviation) worst = j, deviation = off;
    }
    const double planar = planarShare * size;
    if (deviation <= planar) return "";
    return "is not flat: vertex " + std::to_string(vertices[worst]) + " lies " + number(deviation) +
           " off its plane, beyond " + number(planar) + " (" + number(planarShare) + " of the model's size)";
}
