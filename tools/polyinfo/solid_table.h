#pragma once
// The table of the solids of the catalogue, as the README shows it. A model whose solid cannot be
// built right has no row: it is refused by name on standard error and counted in refused.
#include <string>

class PolyCatalogue;

std::string solidTable(PolyCatalogue& catalogue, int* refused);
