#include "scenes/polyballs/number_entry.h"

namespace {

constexpr int keyReturn = 13;
constexpr size_t mostDigits = 4;  // enough to show that a long number is refused

// Shift, Control and Alt come as presses of their own, and F1 to F12 belong to the shell's menu
// (F12 takes a snapshot, which may well be of the entry): they neither type nor cancel.
bool typesNothing(int code) { return (code >= 256 + 112 && code <= 256 + 117) || (code >= 257 && code <= 268); }

}  // namespace

NumberEntry::Outcome NumberEntry::key(int code, int& target) {
    if (!isOpen) {
        if (code != openKey) return Outcome::Ignored;
        isOpen = true;
        typed.clear();
        refused.clear();
        return Outcome::Taken;
    }
    if (typesNothing(code)) return Outcome::Taken;
    if (code >= '0' && code <= '9') {
        if (typed.size() < mostDigits) typed += static_cast<char>(code);
        return Outcome::Taken;
    }
    isOpen = false;
    if (code != keyReturn || typed.empty()) return Outcome::Taken;  // cancelled
    const int number = std::stoi(typed);
    if (number < 1 || number > last) {
        refused = typed + " is not 1-" + std::to_string(last);
        return Outcome::Taken;
    }
    target = number;
    return Outcome::Jump;
}

std::string NumberEntry::suffix() const {
    if (isOpen) return "   Go to " + typed + "_";
    if (!refused.empty()) return "   " + refused;
    return "";
}
