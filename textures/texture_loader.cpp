#include "textures/texture_loader.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <map>
#include <string>

#include "base/report_log.h"
#include "textures/tga/picture_loading.h"
#include "textures/tga/tga_file.h"

namespace {

constexpr int textureNameCount = 1000;

// A picture checked at start-up waits here, under its id, until it is first bound: a picture
// that is never shown (another scene's, the face textures while Textures is off) is neither
// read nor uploaded.
struct WaitingPicture {
    std::string name;
    TgaPair pair;
};
std::map<int, WaitingPicture> waitingPictures;

void uploadWithFilter(int id, const unsigned char* rgba, int width, int height, GLint magFilter) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(id));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    GLint result = gluBuild2DMipmaps(GL_TEXTURE_2D, 4, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (result != 0) reportLine(("gluBuild2DMipmaps error " + std::to_string(result)).c_str());
}

void keepForFirstBind(int id, const char* name, const TgaPair& pair) { waitingPictures[id] = {name, pair}; }

void uploadPicture(int id, const unsigned char* rgba, int width, int height) {
    uploadWithFilter(id, rgba, width, height, GL_LINEAR);
}

void uploadFont(int id, const unsigned char* rgba, int width, int height) {
    uploadWithFilter(id, rgba, width, height, GL_NEAREST);
}

// A picture whose files changed or went since start-up is left empty, which draws untextured.
void uploadWaiting(int id, const WaitingPicture& picture) {
    unsigned char* rgba = readTGAPixels(picture.pair, picture.name.c_str());
    if (!rgba) {
        reportPieces("Texture file ", picture.name.c_str(), " could not be read again");
        return;
    }
    uploadPicture(id, rgba, picture.pair.width, picture.pair.height);
    std::free(rgba);
}

}  // namespace

int loadTexture(const char* name) { return deferPictureInto(textureRegistry, name, keepForFirstBind); }

int loadFontTexture(const char* name, int*& glyphWidths) {
    return loadFontInto(textureRegistry, name, glyphWidths, uploadFont);
}

void getTextureSize(int id, int& width, int& height) { textureRegistry.size(id, width, height); }

void loadFaceTextures() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    static GLuint names[textureNameCount];
    glGenTextures(textureNameCount, names);
    loadFaceSetInto(textureRegistry, keepForFirstBind);
}

void bindPicture(int id) {
    auto waiting = waitingPictures.find(id);
    if (waiting != waitingPictures.end()) {
        const WaitingPicture picture = waiting->second;
        waitingPictures.erase(waiting);
        uploadWaiting(id, picture);
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(id));
}

bool pictureUploaded(int id) { return waitingPictures.find(id) == waitingPictures.end(); }
