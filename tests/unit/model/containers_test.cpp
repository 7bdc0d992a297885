#include "model/items.h"
#include "model/make_array2.h"
#include "model/rational.h"
#include "model_test_support.h"

namespace {

TEST(Rational, ClassifiesEverySupportedTypeAndTheDegenerateOnes) {
    struct Case {
        int n, d;
        bool convex, retro, degenerate;
        int shape;
    };
    const Case cases[] = {
        {3, 1, true, false, false, 0},   {3, 2, true, true, false, 0},    {4, 3, true, true, false, 1},
        {5, 2, false, false, false, 3},  {5, 3, false, true, false, 3},   {5, 4, true, true, false, 2},
        {6, 5, true, true, false, 4},    {7, 2, false, false, false, 6},  {7, 3, false, false, false, 7},
        {7, 4, false, true, false, 7},   {7, 5, false, true, false, 6},   {8, 3, false, false, false, 9},
        {8, 5, false, true, false, 9},   {9, 2, false, false, false, 11}, {9, 4, false, false, false, 12},
        {9, 5, false, true, false, 12},  {9, 7, false, true, false, 11},  {10, 3, false, false, false, 14},
        {10, 7, false, true, false, 14}, {10, 9, true, true, false, 13},  {8, 1, true, false, false, 8},
        {5, 5, false, true, true, -1},   {6, 3, false, false, true, -1},  {2, 1, true, false, true, -1},
        {0, 0, false, false, true, -1},  {11, 1, true, false, false, -1}, {6, 2, false, false, false, -1},
    };
    for (const Case& c : cases) {
        Rational r(c.n, c.d);
        EXPECT_EQ(r.isConvex, c.convex) << c.n << "/" << c.d;
        EXPECT_EQ(r.isRetro, c.retro) << c.n << "/" << c.d;
        EXPECT_EQ(r.isDegenerate, c.degenerate) << c.n << "/" << c.d;
        EXPECT_EQ(r.shapeIndex, c.shape) << c.n << "/" << c.d;
    }
    Rational zero;
    EXPECT_EQ(zero.n + zero.d + zero.shapeIndex, 0);
    EXPECT_FALSE(zero.isConvex || zero.isRetro || zero.isDegenerate);
}

TEST(Rational, RejectsStepsOutsideZeroToN) {
    for (auto nd : {std::pair<int, int>{3, 4}, {-1, 0}, {3, -1}}) {
        EXPECT_EQ(fatalReport("rational", [nd] { Rational(nd.first, nd.second); }), "Rational construction error\n\n");
    }
}

TEST(Items, RangeChecksNameTheList) {
    Items<int> items(4, 7);
    items.setItems(3, 9);
    EXPECT_EQ(items.data[3], 9);
    EXPECT_EQ(items.data[0], 0);
    EXPECT_EQ(items.id, 7);
    EXPECT_EQ(fatalReport("setItemsHigh", [&] { items.setItems(4, 1); }), "Items : setItems : Range\n");
    EXPECT_EQ(fatalReport("setItemsLow", [&] { items.setItems(-1, 1); }), "Items : setItems : Range\n");

    ItemsList<int> list("faceVertsList", 2);
    EXPECT_EQ(list.lists[0], nullptr);
    list.setList(1, &items);
    list.setListItems(1, 2, 5);
    EXPECT_EQ(list.getListItemsPtr(1)[2], 5);
    EXPECT_EQ(list.getList(1), &items);
    EXPECT_EQ(fatalReport("getPtr", [&] { list.getListItemsPtr(2); }),
              "faceVertsList : ItemsList : getListItemsPtr : Range\n\n");
    EXPECT_EQ(fatalReport("setList", [&] { list.setList(-1, &items); }),
              "faceVertsList : ItemsList : setList : Range\n\n");
    EXPECT_EQ(fatalReport("setListItems", [&] { list.setListItems(2, 0, 1); }),
              "faceVertsList : ItemsList : setListItems : Range\n\n");
    EXPECT_EQ(fatalReport("setListItemsInner", [&] { list.setListItems(1, 4, 1); }), "Items : setItems : Range\n");
    Items<Rational> types(2, 0);
    EXPECT_EQ(types.data[1].n, 0);
    EXPECT_EQ(types.data[1].shapeIndex, 0);
}

TEST(MakeArray2, OneZeroedBlockBehindRowZero) {
    double** grid = nullptr;
    MakeArray2(grid, 4, 3);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(grid[r], grid[0] + 3 * r);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(grid[r][c], 0.0);
    }
    grid[3][2] = 1;
    EXPECT_EQ(grid[0][11], 1.0);
    EXPECT_EQ(fatalReport("rows0",
                          [] {
                              int** p;
                              MakeArray2(p, 0, 3);
                          }),
              "MakeArray2 len<1\n");
    EXPECT_EQ(fatalReport("cols0",
                          [] {
                              int** p;
                              MakeArray2(p, 3, 0);
                          }),
              "MakeArray2 len<1\n");
}

}  // namespace
