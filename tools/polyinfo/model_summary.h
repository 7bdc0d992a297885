#pragma once
// One tab-separated line of facts about a loaded model.
#include <string>

class UniformPoly;

extern const char* const summaryHeader;

// Faces by type in shape order, e.g. "8x{3} 6x{4}".
std::string facesByType(const UniformPoly& poly);
// Links of the unfolding tree (F - 1 when it spans every face).
int netLinks(const UniformPoly& poly);
// Runs the morph to t = 0.5 for its radius; the model keeps that morph.
std::string summaryRow(UniformPoly& poly);
