#pragma once
// The parts of the morph style. Every morph triangle has a corner F at a face point, V at a
// vertex point and E at an edge midpoint; the model has placed them for its morph parameter t.
// Two families: gradient (colours fixed, three-colour shading) and morph blend (colours, stick
// and ball sizes follow t).
class PolyRenderable;

struct MorphScene {
    const PolyRenderable& r;
    double s;  // scale of every point
    double t;  // the model's clamped morph parameter
};

void drawMorphGradientTriangles(const MorphScene& m, bool textured);
void drawMorphBlendTriangles(const MorphScene& m, bool textured);
void drawMorphGradientSticks(const MorphScene& m);
void drawMorphBlendSticks(const MorphScene& m);
void drawMorphGradientBalls(const MorphScene& m);
void drawMorphBlendBalls(const MorphScene& m);
