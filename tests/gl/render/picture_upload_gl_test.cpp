// Pictures reach OpenGL on their first bind: loading checks the files and hands out the id, and
// the first bindPicture reads and uploads exactly the picture on disk.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "../../unit/textures/tga_fixtures.h"
#include "tests/unit/shell/report_fixture.h"
#include "textures/texture_loader.h"

namespace {

GLint levelWidth(int id) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(id));
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

GLint boundTexture() {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    return bound;
}

// A width x height pair in a folder of its own; alpha 255 - i for pixel i.
struct ScratchPicture {
    std::string folder, name;
    ScratchPicture(int width, int height) {
        char path[] = "/tmp/zv-picture-XXXXXX";
        if (!mkdtemp(path)) return;
        folder = path;
        name = folder + "/pattern";
        Bytes alpha;
        for (int i = 0; i < width * height; ++i) alpha.push_back(static_cast<unsigned char>(255 - i));
        writeBytes(name + ".tga", colourTga(width, height, patternBgr(width, height)));
        writeBytes(name + "a.tga", alphaTga(width, height, alpha));
    }
    void remove() const {
        std::remove((name + ".tga").c_str());
        std::remove((name + "a.tga").c_str());
    }
    ~ScratchPicture() {
        remove();
        rmdir(folder.c_str());
    }
};

TEST(PictureUpload, APictureIsReadAndUploadedOnItsFirstBindAndNotBefore) {
    const int width = 8, height = 4;
    ScratchPicture picture(width, height);
    ASSERT_FALSE(picture.name.empty());
    const int id = loadTexture(picture.name.c_str());
    ASSERT_GT(id, 0);
    EXPECT_FALSE(pictureUploaded(id));
    EXPECT_EQ(levelWidth(id), 0) << "nothing is sent before the first bind";

    bindPicture(id);
    EXPECT_TRUE(pictureUploaded(id));
    EXPECT_EQ(boundTexture(), id);
    EXPECT_EQ(levelWidth(id), width);

    Bytes texels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    const Bytes bgr = patternBgr(width, height);
    for (int i = 0; i < width * height; ++i) {
        const unsigned char want[4] = {bgr[3 * i + 2], bgr[3 * i + 1], bgr[3 * i], static_cast<unsigned char>(255 - i)};
        for (int c = 0; c < 4; ++c) ASSERT_EQ(texels[4 * i + c], want[c]) << "pixel " << i << " channel " << c;
    }
    // A panel picture is drawn at its own size: no smaller copies, no filtering between them.
    GLint minFilter = 0, halfWidth = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, GL_LINEAR);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &halfWidth);
    EXPECT_EQ(halfWidth, 0);

    picture.remove();
    bindPicture(id);  // a second bind only binds: the files are not needed again
    EXPECT_EQ(levelWidth(id), width);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(PictureUpload, APictureGoneBeforeItsFirstBindIsReportedAndLeftEmpty) {
    ScratchReport report("picture_upload");
    ScratchPicture picture(4, 4);
    const int id = loadTexture(picture.name.c_str());
    ASSERT_GT(id, 0);
    picture.remove();
    bindPicture(id);
    EXPECT_EQ(boundTexture(), id);
    EXPECT_EQ(levelWidth(id), 0);
    EXPECT_NE(report.text().find("Texture file " + picture.name + " could not be read again"), std::string::npos)
        << report.text();
}

// A panel picture whose sides are not powers of two goes through GLU, which scales it, as
// OpenGL 1.1 takes only powers of two.
TEST(PictureUpload, APictureOfAnotherSizeIsScaledToPowersOfTwo) {
    ScratchPicture picture(6, 3);
    const int id = loadTexture(picture.name.c_str());
    ASSERT_GT(id, 0);
    bindPicture(id);
    GLint height = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    const GLint width = levelWidth(id);
    EXPECT_TRUE(width > 0 && (width & (width - 1)) == 0) << width;
    EXPECT_TRUE(height > 0 && (height & (height - 1)) == 0) << height;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(PictureUpload, BindingAnIdWithoutAPictureOnlyBindsIt) {
    const int id = 999;
    EXPECT_TRUE(pictureUploaded(id));
    bindPicture(id);
    EXPECT_EQ(boundTexture(), id);
    EXPECT_EQ(levelWidth(id), 0);
}

}  // namespace
