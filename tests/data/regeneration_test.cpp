#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "data_file.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The committed files, the data files and the facts table, are exactly what the generator writes
// today.
TEST(Regeneration, GeneratorReproducesTheCommittedFilesByteForByte) {
    const std::string out = ZV_BINARY_DIR "/regenerated_uniforms";
    ASSERT_EQ(std::system(("rm -rf '" + out + "' && mkdir -p '" + out + "'").c_str()), 0);
    ASSERT_EQ(std::system(("'" ZV_GEN_CATALOGUE "' '" + out + "' > /dev/null").c_str()), 0);
    for (int number = 1; number <= 109; ++number) {
        const std::string fresh = slurp(dataFilePath(out, number));
        EXPECT_FALSE(fresh.empty()) << number;
        EXPECT_TRUE(fresh == slurp(dataFilePath(ZV_DATA_DIR "/uniforms", number))) << "file " << number << " differs";
    }
    const std::string facts = slurp(out + "/facts.tsv");
    EXPECT_FALSE(facts.empty());
    EXPECT_TRUE(facts == slurp(ZV_DATA_DIR "/uniforms/facts.tsv")) << "facts.tsv differs";
}

}  // namespace
