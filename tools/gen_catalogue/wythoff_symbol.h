#pragma once

#include <string>
#include <vector>

// A rational number n/d as it appears in a Wythoff symbol or a vertex configuration.
struct Fraction {
    int n = 0;
    int d = 1;
    double value() const { return static_cast<double>(n) / d; }
};

// "5/2" -> {5, 2}; "4" -> {4, 1}.
Fraction parseFraction(const std::string& text);

// A Wythoff symbol split at its bar. The code says where the bar stands:
// 1 "p | q r", 2 "p q | r", 3 "p q r |", 4 "| p q r", 9 "| p q r s".
struct WythoffSymbol {
    int code = 0;
    std::vector<Fraction> numbers;
};

WythoffSymbol parseWythoffSymbol(const std::string& text);

// "3/2.8.4.8" -> {3/2, 8, 4, 8}.
std::vector<Fraction> parseConfiguration(const std::string& text);
