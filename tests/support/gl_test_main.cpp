// The main of the GL test programs: a small GLUT window gives every test a current context (its
// side ZV_GL_WINDOW_SIDE pixels, 64 unless the program says otherwise); listing the tests needs
// no display.
#include <GL/glut.h>
#include <gtest/gtest.h>

#ifndef ZV_GL_WINDOW_SIDE
#define ZV_GL_WINDOW_SIDE 64
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests)) {
        glutInit(&argc, argv);
        glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
        glutInitWindowSize(ZV_GL_WINDOW_SIDE, ZV_GL_WINDOW_SIDE);
        glutCreateWindow(argv[0]);
    }
    return RUN_ALL_TESTS();
}
