// Every file of the malformed corpus (fixtures/poly: data files made from real models,
// fixtures/tga: pictures) is read in a child process, which must end cleanly with exit code 0
// and leave exactly the expected lines in its report. Every fatal reason names the data file,
// whether the reader or a derivation found the fault.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/report_log.h"
#include "model/star_orders.h"
#include "model/uniform_poly.h"
#include "tests/support/fatal_report.h"
#include "textures/tga/picture_loading.h"

namespace {

// Copies a corpus file into the scratch folder; false when it does not exist.
bool copyFixture(const std::string& from, const std::string& to) {
    std::ifstream in(std::string(ZV_FIXTURE_DIR) + "/" + from, std::ios::binary);
    if (!in) return false;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    return true;
}

std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    DIR* dir = opendir((std::string(ZV_FIXTURE_DIR) + "/" + folder).c_str());
    if (!dir) return names;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') names.insert(entry->d_name);
    }
    closedir(dir);
    return names;
}

struct DataCase {
    const char* file;          // in fixtures/poly
    const char* message;       // the reason after "<file> : "
    const char* as = nullptr;  // the name it is read under, when not its own
};

const DataCase dataCases[] = {
    // Cut short in every section.
    {"cut_in_name.txt", "file ends early, expected the name"},
    {"cut_before_label.txt", "file ends early, expected the label before the counts"},
    {"cut_in_counts.txt", "file ends early, expected the edge count"},
    {"cut_before_degree.txt", "file ends early, expected the vertex degree"},
    {"cut_before_symbol.txt", "file ends early, expected the symbol code"},
    {"cut_in_symbol.txt", "file ends early, expected the symbol's n 1"},
    {"cut_before_vertex_tag.txt", "file ends early, expected the vertex configuration tag"},
    {"cut_in_vertex_config.txt", "file ends early, expected the vertex configuration's d 1"},
    {"cut_before_vertices.txt", "file ends early, expected the label before the vertices"},
    {"cut_in_vertices.txt", "file ends early, expected a coordinate of vertex 2"},
    {"cut_before_neighbours.txt", "file ends early, expected the label before the neighbours"},
    {"cut_in_neighbours.txt", "file ends early, expected a neighbour of vertex 4"},
    {"cut_in_face_type.txt", "file ends early, expected the d of face 1"},
    {"cut_in_face_vertices.txt", "file ends early, expected a vertex of face 1"},
    {"cut_before_vertex_faces.txt", "file ends early, expected the label before the vertex faces"},
    {"cut_last_token.txt", "file ends early, expected a face of vertex 7"},
    // Not numbers where numbers belong.
    {"word_model_number.txt", "not an integer: the model number"},
    {"word_face_count.txt", "not an integer: the face count"},
    {"nul_in_count.txt", "not an integer: the vertex count"},
    {"real_degree.txt", "not an integer: the vertex degree"},
    {"word_symbol_code.txt", "not an integer: the symbol code"},
    {"fraction_symbol_d.txt", "not an integer: the symbol's d 0"},
    {"word_vertex_tag.txt", "not an integer: the vertex configuration tag"},
    {"hex_config_n.txt", "not an integer: the vertex configuration's n 0"},
    {"comma_coordinate.txt", "not a number: a coordinate of vertex 0"},
    {"inf_coordinate.txt", "not a number: a coordinate of vertex 1"},
    {"word_neighbour.txt", "not an integer: a neighbour of vertex 1"},
    {"word_face_n.txt", "not an integer: the n of face 0"},
    {"real_face_vertex.txt", "not an integer: a vertex of face 3"},
    {"word_vertex_face.txt", "not an integer: a face of vertex 7"},
    // Negative, zero and huge counts, and counts that disagree with the lists.
    {"zero_vertices.txt", "vertex count 0 out of range (1 to 3000)"},
    {"negative_edges.txt", "edge count -12 out of range (1 to 15000)"},
    {"negative_degree.txt", "vertex degree -3 out of range (3 to 10)"},
    {"degree_two.txt", "vertex degree 2 out of range (3 to 10)"},
    {"huge_edges.txt", "edge count 1000000000 out of range (1 to 15000)"},
    {"beyond_int_vertices.txt", "number out of range: the vertex count"},
    {"beyond_int_negative_faces.txt", "number out of range: the face count"},
    {"more_vertices_than_listed.txt", "not a number: a coordinate of vertex 8"},
    {"fewer_vertices_than_listed.txt", "number too long: a neighbour of vertex 0"},  // a coordinate
    {"degree_ten.txt", "not an integer: the vertex configuration's n 3"},
    {"negative_symbol_n.txt", "Rational construction error"},
    {"negative_face_n.txt", "Rational construction error"},
    // {4/2} passes the type check; the star fan of a doubly wound square has no crossing.
    {"face_type_four_two.txt", "Near parallel lines - intersect_new_vert"},
    // Indices out of range.
    {"neighbour_equals_count.txt", "neighbour 8 of vertex 0 out of range"},
    {"face_vertex_negative.txt", "vertex -1 of face 0 out of range"},
    {"vertex_face_equals_count.txt", "face 6 of vertex 0 out of range"},
    {"vertex_face_negative.txt", "face -1 of vertex 0 out of range"},
    // Inconsistent lists.
    {"asymmetric_neighbours.txt", "vertex 1 and neighbour 6: neighbour lists not symmetric"},
    {"side_no_edge_diagonal.txt", "side 0 of face 0 (vertices 0 and 3) is no edge"},
    {"side_no_edge_wrapping.txt", "side 3 of face 5 (vertices 3 and 4) is no edge"},
    {"repeated_vertex_adjacent.txt", "side 1 of face 0 (vertices 1 and 1) is no edge"},
    {"tetrahedron_face_back_and_forth.txt", "side 2 of face 0 (vertices 0 and 0) is no edge"},
    // A face that comes back to a vertex it left: two corners at one point.
    {"repeated_vertex_apart.txt",
     "face 0 has vertices 1 and 1 at one point: 0 apart, within 1e-08 (1e-08 of the model's size)"},
    // Every side is an edge, but some edge then borders only one face.
    {"face_listed_twice.txt", "faceVertsList : ItemsList : getListItemsPtr : Range"},
    {"vertex_face_twice.txt", "gen dual coords : face normal"},
    // Degenerate geometry: the corners of a face at one point.
    {"cube_all_at_centre.txt",
     "face 0 has vertices 0 and 1 at one point: 0 apart, within 0 (1e-08 of the model's size)"},
    {"tetrahedron_all_at_centre.txt",
     "face 0 has vertices 0 and 1 at one point: 0 apart, within 0 (1e-08 of the model's size)"},
    {"cube_all_at_one_point.txt",
     "face 0 has vertices 0 and 1 at one point: 0 apart, within 8.66025e-09 (1e-08 of the model's size)"},
    // A box 2e6 by 2e6 by 2e-3: its thickness is 1.4e-9 of its size, under the weld.
    {"box_thinner_than_the_weld.txt",
     "face 1 has vertices 0 and 4 at one point: 0.002 apart, within 0.0141421 (1e-08 of the model's size)"},
    // A catalogue file is its model: the tetrahedron's file saying it is model 13, read as pol012.txt.
    {"number_not_the_files.txt", "the model number 13 differs from the file's name: pol012.txt is model 12",
     "pol012.txt"},
};

