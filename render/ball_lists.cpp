#include "render/ball_lists.h"

#include <GL/glut.h>

namespace {

// A few sizes are on screen at once (the styles' balls, the painter's ball); a size that
// goes out of use makes room for a new one.
constexpr int keptSizes = 8;

struct BallList {
    double radius = -1;
    GLuint list = 0;
};

struct BallLists {
    BallList kept[keptSizes];
    int next = 0;  // the entry a new size replaces
};

BallLists lists;

// The list of this radius, compiled if it is new; 0 when no list name is left.
GLuint listFor(double radius) {
    for (const BallList& ball : lists.kept)
        if (ball.list != 0 && ball.radius == radius) return ball.list;
    BallList& ball = lists.kept[lists.next];
    lists.next = (lists.next + 1) % keptSizes;
    if (ball.list == 0) ball.list = glGenLists(1);
    if (ball.list == 0) return 0;
    ball.radius = radius;
    glNewList(ball.list, GL_COMPILE);
    glutSolidSphere(radius, 7, 6);
    glEndList();
    return ball.list;
}

}  // namespace

void drawSphere(double radius) {
    const GLuint list = listFor(radius);
    if (list != 0)
        glCallList(list);
    else
        glutSolidSphere(radius, 7, 6);
}
