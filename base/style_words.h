#pragma once
// The words --style takes, word i for style i, in the order of the style table. The table lies
// above this layer, so the shell hands its words down at start-up, before the command line is
// read.
#include <string>
#include <vector>

void setStyleWords(std::vector<std::string> words);
const std::vector<std::string>& styleWords();