TEST(MalformedDataFiles, EachEndsWithItsNamedReason) {
    static StarOrderTable* starOrders = make_star_orders(20);
    for (const DataCase& c : dataCases) {
        const char* name = c.as ? c.as : c.file;
        ASSERT_TRUE(copyFixture(std::string("poly/") + c.file, name)) << c.file;
        // The reason carries a newline of its own, then the report line ends.
        std::string expected = std::string(name) + " : " + c.message + "\n\n";
        EXPECT_EQ(fatalReport(c.file, [&] { UniformPoly poly(starOrders, name); }), expected) << c.file;
    }
}

// The cube of fixtures/flat with one coordinate of one vertex moved: a face bent by more than
// 1e-5 of the model's size (1 here) is refused at load, naming the face, a vertex and how far it
// lies off the plane; one bent less is read, as files written with a few decimals are. A square
// with one corner moved by h off the plane of the other three has all four corners h / 4 off its
// best plane.
struct BentCube {
    int vertex, coordinate;
    double by;
    const char* refusal;  // the reason after "<file> : " up to the distance, or null: read
    double off;           // the distance the reason gives
    const char* beyond;   // and what it says after it
};

const BentCube bentCubes[] = {
    {0, 0, 1e-3, "face 0 is not flat: vertex ", 1.0206e-4, " off its plane, beyond 1e-05 (1e-05 of the model's size)"},
    {5, 2, -1e-4, "face 1 is not flat: vertex ", 1.4434e-5,
     " off its plane, beyond 1.00003e-05 (1e-05 of the model's size)"},
    {0, 0, 1e-7, nullptr, 0, nullptr},  // 1.0e-8 off
    {3, 1, 3e-5, nullptr, 0, nullptr},  // 5.3e-6 off
};

