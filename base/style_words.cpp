#include "base/style_words.h"

#include <utility>

namespace {

std::vector<std::string>& styleWordStore() {
    static std::vector<std::string> list;
    return list;
}

}  // namespace

void setStyleWords(std::vector<std::string> list) { styleWordStore() = std::move(list); }

const std::vector<std::string>& styleWords() { return styleWordStore(); }
