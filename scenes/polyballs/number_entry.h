#pragma once
// Going to a model by its number: the key "g" opens the entry, digits follow, Return jumps; any
// other key cancels. A number outside 1 ... last is refused and the refusal stays on show until
// it is cleared. Plain logic over key codes, without widgets.
#include <string>

class NumberEntry {
public:
    explicit NumberEntry(int last) : last(last) {}

    enum class Outcome { Ignored, Taken, Jump };
    // One key press. Jump sets target to the chosen number (1 ... last).
    Outcome key(int code, int& target);

    bool open() const { return isOpen; }
    const std::string& digits() const { return typed; }
    const std::string& refusal() const { return refused; }
    void clearRefusal() { refused.clear(); }
    // What the name line shows after the name: the entry while it is open, else the refusal.
    std::string suffix() const;

    static constexpr int openKey = 'g';

private:
    int last;
    bool isOpen = false;
    std::string typed;
    std::string refused;
};