// The fixture's text with one coordinate moved, and the moved coordinate.
std::string bentCubeText(const BentCube& c, double* moved) {
    std::ifstream in(std::string(ZV_FIXTURE_DIR) + "/flat/cube.txt");
    std::ostringstream out;
    std::string line;
    int vertex = -1;
    while (std::getline(in, line)) {
        if (vertex == c.vertex) {
            std::istringstream numbers(line);
            double xyz[3];
            numbers >> xyz[0] >> xyz[1] >> xyz[2];
            xyz[c.coordinate] += c.by;
            *moved = xyz[c.coordinate];
            char text[96];
            std::snprintf(text, sizeof text, "%.17g %.17g %.17g", xyz[0], xyz[1], xyz[2]);
            line = text;
        }
        if (vertex >= 0) ++vertex;
        if (line == "vertices") vertex = 0;
        out << line << "\n";
    }
    return out.str();
}

TEST(NearlyFlatFaces, ABentFaceIsRefusedByNameAndANearlyFlatOneIsRead) {
    static StarOrderTable* starOrders = make_star_orders(20);
    for (const BentCube& c : bentCubes) {
        const std::string file = "bent_cube_" + std::to_string(c.vertex) + "_" + std::to_string(c.coordinate) + ".txt";
        SCOPED_TRACE(file);
        double moved = 0;
        std::ofstream(file) << bentCubeText(c, &moved);
        if (c.refusal) {
            const std::string report = fatalReport(file, [&] { UniformPoly poly(starOrders, file.c_str()); });
            const std::string start = file + " : " + c.refusal;
            ASSERT_EQ(report.substr(0, start.size()), start) << report;
            const size_t lies = report.find(" lies ");
            ASSERT_NE(lies, std::string::npos) << report;
            size_t length = 0;
            EXPECT_NEAR(std::stod(report.substr(lies + 6), &length), c.off, 1e-3 * c.off) << report;
            EXPECT_EQ(report.substr(lies + 6 + length), std::string(c.beyond) + "\n\n");
        } else {
            UniformPoly poly(starOrders, file.c_str());
            EXPECT_EQ(poly.numFaces, 6);
            EXPECT_EQ(poly.vertCoordsList->getListItemsPtr(c.vertex)[c.coordinate], moved);
        }
    }
}

struct PictureCase {
    const char* name;  // fixtures/tga/<name>.tga, with <name>a.tga when the case has an alpha file
    bool font;         // loaded as the font, which must be 256 x 128
    bool loads;        // the picture gets an id
    const char* report;
};

