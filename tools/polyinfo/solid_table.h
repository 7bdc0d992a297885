#pragma once
// The table of the solids of the catalogue, as the README shows it.
#include <string>

class PolyCatalogue;

std::string solidTable(PolyCatalogue& catalogue);
