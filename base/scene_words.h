#pragma once
// The words --scene takes, one per scene in the order of the scene table. The table lies above
// this layer, so the shell hands its words down at start-up, before the command line is read.
#include <string>
#include <vector>

void setSceneWords(std::vector<std::string> words);
const std::vector<std::string>& sceneWords();

// The words as a list for messages and help: "polyballs, solar, grid, paint".
std::string sceneWordList();
