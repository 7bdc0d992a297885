#pragma once

#include "tools/gen_catalogue/raw_polyhedron.h"
#include "tools/gen_catalogue/wythoff_symbol.h"

// Kaleidoscopic construction for "p | q r", "p q | r" and "p q r |".
RawPolyhedron buildReflexible(const WythoffSymbol& symbol);

// Snub construction for "| p q r": the generating point is solved for numerically.
RawPolyhedron buildSnub(const WythoffSymbol& symbol);

// The great dirhombicosidodecahedron, "| 3/2 5/3 3 5/2".
RawPolyhedron buildDirhombicosidodecahedron();

// Prism "2 n/d | 2" and antiprism "| 2 2 n/d" (crossed when n/d < 2).
RawPolyhedron buildPrism(Fraction base);
RawPolyhedron buildAntiprism(Fraction base);
