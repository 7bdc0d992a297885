#pragma once
// The lines of a laid-out net: where two triangles of different regions are laid side by side
// in one part, a fold (mountain where the surface turns away from the printed side, valley where
// it turns towards it; none between regions in one plane); every other side between regions is
// one side of a cut edge, the edge numbered from 1 in the order met, both sides carrying it.
#include "model/paper_layout.h"

// Fills the folds and cuts of net.parts (one per layout part) and net.labels.
void markSides(const PaperSurface& surface, const PaperLayout& layout, PaperNet* net);
