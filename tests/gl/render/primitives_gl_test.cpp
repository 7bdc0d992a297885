// What the drawing primitives emit: stick geometry and colours, materials, face textures.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "feedback.h"
#include "render/face_textures.h"
#include "render/materials.h"
#include "render/sticks.h"

namespace {

class Primitives : public ::testing::Test {
protected:
    void SetUp() override { resetDrawingState(); }
};

void expectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_LT(distance(a, b), 1e-4) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                    << b.y << ", " << b.z << ")";
}

// Quads reach feedback as two triangles (v0, v1, v3) and (v1, v2, v3); quad k back in order.
std::vector<FeedbackVertex> quad(const std::vector<FeedbackPolygon>& polys, size_t k) {
    const FeedbackPolygon& a = polys.at(2 * k);
    const FeedbackPolygon& b = polys.at(2 * k + 1);
    return {a.v.at(0), a.v.at(1), b.v.at(1), a.v.at(2)};
}

TEST_F(Primitives, StickIsASquarePrismWithoutCapsAlongItsNormals) {
    beginFeedback();
    drawStick({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 0.1);
    std::vector<FeedbackPolygon> polys = endFeedback();
    ASSERT_EQ(polys.size(), 8u);  // four sides, no end caps
    const double w = 0.1;
    const Vector3 expected[4][4] = {
        {{0, w, w}, {0, -w, w}, {1, -w, w}, {1, w, w}},
        {{1, -w, -w}, {1, w, -w}, {0, w, -w}, {0, -w, -w}},
        {{0, w, w}, {0, w, -w}, {1, w, -w}, {1, w, w}},
        {{1, -w, -w}, {1, -w, w}, {0, -w, w}, {0, -w, -w}},
    };
    for (size_t k = 0; k < 4; ++k) {
        std::vector<FeedbackVertex> q = quad(polys, k);
        for (int c = 0; c < 4; ++c) expectNear(q[c].p, expected[k][c], "quad " + std::to_string(k + 1));
    }
    // Size scales both the ends and the width.
    beginFeedback();
    drawStick({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, 0.1);
    polys = endFeedback();
    expectNear(quad(polys, 0)[2].p, {2, -0.2, 0.2}, "scaled");
}

TEST_F(Primitives, RadialStickTakesThePlaneThroughTheCentre) {
    beginFeedback();
    drawStickRadial({1, 0, 0}, {0, 1, 0}, 1, 0.1);
    std::vector<FeedbackPolygon> polys = endFeedback();
    ASSERT_EQ(polys.size(), 8u);
    // n = (0, 0, 1), e = (-1, 1, 0) / √2, m = e × n = (1, 1, 0) / √2.
    double b = 0.1 / std::sqrt(2.0);
    expectNear(quad(polys, 0)[0].p, {1 - b, -b, 0.1}, "first corner");
}

TEST_F(Primitives, ColouredStickIsGreenAtTheFirstEndAndBlueAtTheSecond) {
    const Vector3 p0{1, 0, 0}, p1{0, 1, 0}, n{0, 0, 1};
    beginFeedback();
    drawStickColoured(p0, p1, n, 1, 0.1);
    std::vector<FeedbackPolygon> polys = endFeedback();
    ASSERT_EQ(polys.size(), 8u);
    int litEnds = 0;
    for (size_t k = 0; k < 4; ++k)
        for (const FeedbackVertex& v : quad(polys, k)) {
            bool first = distance(v.p, p0) < 0.2;
            ASSERT_TRUE(first || distance(v.p, p1) < 0.2);
            EXPECT_TRUE(first ? litAs(v.rgba, 0, 1, 0) : litAs(v.rgba, 0, 0, 1)) << "quad " << k + 1;
            litEnds += v.rgba[1] + v.rgba[2] > 0.5f;
        }
    EXPECT_EQ(litEnds, 8);  // the two sides facing the light along n
    // The radial form gives the same colours.
    beginFeedback();
    drawStickRadialColoured(p0, p1, 1, 0.1);
    polys = endFeedback();
    std::vector<FeedbackVertex> q = quad(polys, 0);
    EXPECT_GT(q[0].rgba[1], 0.9f);
    EXPECT_GT(q[2].rgba[2], 0.9f);
}

TEST_F(Primitives, ColourModesSetTheDiffuseMaterial) {
    RGBA types[15] = {}, faces[300] = {};
    types[4][0] = 0.25f, types[4][1] = 0.5f, types[4][2] = 0.75f, types[4][3] = 0.5f;
    faces[7][0] = 0.1f, faces[7][1] = 0.2f, faces[7][2] = 0.3f, faces[7][3] = 1;
    struct Case {
        int mode;
        float r, g, b, a;
    };
    const Case cases[] = {{0, 0.25f, 0.5f, 0.75f, 0.5f},
                          {1, 0.1f, 0.2f, 0.3f, 1},
                          {2, 0, 0, 0, 1},
                          {3, 1, 1, 1, 1},
                          {4, 1, 1, 1, 1},
                          {-1, 1, 1, 1, 1}};
    for (const Case& c : cases) {
        applyColourMode(c.mode, types, faces, 4, 7);
        GLfloat front[4], back[4];
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, front);
        glGetMaterialfv(GL_BACK, GL_DIFFUSE, back);
        const float want[4] = {c.r, c.g, c.b, c.a};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(front[i], want[i]) << "mode " << c.mode;
            EXPECT_FLOAT_EQ(back[i], want[i]) << "mode " << c.mode;
        }
    }
    materialSpecular(0.25f);
    GLfloat specular[4];
    glGetMaterialfv(GL_BACK, GL_SPECULAR, specular);
    for (float s : specular) EXPECT_FLOAT_EQ(s, 0.25f);
}

