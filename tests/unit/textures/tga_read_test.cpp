#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/unit/shell/report_fixture.h"
#include "textures/tga/tga_file.h"
#include "tga_fixtures.h"

namespace {

struct ReadResult {
    bool ok = false;
    int width = -1, height = -1;
    Bytes rgba;
    std::string report;
};

// readTGA on name with a report of its own.
ReadResult readPair(const std::string& name) {
    ScratchReport report(name);
    ReadResult result;
    unsigned char* data = nullptr;
    result.ok = readTGA(data, result.width, result.height, name.c_str());
    if (result.ok) {
        result.rgba.assign(data, data + 4 * result.width * result.height);
        std::free(data);
    }
    result.report = report.text();
    return result;
}

TEST(ReadTGA, ColourWithMatchingAlphaGivesRgbaInStoredOrder) {
    writeBytes("pair.tga", colourTga(3, 2, patternBgr(3, 2)));
    writeBytes("paira.tga", alphaTga(3, 2, {10, 20, 30, 40, 50, 60}));
    ReadResult r = readPair("pair");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.width, 3);
    EXPECT_EQ(r.height, 2);
    ASSERT_EQ(r.rgba.size(), 24u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r.rgba[4 * i + 0], 3 * i) << i;  // red was stored third
        EXPECT_EQ(r.rgba[4 * i + 1], 2 * i) << i;
        EXPECT_EQ(r.rgba[4 * i + 2], i) << i;
        EXPECT_EQ(r.rgba[4 * i + 3], 10 * (i + 1)) << i;
    }
    EXPECT_EQ(r.report, "Color Texture : pair.tga  3x2\nAlpha Texture : paira.tga 3x2\n");
}

TEST(ReadTGA, WithoutUsableAlphaEveryPixelIsOpaque) {
    struct Case {
        const char* name;
        Bytes alphaFile;  // empty: no alpha file at all
        const char* report;
    };
    const Case cases[] = {
        {"noalpha", {}, "Color Texture : noalpha.tga  2x2\n"},
        {"otheralpha", alphaTga(2, 1, {0, 0}),
         "Color Texture : otheralpha.tga  2x2\nAlpha Texture : otheralphaa.tga 2x1\n"},
        {"shortalpha", alphaTga(2, 2, {0, 0, 0}),
         "Color Texture : shortalpha.tga  2x2\n"
         "Short alpha texture file shortalphaa.tga : 2x2 needs 4 bytes of pixels, 3 there\n"},
        {"stubalpha", Bytes(10, 0),
         "Color Texture : stubalpha.tga  2x2\n"
         "Short alpha texture file stubalphaa.tga : no whole header\n"},
    };
    for (const Case& c : cases) {
        writeBytes(std::string(c.name) + ".tga", colourTga(2, 2, patternBgr(2, 2)));
        if (!c.alphaFile.empty()) writeBytes(std::string(c.name) + "a.tga", c.alphaFile);
        ReadResult r = readPair(c.name);
        ASSERT_TRUE(r.ok) << c.name;
        ASSERT_EQ(r.rgba.size(), 16u) << c.name;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.rgba[4 * i + 3], 255) << c.name << " pixel " << i;
        EXPECT_EQ(r.report, c.report);
    }
}

TEST(ReadTGA, MissingAndMalformedColourFilesAreRefusedWithOneLineSayingWhich) {
    struct Case {
        const char* name;
        Bytes file;  // empty: no file
        std::string fault;
    };
    Bytes shortPixels = colourTga(4, 4, patternBgr(4, 4));
    shortPixels.pop_back();
    const Case cases[] = {
        {"absent", {}, "Missing color texture file absent.tga"},
        {"empty", Bytes{0}, "Short color texture file empty.tga : no whole header"},
        {"shortheader", Bytes(17, 0), "Short color texture file shortheader.tga : no whole header"},
        {"zerowidth", colourTga(0, 4, patternBgr(4, 4)), "Empty color texture file zerowidth.tga : 0x4"},
        {"zeroheight", colourTga(4, 0, patternBgr(4, 4)), "Empty color texture file zeroheight.tga : 4x0"},
        {"shortpixels", shortPixels,
         "Short color texture file shortpixels.tga : 4x4 needs 48 bytes of pixels, 47 there"},
        {"giant", colourTga(65535, 65535, patternBgr(4, 4)), "Too large color texture file giant.tga : 65535x65535"},
    };
    for (const Case& c : cases) {
        if (!c.file.empty()) writeBytes(std::string(c.name) + ".tga", c.file);
        writeBytes(std::string(c.name) + "a.tga", alphaTga(4, 4, Bytes(16, 1)));
        ReadResult r = readPair(c.name);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.width, 0) << c.name;
        EXPECT_EQ(r.height, 0) << c.name;
        EXPECT_EQ(r.report, c.fault + "\n");
    }
}

TEST(ReadTGA, ExtraBytesAfterThePixelsAreIgnored) {
    Bytes file = colourTga(1, 1, {1, 2, 3});
    file.insert(file.end(), 521, 0x20);
    writeBytes("trailing.tga", file);
    ReadResult r = readPair("trailing");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.rgba, (Bytes{3, 2, 1, 255}));
}

}  // namespace

namespace {

// The two halves: inspection writes the report lines, the later pixel read writes none and
// reads what is on disk then; a colour file that changed is refused, a lost alpha file leaves
// the pixels opaque. 5000 pixels: more than one alpha chunk.
TEST(ReadTGA, PixelsReadAfterInspectionFollowTheFilesThen) {
    ScratchReport report("halves");
    const int width = 100, height = 50, pixels = width * height;
    Bytes alpha;
    for (int i = 0; i < pixels; ++i) alpha.push_back(static_cast<unsigned char>(i * 7));
    writeBytes("halves.tga", colourTga(width, height, patternBgr(width, height)));
    writeBytes("halvesa.tga", alphaTga(width, height, alpha));
    TgaPair pair;
    ASSERT_TRUE(inspectTGA(pair, "halves"));
    EXPECT_EQ(pair.width, width);
    EXPECT_EQ(pair.height, height);
    EXPECT_TRUE(pair.alpha);
    const std::string lines = report.text();
    EXPECT_EQ(lines, "Color Texture : halves.tga  100x50\nAlpha Texture : halvesa.tga 100x50\n");

    unsigned char* rgba = readTGAPixels(pair, "halves");
    ASSERT_NE(rgba, nullptr);
    for (int i = 0; i < pixels; ++i) {
        const unsigned char want[4] = {static_cast<unsigned char>(3 * i), static_cast<unsigned char>(2 * i),
                                       static_cast<unsigned char>(i), static_cast<unsigned char>(i * 7)};
        for (int c = 0; c < 4; ++c) ASSERT_EQ(rgba[4 * i + c], want[c]) << "pixel " << i << " channel " << c;
    }
    std::free(rgba);

    std::remove("halvesa.tga");
    rgba = readTGAPixels(pair, "halves");
    ASSERT_NE(rgba, nullptr);
    for (int i = 0; i < pixels; ++i) ASSERT_EQ(rgba[4 * i + 3], 255) << i;
    std::free(rgba);

    writeBytes("halves.tga", colourTga(2, 2, patternBgr(2, 2)));
    EXPECT_EQ(readTGAPixels(pair, "halves"), nullptr);
    std::remove("halves.tga");
    EXPECT_EQ(readTGAPixels(pair, "halves"), nullptr);
    EXPECT_EQ(report.text(), lines) << "the pixel reads write no report lines";
}

}  // namespace
