#pragma once
// The random choice of the way on at a vertex, shared by the walkers and the painter.

// An entry of slot[0..count-1] that differs from avoid, drawn as slot[randomInt() % count]
// again and again until one comes up. When every entry equals avoid the only way on is back,
// and avoid itself is returned instead of drawing for ever.
int drawOther(const int* slot, int count, int avoid);
