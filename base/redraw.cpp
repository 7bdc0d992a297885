#include "base/redraw.h"

static void noRedraw() {}

void (*requestRedraw)() = noRedraw;
