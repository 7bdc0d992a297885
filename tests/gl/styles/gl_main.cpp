// The style tests draw into a small GLUT window; listing the tests needs no display.
#include <GL/glut.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests)) {
        glutInit(&argc, argv);
        glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
        glutInitWindowSize(32, 32);
        glutCreateWindow("gl_styles");
    }
    return RUN_ALL_TESTS();
}
