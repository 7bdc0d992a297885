#include <fstream>
#include <map>
#include <sstream>

#include "catalogue_model.h"

namespace {

std::string underscored(std::string s) {
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
}

// "8x{3} 6x{8/3}" -> {(3,1): 8, (8,3): 6}
std::map<std::pair<int, int>, int> parseFacesByType(const std::string& text) {
    std::map<std::pair<int, int>, int> counts;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        const size_t x = item.find("x{");
        counts[parseRatio(item.substr(x + 2, item.size() - x - 3))] += std::stoi(item.substr(0, x));
    }
    return counts;
}

TEST(CatalogueHeader, NumberNameCountsSymbolAndConfigurationMatchTheCatalogue) {
    forEachModel([](const DataFile& file, const CatalogueRow& row) {
        EXPECT_EQ(file.number, row.number);
        EXPECT_EQ(file.name, underscored(row.name));
        EXPECT_EQ(file.vertexCount, row.vertices);
        EXPECT_EQ(file.faceCount, row.faces);
        EXPECT_EQ(file.edgeCount, row.edges);
        EXPECT_EQ(file.degree, row.degree);

        int code = 0;
        const auto numbers = symbolNumbers(row.symbol, code);
        EXPECT_EQ(file.symbolCode, code);
        ASSERT_EQ(file.symbol.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(file.symbol[i], numbers[i]) << "symbol number " << i;

        EXPECT_EQ(file.configurationTag, row.degree);
        std::vector<std::pair<int, int>> configuration;
        std::istringstream in(row.configuration);
        std::string part;
        while (std::getline(in, part, '.')) configuration.push_back(parseRatio(part));
        EXPECT_EQ(file.configuration, configuration);
    });
}

TEST(CatalogueHeader, FacesByTypeMatchTheCatalogue) {
    forEachModel([](const DataFile& file, const CatalogueRow& row) {
        std::map<std::pair<int, int>, int> counts;
        for (const DataFace& face : file.faces) ++counts[{face.n, face.d}];
        EXPECT_EQ(counts, parseFacesByType(row.facesByType)) << row.facesByType;
    });
}

TEST(CatalogueFiles, ExactlyTheHundredAndNineNumbersExist) {
    for (int number = 1; number <= 109; ++number) {
        std::ifstream in(dataFilePath(ZV_DATA_DIR "/uniforms", number));
        EXPECT_TRUE(in.good()) << number;
    }
    std::ifstream extra(dataFilePath(ZV_DATA_DIR "/uniforms", 110));
    EXPECT_FALSE(extra.good());
}

}  // namespace
