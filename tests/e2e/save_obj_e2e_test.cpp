// The Save OBJ key in the running viewer: 'o' writes the faces of every style on screen into
// the working folder under a snapshot's name, and the report names the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "overlay_boxes.h"
#include "program_run.h"

namespace {

struct ObjObject {
    int triangles = 0;
    double area = 0;
    double farthest = 0;  // of its corners from the centre
};

struct ObjFile {
    std::vector<std::string> order;  // object names as they come
    std::map<std::string, ObjObject> objects;
    int badNormals = 0;  // not of unit length
};

double lengthOf(const std::vector<double>& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// A reader of what the viewer writes: points, normals, "o" objects and "f a//n b//n c//n".
ObjFile readObjText(const std::string& text) {
    ObjFile file;
    std::vector<std::vector<double>> points;
    ObjObject* current = nullptr;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "v" || word == "vn") {
            std::vector<double> v(3);
            in >> v[0] >> v[1] >> v[2];
            if (word == "v") points.push_back(v);
            if (word == "vn") file.badNormals += std::fabs(lengthOf(v) - 1) > 1e-9;
        } else if (word == "o") {
            in >> word;
            file.order.push_back(word);
            current = &file.objects[word];
        } else if (word == "f" && current) {
            std::vector<std::vector<double>> corner;
            for (std::string c; in >> c;) corner.push_back(points.at(std::stoul(c.substr(0, c.find('/'))) - 1));
            if (corner.size() != 3) continue;
            std::vector<double> u(3), w(3);
            for (int k = 0; k < 3; ++k) u[k] = corner[1][k] - corner[0][k], w[k] = corner[2][k] - corner[0][k];
            current->area +=
                0.5 * lengthOf({u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]});
            for (const auto& p : corner) current->farthest = std::max(current->farthest, lengthOf(p));
            current->triangles += 1;
        }
    }
    return file;
}

std::vector<std::string> objFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".obj") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Waits until the folder holds count OBJ files; returns the newest name or "".
std::string waitForObj(ProgramRun& run, size_t count) {
    std::vector<std::string> names;
    if (!waitUntil(10, [&] { return (names = objFiles(run.directory)).size() >= count; })) return "";
    return names.back();
}

double firstNumberAfter(const std::vector<std::string>& state, const std::string& line, const std::string& word) {
    std::istringstream in(stateValue(state, line));
    for (std::string w; in >> w;)
        if (w == word && in >> w) return std::stod(w);
    return -1;
}

TEST(SaveObjEndToEnd, KeyOWritesTheStylesOnScreenAndTheReportNamesTheFile) {
    ProgramRun run({"-s"});
    double size = firstNumberAfter(run.state(), "shown", "size");
    ASSERT_GT(size, 0);

    // The tetrahedron in the uniform style alone: four faces, corners on the sphere of the size.
    run.key("o");
    std::string first = waitForObj(run, 1);
    ASSERT_TRUE(isCaptureName(first, "_00000.obj")) << first;
    ASSERT_TRUE(run.waitForReport("Saved OBJ file " + first + " : uniform\n", 10)) << run.report();
    ObjFile solid = readObjText(readFileText(run.directory + "/" + first));
    EXPECT_EQ(solid.order, std::vector<std::string>({"uniform"}));
    EXPECT_EQ(solid.objects["uniform"].triangles, 12);
    EXPECT_NEAR(solid.objects["uniform"].farthest, size, 1e-6);
    EXPECT_EQ(solid.badNormals, 0);

    // The dual and the net besides, the net nearly flat: each style its own object, the net at
    // the amount the panel shows, shrunk as the screen shrinks it.
    run.key("U");
    run.key("n");
    const std::vector<std::string> state = run.state();
    clickAt(run, sliderPoint(state, captionedBox(state, "Unif Net"), 0.95));
    run.xdo({"mousemove", "790", "590"});
    std::istringstream amounts(stateValue(run.state(), "amounts"));
    double morph, trunc, net;
    amounts >> morph >> trunc >> net;
    ASSERT_GT(net, 0.8);
    run.key("o");
    std::string second = waitForObj(run, 2);
    ASSERT_NE(second, first);
    EXPECT_EQ(std::stoi(second.substr(15, 5)), std::stoi(first.substr(15, 5)) + 1) << "the snapshots' counter";
    ASSERT_TRUE(run.waitForReport("Saved OBJ file " + second + " : uniform, dual, net\n", 10)) << run.report();
    ObjFile shown = readObjText(readFileText(run.directory + "/" + second));
    EXPECT_EQ(shown.order, std::vector<std::string>({"uniform", "dual", "net"}));
    EXPECT_EQ(shown.objects["dual"].triangles, 12);
    EXPECT_EQ(shown.objects["net"].triangles, 12);
    double shrink = 1 - 0.66 * net;
    EXPECT_NEAR(shown.objects["net"].area, shown.objects["uniform"].area * shrink * shrink, 1e-4);
    EXPECT_EQ(shown.badNormals, 0);

    run.key("Escape");
    EXPECT_EQ(run.waitExit(10), 0);
}

