#pragma once

#include <string>
#include <vector>

// The name of each model's dual, as the tables of the uniform polyhedra give it; entry i is the
// dual of model i + 1.
const std::vector<std::string>& dualNames();
