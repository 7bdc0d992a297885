#pragma once
// The fifteen face shapes by shape index: their names as polygon types and the colour each is
// shown in by default.
constexpr int shapeCount = 15;

// "3", "4", "5", "5/2", ... "10/3".
extern const char* const shapeNames[shapeCount];
// Red, green, blue, 0 to 1.
extern const float shapeColours[shapeCount][3];