TEST_F(Primitives, FaceTexturesAreBoundByShapeIndex) {
    const int cases[][2] = {{0, 1}, {14, 15}, {15, 1}, {16, 2}};
    for (const auto& c : cases) {
        bindFaceTexture(c[0]);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(bound, c[1]) << "shape " << c[0];
    }
    beginTexturedFaces();
    GLint env = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    EXPECT_EQ(env, GL_DECAL);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    endTexturedFaces();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

void currentTexCoord(float* s, float* t) {
    GLfloat tc[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, tc);
    *s = tc[0];
    *t = tc[1];
}

TEST_F(Primitives, TextureProjectionGivesPlaneCoordinates) {
    float s, t;
    projectTexCoord({0, 0, 1}, {0.3, 0.4, 0});
    currentTexCoord(&s, &t);
    EXPECT_FLOAT_EQ(s, 0.4f);
    EXPECT_FLOAT_EQ(t, -0.3f);
    projectTexCoord({1, 0, 0}, 5, 0.25, -0.5);  // along +x: (y, z)
    currentTexCoord(&s, &t);
    EXPECT_FLOAT_EQ(s, 0.25f);
    EXPECT_FLOAT_EQ(t, -0.5f);

    // Points of one plane keep their distances in texture space, and moving a point across
    // the plane changes nothing.
    Vector3 d{0.3, -0.5, 0.8};
    normalise_vec(&d);
    Vector3 u{0.5, 0.3, 0}, w;
    normalise_vec(&u);
    cross_vec(&d, &u, &w);
    const double pts[][2] = {{0, 0}, {1, 0}, {0.3, 0.7}, {-2, 0.5}};
    float st[4][2];
    for (int i = 0; i < 4; ++i) {
        Vector3 v{pts[i][0] * u.x + pts[i][1] * w.x + 0.7 * d.x, pts[i][0] * u.y + pts[i][1] * w.y + 0.7 * d.y,
                  pts[i][0] * u.z + pts[i][1] * w.z + 0.7 * d.z};
        projectTexCoord(d, v);
        currentTexCoord(&st[i][0], &st[i][1]);
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            double plane = std::hypot(pts[i][0] - pts[j][0], pts[i][1] - pts[j][1]);
            double tex = std::hypot(st[i][0] - st[j][0], st[i][1] - st[j][1]);
            EXPECT_NEAR(tex, plane, 1e-5) << i << " " << j;
        }
}

}  // namespace