const PictureCase pictureCases[] = {
    // Headers promising more pixels than the file holds, or none at all.
    {"lying_width", false, false,
     "Short color texture file lying_width.tga : 300x2 needs 1800 bytes of pixels, 18 there\n"},
    {"lying_height", false, false,
     "Short color texture file lying_height.tga : 2x300 needs 1800 bytes of pixels, 18 there\n"},
    {"lying_both_ffff", false, false, "Too large color texture file lying_both_ffff.tga : 65535x65535\n"},
    {"header_only", false, false, "Short color texture file header_only.tga : 2x2 needs 12 bytes of pixels, 0 there\n"},
    {"one_byte_short", false, false,
     "Short color texture file one_byte_short.tga : 4x4 needs 48 bytes of pixels, 47 there\n"},
    {"zero_by_tall", false, false, "Empty color texture file zero_by_tall.tga : 0x65535\n"},
    // Other kinds of picture: refused by their header, never read as garbage.
    {"text_as_tga", false, false,
     "Unsupported color texture file text_as_tga.tga : image type 116, 70 bits per pixel, colour map type 32 "
     "(uncompressed 24-bit colour expected)\n"},
    {"rle_colour", false, false,
     "Unsupported color texture file rle_colour.tga : image type 10, 24 bits per pixel, colour map type 0 "
     "(uncompressed 24-bit colour expected)\n"},
    {"colour_32bit", false, false,
     "Unsupported color texture file colour_32bit.tga : image type 2, 32 bits per pixel, colour map type 0 "
     "(uncompressed 24-bit colour expected)\n"},
    {"font_lying_size", true, false,
     "Short color texture file font_lying_size.tga : 256x64 needs 49152 bytes of pixels, 3000 there\n"},
    {"font_wrong_size", true, false,
     "Color Texture : font_wrong_size.tga  128x64\nFont file font_wrong_size not 256x128.\n"},
    // A good colour file with a bad alpha file: loaded opaque.
    {"alpha_lying", false, true,
     "Color Texture : alpha_lying.tga  2x2\nShort alpha texture file alpha_lyinga.tga : 2x2 needs 4 bytes of pixels, 0 "
     "there\n"},
    {"alpha_cut_in_map", false, true,
     "Color Texture : alpha_cut_in_map.tga  2x2\nShort alpha texture file alpha_cut_in_mapa.tga : 2x2 needs 4 bytes of "
     "pixels, 0 there\n"},
    {"alpha_empty", false, true,
     "Color Texture : alpha_empty.tga  2x2\nShort alpha texture file alpha_emptya.tga : no whole header\n"},
    {"alpha_zero_size", false, true,
     "Color Texture : alpha_zero_size.tga  2x2\nEmpty alpha texture file alpha_zero_sizea.tga : 0x2\n"},
    {"alpha_bigger", false, true, "Color Texture : alpha_bigger.tga  2x2\nAlpha Texture : alpha_biggera.tga 4x4\n"},
    {"alpha_grey", false, true,
     "Color Texture : alpha_grey.tga  2x2\nUnsupported alpha texture file alpha_greya.tga : image type 3, 8 bits "
     "per pixel, colour map type 0 (8-bit with a 256-entry colour map expected)\n"},
};

bool allOpaque = true;

void checkUpload(int, const unsigned char* rgba, int width, int height) {
    for (int i = 0; i < width * height; ++i) allOpaque = allOpaque && rgba[4 * i + 3] == 255;
}

// A picture is checked when loaded and its pixels read when first drawn: read them here.
void checkDeferred(int id, const char* name, const TgaPair& pair) {
    unsigned char* rgba = readTGAPixels(pair, name);
    allOpaque = allOpaque && rgba;
    if (rgba) checkUpload(id, rgba, pair.width, pair.height);
    std::free(rgba);
}

TEST(MalformedPictures, EachIsRefusedOrLoadedOpaqueWithItsReportLines) {
    for (const PictureCase& c : pictureCases) {
        const std::string name = c.name;
        ASSERT_TRUE(copyFixture("tga/" + name + ".tga", name + ".tga")) << name;
        copyFixture("tga/" + name + "a.tga", name + "a.tga");
        std::string report = fatalReport(name, [&] {
            TextureRegistry registry;
            int* glyphWidths = nullptr;
            int id = c.font ? loadFontInto(registry, name.c_str(), glyphWidths, checkUpload)
                            : deferPictureInto(registry, name.c_str(), checkDeferred);
            std::exit((id > 0) == c.loads && allOpaque ? 1 : 4);  // 1, as a fatal error ends
        });
        EXPECT_EQ(report, c.report) << name;
    }
}

// The tables above are the whole corpus: a file added without a case fails here.
TEST(MalformedCorpus, EveryFileHasACase) {
    std::set<std::string> listed;
    for (const DataCase& c : dataCases) listed.insert(std::string("poly/") + c.file);
    for (const PictureCase& c : pictureCases) {
        listed.insert(std::string("tga/") + c.name + ".tga");
        if (std::string(c.name).rfind("alpha_", 0) == 0) listed.insert(std::string("tga/") + c.name + "a.tga");
    }
    std::set<std::string> present;
    for (const std::string& f : filesIn("poly")) present.insert("poly/" + f);
    for (const std::string& f : filesIn("tga")) present.insert("tga/" + f);
    EXPECT_EQ(present, listed);
    EXPECT_GE(present.size(), 40u);
}

}  // namespace
