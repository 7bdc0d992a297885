// The number entry over key codes: what each sequence of keys leaves (a jump, a refusal, a
// cancel) and what the name line shows meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/polyballs/number_entry.h"

namespace {

constexpr int keyReturn = 13;
constexpr int keyF9 = 256 + 9;
constexpr int keyShift = 256 + 112;

struct Typed {
    int jumps = 0;    // how many keys made a jump
    int target = 0;   // the last jump's number
    int ignored = 0;  // keys left to the panel
};

Typed typeKeys(NumberEntry& entry, const std::vector<int>& keys) {
    Typed t;
    for (int k : keys) {
        int target = 0;
        const NumberEntry::Outcome o = entry.key(k, target);
        if (o == NumberEntry::Outcome::Jump) {
            ++t.jumps;
            t.target = target;
        }
        if (o == NumberEntry::Outcome::Ignored) ++t.ignored;
    }
    return t;
}

TEST(NumberEntry, KeySequences) {
    const struct {
        const char* what;
        std::vector<int> keys;
        int jumps, target, ignored;
        bool open;
        const char* suffix;
    } cases[] = {
        {"digits without g go to the panel", {'7', '5', keyReturn}, 0, 0, 3, false, ""},
        {"g, digits, Return jump", {'g', '7', '5', keyReturn}, 1, 75, 0, false, ""},
        {"first and last", {'g', '1', keyReturn, 'g', '1', '0', '9', keyReturn}, 2, 109, 0, false, ""},
        {"leading zeros", {'g', '0', '0', '8', keyReturn}, 1, 8, 0, false, ""},
        {"open shows the digits", {'g', '4', '2'}, 0, 0, 0, true, "   Go to 42_"},
        {"modifiers and F-keys neither type nor cancel",
         {'g', '4', keyShift, keyF9, '2'},
         0,
         0,
         0,
         true,
         "   Go to 42_"},
        {"above the last is refused", {'g', '1', '1', '0', keyReturn}, 0, 0, 0, false, "   110 is not 1-109"},
        {"zero is refused", {'g', '0', keyReturn}, 0, 0, 0, false, "   0 is not 1-109"},
        {"a long number is refused, not wrapped",
         {'g', '9', '9', '9', '9', '9', keyReturn},
         0,
         0,
         0,
         false,
         "   9999 is not 1-109"},
        {"another key cancels and is taken", {'g', '5', 'x', keyReturn}, 0, 0, 1, false, ""},
        {"Return alone cancels", {'g', keyReturn}, 0, 0, 0, false, ""},
        {"g while open cancels too", {'g', '5', 'g', '7', keyReturn}, 0, 0, 2, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NumberEntry entry(109);
        const Typed t = typeKeys(entry, c.keys);
        EXPECT_EQ(t.jumps, c.jumps);
        EXPECT_EQ(t.target, c.target);
        EXPECT_EQ(t.ignored, c.ignored);
        EXPECT_EQ(entry.open(), c.open);
        EXPECT_EQ(entry.suffix(), c.suffix);
    }
}

TEST(NumberEntry, RefusalStaysUntilClearedOrANewEntry) {
    NumberEntry entry(109);
    typeKeys(entry, {'g', '2', '0', '0', keyReturn});
    EXPECT_EQ(entry.refusal(), "200 is not 1-109");
    typeKeys(entry, {'u'});  // a panel key does not hide it
    EXPECT_EQ(entry.refusal(), "200 is not 1-109");
    entry.clearRefusal();
    EXPECT_EQ(entry.suffix(), "");
    typeKeys(entry, {'g', '2', '0', '0', keyReturn, 'g'});
    EXPECT_EQ(entry.suffix(), "   Go to _");
}

}  // namespace
