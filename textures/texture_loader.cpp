#include "textures/texture_loader.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

#include "base/report_log.h"
#include "textures/tga/picture_loading.h"

namespace {

constexpr int textureNameCount = 1000;

void uploadWithFilter(int id, const unsigned char* rgba, int width, int height, GLint magFilter) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(id));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    GLint result = gluBuild2DMipmaps(GL_TEXTURE_2D, 4, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (result != 0) reportLine(("gluBuild2DMipmaps error " + std::to_string(result)).c_str());
}

void uploadPicture(int id, const unsigned char* rgba, int width, int height) {
    uploadWithFilter(id, rgba, width, height, GL_LINEAR);
}

void uploadFont(int id, const unsigned char* rgba, int width, int height) {
    uploadWithFilter(id, rgba, width, height, GL_NEAREST);
}

}  // namespace

int loadTexture(const char* name) { return loadPictureInto(textureRegistry, name, uploadPicture); }

int loadFontTexture(const char* name, int*& glyphWidths) {
    return loadFontInto(textureRegistry, name, glyphWidths, uploadFont);
}

void getTextureSize(int id, int& width, int& height) { textureRegistry.size(id, width, height); }

void loadFaceTextures() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    static GLuint names[textureNameCount];
    glGenTextures(textureNameCount, names);
    loadFaceSetInto(textureRegistry, uploadPicture);
}
