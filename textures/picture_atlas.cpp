#include "textures/picture_atlas.h"

#include <GL/gl.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/report_log.h"
#include "textures/tga/atlas_packing.h"

namespace {

constexpr int atlasWidth = 1024;

struct AtlasPicture {
    std::string name;
    TgaPair pair;
    int x = 0, y = 0;  // lower-left texel in the atlas
    bool placed = false, sent = false, failed = false;
};

struct Atlas {
    std::map<int, AtlasPicture> pictures;
    bool laidOut = false;
    GLuint texture = 0;
    int height = 0;
};

Atlas atlas;

int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// Places the pictures; returns the height used.
int packPictures(std::map<int, AtlasPicture>& pictures) {
    std::vector<AtlasBox> boxes;
    for (const auto& entry : pictures) boxes.push_back({entry.second.pair.width, entry.second.pair.height});
    const int used = packAtlas(boxes, atlasWidth);
    auto box = boxes.begin();
    for (auto& entry : pictures) {
        entry.second.x = box->x;
        entry.second.y = box->y;
        entry.second.placed = box->placed;
        ++box;
    }
    return used;
}

void layOut() {
    atlas.laidOut = true;
    atlas.height = powerOfTwoAtLeast(packPictures(atlas.pictures));
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (atlas.height > largest) {
        for (auto& entry : atlas.pictures) entry.second.placed = false;
        return;
    }
    atlas.texture = atlasTextureName;
    glBindTexture(GL_TEXTURE_2D, atlas.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlasWidth, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

bool send(AtlasPicture& picture) {
    unsigned char* rgba = readTGAPixels(picture.pair, picture.name.c_str());
    if (!rgba) {
        reportPieces("Texture file ", picture.name.c_str(), " could not be read again");
        picture.failed = true;
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, atlas.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, picture.x, picture.y, picture.pair.width, picture.pair.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, rgba);
    std::free(rgba);
    picture.sent = true;
    return true;
}

}  // namespace

void keepForAtlas(int id, const char* name, const TgaPair& pair) {
    if (!atlas.laidOut) atlas.pictures[id] = {name, pair};
}

bool atlasSpot(int id, AtlasSpot& spot) {
    if (!atlas.laidOut) layOut();
    auto found = atlas.pictures.find(id);
    if (found == atlas.pictures.end()) return false;
    AtlasPicture& picture = found->second;
    if (!picture.placed || picture.failed) return false;
    if (!picture.sent && !send(picture)) return false;
    spot.s0 = static_cast<float>(picture.x) / atlasWidth;
    spot.t0 = static_cast<float>(picture.y) / static_cast<float>(atlas.height);
    spot.sSpan = static_cast<float>(picture.pair.width) / atlasWidth;
    spot.tSpan = static_cast<float>(picture.pair.height) / static_cast<float>(atlas.height);
    return true;
}

void bindAtlas() { glBindTexture(GL_TEXTURE_2D, atlas.texture); }
