#include "tools/gen_catalogue/wythoff_symbol.h"

#include <sstream>
#include <stdexcept>

Fraction parseFraction(const std::string& text) {
    Fraction f;
    const size_t slash = text.find('/');
    f.n = std::stoi(text.substr(0, slash));
    f.d = slash == std::string::npos ? 1 : std::stoi(text.substr(slash + 1));
    return f;
}

WythoffSymbol parseWythoffSymbol(const std::string& text) {
    std::istringstream in(text);
    std::string token;
    WythoffSymbol s;
    int barAt = -1;
    while (in >> token) {
        if (token == "|")
            barAt = static_cast<int>(s.numbers.size());
        else
            s.numbers.push_back(parseFraction(token));
    }
    const int count = static_cast<int>(s.numbers.size());
    if (count == 4 && barAt == 0)
        s.code = 9;
    else if (count == 3 && barAt >= 0)
        s.code = barAt == 0 ? 4 : barAt;
    else
        throw std::runtime_error("bad Wythoff symbol: " + text);
    return s;
}

std::vector<Fraction> parseConfiguration(const std::string& text) {
    std::vector<Fraction> result;
    std::istringstream in(text);
    std::string token;
    while (std::getline(in, token, '.')) result.push_back(parseFraction(token));
    return result;
}
