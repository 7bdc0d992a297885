#pragma once
// The pages of a paper net as one PDF document that prints at true size (a point is 25.4 / 72 mm).
#include <string>
#include <vector>

#include "net_pages.h"

class UniformPoly;

// Writes the document into *bytes; false with why set when the PDF library fails.
bool writeNetPdf(const UniformPoly& poly, const std::vector<NetPage>& pages, std::string* bytes, std::string* why);
