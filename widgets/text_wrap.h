#pragma once
// Breaking a line of text into lines no wider than a given width, at spaces; a word wider than a
// whole line is cut where it must be.
#include <functional>
#include <string>
#include <vector>

std::vector<std::string> wrapText(const std::string& text, int width, const std::function<int(char)>& charWidth);
