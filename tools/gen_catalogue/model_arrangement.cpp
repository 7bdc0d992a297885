#include "tools/gen_catalogue/model_data.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

using EdgeKey = std::pair<int, int>;
using EdgeFaces = std::map<EdgeKey, std::vector<int>>;

const Real kTiny = 1e-9;

EdgeKey edgeKey(int a, int b) { return a < b ? EdgeKey{a, b} : EdgeKey{b, a}; }

Vec3 centreOf(const std::vector<Vec3>& points, const std::vector<int>& corners) {
    Vec3 c;
    for (int i : corners) c = c + points[i];
    return (1.0 / corners.size()) * c;
}

// The first clearly non-zero component of v is positive: the fixed rule for faces whose plane
// runs through the centre, where "away from the centre" means nothing.
bool firstComponentPositive(Vec3 v) {
    const Real limit = kTiny * length(v);
    if (std::fabs(v.x) > limit) return v.x > 0;
    if (std::fabs(v.y) > limit) return v.y > 0;
    return v.z > 0;
}

// Types the face from the angle its first side subtends at its centre, walks it so that the
// right-hand normal of its first two corners points away from the centre, and starts it at its
// lowest vertex.
FaceData orientFace(const std::vector<Vec3>& points, const std::vector<int>& walk) {
    const Real pi = std::acos(-1.0L);
    FaceData face;
    face.n = static_cast<int>(walk.size());
    const Vec3 c = centreOf(points, walk);
    const Vec3 u = points[walk[0]] - c, w = points[walk[1]] - c;
    const Vec3 m = cross(u, w);
    const Real angle = std::atan2(length(m), dot(u, w));
    face.d = static_cast<int>(std::lround(angle * face.n / (2 * pi)));
    if (face.d < 1 || 2 * face.d >= face.n || std::fabs(angle - 2 * pi * face.d / face.n) > 1e-6)
        throw std::runtime_error("face is no regular polygon");
    const bool outward = length(c) > kTiny ? dot(m, c) > 0 : firstComponentPositive(m);
    std::vector<int> corners = walk;
    if (!outward) std::reverse(corners.begin() + 1, corners.end());
    std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
    face.corners = corners;
    return face;
}

EdgeFaces collectEdges(const std::vector<FaceData>& faces) {
    EdgeFaces edges;
    for (size_t f = 0; f < faces.size(); ++f) {
        const std::vector<int>& c = faces[f].corners;
        for (size_t j = 0; j < c.size(); ++j)
            edges[edgeKey(c[j], c[(j + 1) % c.size()])].push_back(static_cast<int>(f));
    }
    for (const auto& e : edges)
        if (e.second.size() != 2) throw std::runtime_error("edge without exactly two faces");
    return edges;
}

int otherFace(const EdgeFaces& edges, int a, int b, int face) {
    const std::vector<int>& pair = edges.at(edgeKey(a, b));
    return pair[0] == face ? pair[1] : pair[0];
}

// Breadth first from face 0 across the sides in walk order.
std::vector<FaceData> numberFaces(const std::vector<FaceData>& faces, const EdgeFaces& edges) {
    std::vector<int> order{0};
    std::vector<bool> placed(faces.size(), false);
    placed[0] = true;
    for (size_t i = 0; i < order.size(); ++i) {
        const std::vector<int>& c = faces[order[i]].corners;
        for (size_t j = 0; j < c.size(); ++j) {
            const int next = otherFace(edges, c[j], c[(j + 1) % c.size()], order[i]);
            if (!placed[next]) {
                placed[next] = true;
                order.push_back(next);
            }
        }
    }
    if (order.size() != faces.size()) throw std::runtime_error("faces fall apart");
    std::vector<FaceData> result;
    for (int f : order) result.push_back(faces[f]);
    return result;
}

// The other neighbour of vertex v in face f, given one of its two neighbours there.
int acrossFace(const FaceData& f, int v, int neighbour) {
    const size_t n = f.corners.size();
    const size_t at = std::find(f.corners.begin(), f.corners.end(), v) - f.corners.begin();
    const int prev = f.corners[(at + n - 1) % n], next = f.corners[(at + 1) % n];
    return prev == neighbour ? next : prev;
}

// Turning from the lowest neighbour into face f: counter-clockwise seen from outside?
Real turn(const ModelData& m, int v, int first, int f) {
    const Vec3 p = m.vertices[v];
    const Vec3 q = m.vertices[first] - p, r = m.vertices[acrossFace(m.faces[f], v, first)] - p;
    return dot(cross(q, r), p);
}

// Neighbours and faces round vertex v: start at its lowest neighbour and turn counter-clockwise
// (seen from outside) into the first face; a face through the centre decides by its partner.
void orderRoundVertex(ModelData& m, const EdgeFaces& edges, int v, int lowest) {
    const std::vector<int>& pair = edges.at(edgeKey(v, lowest));
    const Real t0 = turn(m, v, lowest, pair[0]), t1 = turn(m, v, lowest, pair[1]);
    int face;
    if (std::fabs(t0) > kTiny)
        face = t0 > 0 ? pair[0] : pair[1];
    else if (std::fabs(t1) > kTiny)
        face = t1 > 0 ? pair[1] : pair[0];
    else
        throw std::runtime_error("no turning direction at a vertex");
    int neighbour = lowest;
    std::vector<int> neighbours, faces;
    do {
        neighbours.push_back(neighbour);
        faces.push_back(face);
        neighbour = acrossFace(m.faces[face], v, neighbour);
        face = otherFace(edges, v, neighbour, face);
        if (neighbours.size() > 20) throw std::runtime_error("vertex figure does not close");
    } while (neighbour != lowest);
    m.neighbours[v] = neighbours;
    m.vertexFaces[v] = faces;
}

void orderRoundVertices(ModelData& m, const EdgeFaces& edges) {
    const int count = static_cast<int>(m.vertices.size());
    std::vector<int> lowest(count, count);
    std::vector<int> degree(count, 0);
    for (const auto& e : edges) {
        lowest[e.first.first] = std::min(lowest[e.first.first], e.first.second);
        lowest[e.first.second] = std::min(lowest[e.first.second], e.first.first);
        ++degree[e.first.first];
        ++degree[e.first.second];
    }
    m.neighbours.assign(count, {});
    m.vertexFaces.assign(count, {});
    for (int v = 0; v < count; ++v) {
        orderRoundVertex(m, edges, v, lowest[v]);
        if (static_cast<int>(m.neighbours[v].size()) != degree[v])
            throw std::runtime_error("vertex figure is not one cycle");
    }
}

}  // namespace

void arrangeModel(const RawPolyhedron& raw, ModelData& model) {
    model.vertices = raw.points;
    std::vector<FaceData> faces;
    for (const std::vector<int>& walk : raw.faces) faces.push_back(orientFace(raw.points, walk));
    model.faces = numberFaces(faces, collectEdges(faces));
    const EdgeFaces edges = collectEdges(model.faces);
    model.edgeCount = static_cast<int>(edges.size());
    orderRoundVertices(model, edges);
}
