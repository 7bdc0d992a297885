// The whole catalogue through the real model code, and the polyinfo tool on top of it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/report_log.h"
#include "model/poly_catalogue.h"

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct TableRow {
    int number, v, e, f, k, dualKind;
    std::string name, faces;
};

std::vector<TableRow> catalogueTable() {
    std::ifstream in(ZV_SOURCE_DIR "/tests/data/fixtures/catalogue.tsv");
    std::string line;
    std::getline(in, line);  // header
    std::vector<TableRow> rows;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        if (cells.size() < 11) continue;
        rows.push_back({std::stoi(cells[0]), std::stoi(cells[4]), std::stoi(cells[5]), std::stoi(cells[6]),
                        std::stoi(cells[7]), std::stoi(cells[10]), cells[1], cells[8]});
    }
    return rows;
}

std::string upperCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

TEST(CatalogueLoad, EveryModelLoadsWithItsCountsAndOnlyTheExpectedWarnings) {
    reportOpen("catalogue.report.txt");
    PolyCatalogue catalogue(109, ZV_DATA_DIR "/uniforms");
    ASSERT_EQ(catalogue.modelCount, 109);
    std::vector<TableRow> table = catalogueTable();
    ASSERT_EQ(table.size(), 109u);
    for (const TableRow& row : table) {
        const UniformPoly& poly = *catalogue.getPoly(row.number - 1);
        SCOPED_TRACE(row.number);
        EXPECT_EQ(poly.polyNumber, row.number);
        EXPECT_EQ(poly.name, upperCase(row.name));
        EXPECT_EQ(poly.numVerts, row.v);
        EXPECT_EQ(poly.numEdges, row.e);
        EXPECT_EQ(poly.numFaces, row.f);
        EXPECT_EQ(poly.vertDegree, row.k);
        EXPECT_EQ(poly.dualKind, row.dualKind);
        EXPECT_FALSE(poly.hasClockwiseFaces);
    }
    std::string expected;
    for (int n : {3, 4, 15, 49, 51, 62, 65, 70, 71, 75}) {
        char line[64];
        std::snprintf(line, sizeof line, "%3d has (some) hemispherical faces\n", n);
        expected += line;
    }
    EXPECT_EQ(readText("catalogue.report.txt"), expected);
}

// Runs polyinfo; returns what it wrote to standard output (and to standard error when
// withErrors).
std::string run(const std::string& arguments, int* status, bool withErrors = false) {
    std::string command = ZV_BINARY_DIR "/polyinfo " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    int raw = pclose(pipe);
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

TEST(PolyInfo, TableOffFilesAndBadArguments) {
    int status = 0;
    std::string table = run(ZV_DATA_DIR, &status);
    EXPECT_EQ(status, 0);
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("number\tname\tV\tE\tF\tk\tfaces\tedge_length", 0), 0u);
    std::vector<TableRow> expected = catalogueTable();
    size_t rows = 0;
    for (; std::getline(lines, line) && rows < expected.size(); ++rows) {
        std::vector<std::string> cells;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 16u) << line;
        EXPECT_EQ(cells[0], std::to_string(expected[rows].number));
        EXPECT_EQ(cells[6], expected[rows].faces) << line;
        EXPECT_EQ(cells[15], std::to_string(expected[rows].f - 1)) << line;  // the net spans every face
    }
    EXPECT_EQ(rows, 109u);
    EXPECT_NE(table.find("\n2\tTRUNCATED TETRAHEDRON\t12\t18\t8\t3\t4x{3} 4x{6}\t"), std::string::npos);
    EXPECT_NE(table.find("\n75\tGREAT DIRHOMBICOSIDODECAHEDRON\t60\t240\t124\t8\t40x{3} 60x{4} 24x{5/2}\t"),
              std::string::npos);

    std::string cube = run(std::string(ZV_DATA_DIR) + " --off 6", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(cube.rfind("OFF\n8 6 12\n", 0), 0u);
    std::string octahedron = run(std::string(ZV_DATA_DIR) + " --dual-off 6", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(octahedron.rfind("OFF\n6 8 12\n", 0), 0u);
    EXPECT_EQ(run(std::string(ZV_DATA_DIR) + " --dual-off 3", &status), "");
    EXPECT_EQ(status, 1);  // faces through the centre: dual vertices at infinity

    for (const char* bad : {"--off", "--off 0", "--off 110", "--off x", "--bogus", "a b", "--off 1 --dual-off 2"}) {
        run(bad, &status);
        EXPECT_EQ(status, 2) << bad;
    }
}

// A copy of the catalogue in the scratch folder with one file changed.
std::string catalogueWith(const std::string& folder, int number, const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(ZV_DATA_DIR "/uniforms", folder + "/uniforms");
    std::string path = PolyCatalogue::polyFilePath(folder + "/uniforms", number);
    std::string text = readText(path);
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::trunc) << text;
    return folder;
}

// Every failure ends with status 1 and names the file and the reason; no table is printed.
TEST(PolyInfo, FailuresNameTheFileAndEndNonZero) {
    std::filesystem::create_directories("empty");
    std::filesystem::remove_all("fifo");
    std::filesystem::create_directories("fifo/uniforms");
    ASSERT_EQ(mkfifo("fifo/uniforms/pol001.txt", 0644), 0);  // never waited on
    struct Case {
        std::string arguments, message;
    };
    const Case cases[] = {
        {"empty", "empty/uniforms/pol001.txt : File open fail: No such file or directory"},
        {"no-such-folder --off 3", "no-such-folder/uniforms/pol001.txt : File open fail: No such file or directory"},
        {"fifo", "fifo/uniforms/pol001.txt : File open fail: a FIFO, not a regular file"},
        // The octagons of the truncated cube typed {8/2}: the star fan's lines never cross.
        {catalogueWith("octagons", 9, "\n8 1 ", "\n8 2 "),
         "octagons/uniforms/pol009.txt : Near parallel lines - intersect_new_vert"},
        {catalogueWith("word", 75, "neighbours", "neighbours x"),
         "word/uniforms/pol075.txt : not an integer: a neighbour of vertex 0"},
    };
    for (const Case& c : cases) {
        int status = 0;
        std::string out = run(c.arguments, &status, true);
        EXPECT_EQ(status, 1) << c.arguments;
        EXPECT_NE(out.find(c.message + "\n"), std::string::npos) << c.arguments << ":\n" << out;
        EXPECT_EQ(out.find("number\tname"), std::string::npos) << c.arguments;
    }
}

}  // namespace
