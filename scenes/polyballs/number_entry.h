#pragma once
// Going to a model by its number or by its name: the key "g" opens the entry. Digits alone are a
// number, Return jumps there; any letter makes the text part of a name, the models whose names
// hold it are listed (Up and Down choose one, Return goes there). Backspace deletes, Escape
// cancels. A number outside 1 ... last, or a name nothing matches, is refused and the refusal
// stays on show until it is cleared. Plain logic over key codes, without widgets.
#include <string>
#include <vector>

class NumberEntry {
public:
    // names[i] is the name of model i + 1.
    explicit NumberEntry(std::vector<std::string> names);

    enum class Outcome { Ignored, Taken, Jump };
    // One key press. Jump sets target to the chosen number (1 ... last).
    Outcome key(int code, int& target);

    bool open() const { return isOpen; }
    const std::string& digits() const { return typed; }
    const std::string& refusal() const { return refused; }
    void clearRefusal() { refused.clear(); }
    // What the name line shows after the name: the entry while it is open, else the refusal.
    std::string suffix() const;

    // True while the text typed is a part of a name (it holds a letter).
    bool byName() const;
    // The numbers of the models whose names hold the text typed, in catalogue order.
    const std::vector<int>& matches() const { return found; }
    // The match Return goes to (an index into matches).
    int chosen() const { return choice; }
    // At most rows lines of the list ("75 GREAT DIRHOMBICOSIDODECAHEDRON"), scrolled so that the
    // chosen one is among them, which is marked with "> ".
    std::vector<std::string> listLines(int rows) const;

    static constexpr int openKey = 'g';
    static constexpr size_t mostTyped = 24;

private:
    Outcome finish(int& target);
    void typeChar(char c);
    void search();

    std::vector<std::string> names;
    bool isOpen = false;
    std::string typed;
    std::string refused;
    std::vector<int> found;
    int choice = 0;
};
