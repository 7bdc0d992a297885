#include "render/kept_lists.h"

#include "render/materials.h"

GLuint compileKeptList(GLuint list, void (*draw)(void* context), void* context) {
    if (list == 0) list = glGenLists(1);
    if (list == 0) return 0;
    // Every material the drawing sets goes into the list, whatever was set before it.
    forgetMaterials();
    glNewList(list, GL_COMPILE);
    draw(context);
    glEndList();
    forgetMaterials();
    return list;
}

void replayKeptList(GLuint list) {
    glCallList(list);
    forgetMaterials();
}
