// The facts block's lines from the facts table, and what it says when the table is missing or
// malformed (the program goes on either way).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "scenes/polyballs/facts_block.h"

namespace {

const char* header =
    "number\tname\twythoff_symbol\tvertex_configuration\tsymmetry\tF\tfaces_by_type\tE\tV\teuler\tdensity\t"
    "orientable\tdual\n";
const char* cube = "6\tcube\t3 | 2 4\t4.4.4\tOh\t6\t6x{4}\t12\t8\t2\t1\tyes\toctahedron\n";
const char* hemi =
    "4\ttetrahemihexahedron\t3/2 3 | 2\t3.4.3/2.4\tTd\t7\t4x{3} 3x{4}\t12\t6\t1\t-\tno\ttetrahemihexacron\n";

std::string writeTable(const std::string& name, const std::string& text) {
    const std::string path = "facts_" + name + ".tsv";
    std::ofstream(path) << text;
    return path;
}

TEST(FactsBlock, LinesOfAModel) {
    const FactsTable table = readFactsTable(writeTable("good", std::string(header) + cube + hemi));
    ASSERT_EQ(table.problem, "");
    EXPECT_EQ(factsLines(table, 6), (std::vector<std::string>{
                                        "No. 6 of 2   Wythoff 3 | 2 4",
                                        "Vertex 4.4.4",
                                        "Symmetry Oh",
                                        "F 6: 6x{4}",
                                        "E 12  V 8  Euler 2",
                                        "Density 1  Orientable yes",
                                        "Dual octahedron",
                                    }));
    EXPECT_EQ(factsLines(table, 4)[5], "Density -  Orientable no");
    EXPECT_EQ(factsLines(table, 7), std::vector<std::string>{"Facts: none for model 7"});
}

TEST(FactsBlock, MissingOrMalformedTableIsSaidNotFatal) {
    const struct {
        const char* what;
        std::string text;  // null file when empty
        std::string problem;
    } cases[] = {
        {"missing", "", "no facts file facts_missing.tsv"},
        {"no header", "", "no header in facts_noheader.tsv"},
        {"short line", std::string(header) + cube + "4\ttetra\n", "bad line 3 in facts_short.tsv"},
        {"count not a number",
         std::string(header) + "6\tcube\t3 | 2 4\t4.4.4\tOh\tsix\t6x{4}\t12\t8\t2\t1\tyes\tocta\n",
         "bad line 2 in facts_count.tsv"},
        {"orientable neither yes nor no",
         std::string(header) + "6\tcube\t3 | 2 4\t4.4.4\tOh\t6\t6x{4}\t12\t8\t2\t1\tmaybe\tocta\n",
         "bad line 2 in facts_orientable.tsv"},
        {"density neither a number nor -",
         std::string(header) + "6\tcube\t3 | 2 4\t4.4.4\tOh\t6\t6x{4}\t12\t8\t2\tx\tyes\tocta\n",
         "bad line 2 in facts_density.tsv"},
        {"a name longer than a line of text holds",
         std::string(header) + "6\t" + std::string(300, 'c') +
             "\t3 | 2 4\t4.4.4\tOh\t6\t6x{4}\t12\t8\t2\t1\tyes\tocta\n",
         "bad line 2 in facts_longname.tsv"},
    };
    const char* names[] = {"missing", "noheader", "short", "count", "orientable", "density", "longname"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const std::string path = "facts_" + std::string(names[i]) + ".tsv";
        std::remove(path.c_str());
        if (i > 0) writeTable(names[i], cases[i].text);
        const FactsTable table = readFactsTable(path);
        EXPECT_EQ(table.problem, cases[i].problem);
        EXPECT_TRUE(table.rows.empty());
        EXPECT_EQ(factsLines(table, 6), std::vector<std::string>{"Facts: " + cases[i].problem});
    }
}

}  // namespace