// Folders in the way of every name a first save can take in the next half minute: the place is
// no file's, and the viewer must say so and leave the folder.
void blockFirstNames(const std::string& folder) {
    std::time_t now = std::time(nullptr);
    for (int second = -1; second < 30; ++second) {
        std::time_t at = now + second;
        std::tm local{};
        localtime_r(&at, &local);
        char name[64];
        std::strftime(name, sizeof name, "%Y%m%d%H%M%S_00000.obj", &local);
        std::filesystem::create_directory(folder + "/" + name);
    }
}

TEST(SaveObjEndToEnd, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    ProgramRun run({"-s"}, true, blockFirstNames);
    run.key("o");
    ASSERT_TRUE(run.waitForReport("cannot write ", 10)) << run.report();
    std::string report = run.report();
    const std::string lead = "cannot write ";
    const size_t at = report.find(lead) + lead.size();
    const std::string name = report.substr(at, 24),
                      line = report.substr(at - lead.size(), report.find('\n', at) - at + lead.size());
    ASSERT_TRUE(isCaptureName(name, "_00000.obj")) << report;
    ASSERT_GT(line.size(), lead.size() + name.size() + 3) << "a reason follows the name: " << line;
    EXPECT_EQ(line.substr(lead.size() + name.size()), ": a folder, not a regular file") << line;
    EXPECT_TRUE(std::filesystem::is_directory(run.directory + "/" + name)) << "the folder in the way stays";
    EXPECT_NE(run.errors().find(line), std::string::npos) << run.errors();
    for (const auto& entry : std::filesystem::directory_iterator(run.directory))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    run.key("Escape");
    EXPECT_EQ(run.waitExit(10), 0);
}

// Shift-O: the solid of the model shown, to print, with its material file beside it; the small
// stellated dodecahedron's surface is the sixty sides of its spikes, all of type {5/2}.
TEST(SaveObjEndToEnd, KeyShiftOWritesTheModelsSolidWithItsMaterials) {
    ProgramRun run({"-s", "--model", "34"});
    run.key("O");
    std::string name = waitForObj(run, 1);
    ASSERT_TRUE(isCaptureName(name, "_00000.obj")) << name;
    ASSERT_TRUE(run.waitForReport("Saved solid OBJ file " + name + " : pol034 SMALL STELLATED DODECAHEDRON\n", 10))
        << run.report();
    std::string text = readFileText(run.directory + "/" + name);
    std::string materials = name.substr(0, name.size() - 4) + ".mtl";
    EXPECT_NE(text.find("mtllib " + materials + "\n"), std::string::npos);
    EXPECT_NE(text.find("g {5/2}\nusemtl shape_5_2\n"), std::string::npos);
    ObjFile solid = readObjText(text);
    EXPECT_EQ(solid.order, std::vector<std::string>({"solid"}));
    EXPECT_EQ(solid.objects["solid"].triangles, 60);
    EXPECT_EQ(readFileText(run.directory + "/" + materials).find("newmtl shape_5_2\nKd 1 0.5 0\n"), 0u);
    run.key("Escape");
    EXPECT_EQ(run.waitExit(10), 0);
}

// A solid that cannot be built right is said on the message line and nothing is written; the
// viewer runs on. The square prism with one corner raised by 1.2e-6 came out empty; where its
// solid is built right instead, it is saved as any other.
TEST(SaveObjEndToEnd, ShiftOOnASolidThatCannotBeBuiltSaysSoAndWritesNothing) {
    ProgramRun run({"-s", "--model", "82"}, true, [](const std::string& d) {
        const std::string path = d + "/uniforms/pol082.txt";
        std::istringstream in(readFileText(path));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        const size_t vertices = std::find(lines.begin(), lines.end(), "vertices") - lines.begin();
        lines.at(vertices + 7) = " -0.8164965809277260  0.0000000000000000  -0.5773490435745486";  // vertex 6
        std::ofstream out(path, std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
    });
    run.key("O");
    std::string message;
    ASSERT_TRUE(waitUntil(10, [&] {
        message = stateValue(run.state(), "message");
        return message.rfind("Saved ", 0) == 0 || message.rfind("cannot ", 0) == 0;
    }));
    if (message.rfind("Saved ", 0) == 0) {
        EXPECT_TRUE(isCaptureName(waitForObj(run, 1), "_00000.obj")) << message;
    } else {
        EXPECT_EQ(message.find("cannot save the solid of pol082 SQUARE PRISM: stage "), 0u) << message;
        for (const auto& entry : std::filesystem::directory_iterator(run.directory)) {
            EXPECT_NE(entry.path().extension(), ".obj") << entry.path();
            EXPECT_NE(entry.path().extension(), ".mtl") << entry.path();
        }
    }
    EXPECT_TRUE(run.running());
}

}  // namespace
