#include "tools/gen_catalogue/builders.h"

#include <stdexcept>

RawPolyhedron buildDirhombicosidodecahedron() { throw std::runtime_error("not built yet"); }
