#pragma once
// The number of polygon shapes a face can have, counted once for every layer: the texture
// coordinates, the face textures, the renderable's per-shape settings and the panel's filters.
// In shape-index order: {3} {4} {5} {5/2} {6} {7} {7/2} {7/3} {8} {8/3} {9} {9/2} {9/4} {10}
// {10/3}.
constexpr int SHAPE_COUNT = 15;
