#include "widgets/owned_text.h"

#include <cstring>

#include "base/make_array.h"

char* copyCaption(const char* text, int& length) {
    if (!text) text = "";
    length = static_cast<int>(std::strlen(text));
    char* copy = nullptr;
    MakeArray1(copy, length + 1);
    std::memcpy(copy, text, static_cast<size_t>(length) + 1);
    return copy;
}

char* indentedCaption(const char* label, int& length) {
    if (!label) label = "";
    length = static_cast<int>(std::strlen(label));
    char* text = nullptr;
    MakeArray1(text, ' ', length + 3);
    std::memcpy(text + 2, label, static_cast<size_t>(length) + 1);
    return text;
}
