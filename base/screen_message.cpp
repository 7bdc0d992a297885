#include "base/screen_message.h"

#include <chrono>

namespace {

std::string message;
double shownAt = 0;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void showScreenMessage(const std::string& text) {
    message = text;
    shownAt = steadySeconds();
}

void showOutcome(const WriteOutcome& outcome) {
    showScreenMessage(outcome.written() ? "Saved " + outcome.path : outcome.problem);
}

std::string screenMessageAt(double nowSeconds) {
    return nowSeconds - shownAt <= screenMessageSeconds ? message : std::string();
}

std::string currentScreenMessage() { return screenMessageAt(steadySeconds()); }

const std::string& lastScreenMessage() { return message; }
