#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// A polyhedron data file as its tokens give it, read without the model library.
struct DataFace {
    int n = 0;
    int d = 0;
    std::vector<int> corners;
};

struct DataFile {
    int number = 0;
    std::string name;
    int vertexCount = 0, faceCount = 0, edgeCount = 0, degree = 0;
    int symbolCode = 0;
    std::vector<std::pair<int, int>> symbol;  // the three (n, d) pairs
    int configurationTag = 0;
    std::vector<std::pair<int, int>> configuration;  // k (n, d) pairs
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::vector<int>> neighbours;
    std::vector<DataFace> faces;
    std::vector<std::vector<int>> vertexFaces;
};

// Reads the file at path; on failure returns false and says why in error. Tokens longer than
// the format allows, non-numbers where numbers belong, a short file, anything after the last
// section, a face of more than 10 corners and an index naming no vertex or face are failures.
bool readDataFile(const std::string& path, DataFile& out, std::string& error);

// The path of data file number (1 ... 109) in the folder dir: dir/polNNN.txt.
std::string dataFilePath(const std::string& dir, int number);
