#include "base/start_options.h"

StartOptions startOptions;
bool (*showModelForScript)(int number) = nullptr;
