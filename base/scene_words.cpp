#include "base/scene_words.h"

#include <utility>

namespace {

std::vector<std::string>& words() {
    static std::vector<std::string> list;
    return list;
}

}  // namespace

void setSceneWords(std::vector<std::string> list) { words() = std::move(list); }

const std::vector<std::string>& sceneWords() { return words(); }

std::string sceneWordList() {
    std::string out;
    for (const std::string& word : words()) out += (out.empty() ? "" : ", ") + word;
    return out;
}
