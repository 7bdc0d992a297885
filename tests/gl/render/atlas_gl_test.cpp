// A panel picture shown at its own size is drawn from the shared panel texture in one batch:
// pixel for pixel what its own texture draws, for the whole picture and for a band of it, in
// the current colour where the picture is see-through.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../unit/textures/tga_fixtures.h"
#include "base/app_state.h"
#include "textures/picture_atlas.h"
#include "textures/texture_loader.h"
#include "widgets/picture_batch.h"

namespace {

constexpr int pictureWidth = 32, pictureHeight = 16;

// A pattern with alpha 255 - 3 i for pixel i, in a folder of its own.
std::string writeScratchPicture() {
    char folder[] = "/tmp/zv-atlas-XXXXXX";
    if (!mkdtemp(folder)) return "";
    const std::string name = std::string(folder) + "/band";
    Bytes alpha;
    for (int i = 0; i < pictureWidth * pictureHeight; ++i) alpha.push_back(static_cast<unsigned char>(255 - 3 * i));
    writeBytes(name + ".tga", colourTga(pictureWidth, pictureHeight, patternBgr(pictureWidth, pictureHeight)));
    writeBytes(name + "a.tga", alphaTga(pictureWidth, pictureHeight, alpha));
    return name;
}

struct Band {
    float t0, t1;
    int height;  // the band's height on screen, one pixel per texel
};

// The window's pixels after drawing the band of picture id at (4, 4), with overlay scale 1 (from
// the atlas) or another (from the picture's own texture; the scale itself only chooses).
std::vector<unsigned char> drawn(int id, const Band& band, double overlayScale) {
    appState->overlayScale = overlayScale;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(0.2f, 0.6f, 0.9f, 1.0f);
    drawPicture(id, 4, 4, 4 + pictureWidth, 4 + band.height, 0.0f, band.t0, 1.0f, band.t1);
    drawWaitingPictures();
    std::vector<unsigned char> pixels(64 * 64 * 4);
    glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<unsigned char> pixelAt(const std::vector<unsigned char>& pixels, int x, int y) {
    const auto at = pixels.begin() + 4 * (64 * y + x);
    return {at, at + 4};
}

TEST(PanelAtlas, APictureAtItsOwnSizeDrawsTheSamePixelsAsFromItsOwnTexture) {
    loadFaceTextures();  // as the program starts: the texture names reserved, the face pictures first
    const std::string name = writeScratchPicture();
    ASSERT_FALSE(name.empty());
    const int id = loadTexture(name.c_str());
    ASSERT_GT(id, 0);
    AtlasSpot spot;
    ASSERT_TRUE(atlasSpot(id, spot)) << "the picture is not in the atlas";
    glViewport(0, 0, 64, 64);  // one unit a pixel
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 64, 0, 64, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    for (const Band& band : {Band{0.0f, 1.0f, pictureHeight}, Band{0.25f, 0.75f, pictureHeight / 2}}) {
        const std::vector<unsigned char> fromAtlas = drawn(id, band, 1.0);
        const std::vector<unsigned char> fromOwn = drawn(id, band, 0.5);
        EXPECT_EQ(fromAtlas, fromOwn) << "band " << band.t0 << " to " << band.t1;
        EXPECT_NE(pixelAt(fromAtlas, 5, 5), pixelAt(fromAtlas, 6, 5)) << "the pattern did not show";
    }
    std::remove((name + ".tga").c_str());
    std::remove((name + "a.tga").c_str());
    rmdir(name.substr(0, name.rfind('/')).c_str());
}

}  // namespace
