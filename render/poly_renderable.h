#pragma once
// One catalogue polyhedron ready for drawing, with every drawing setting: one record per style
// (drawn or not, its elements, colour modes, amount and animation), the colour tables, sizes,
// explode and spin. Scenes set the fields directly.
#include "model/shape_count.h"
#include "model/vector3.h"
#include "render/colour_modes.h"
#include "render/style_settings.h"

class UniformPoly;

constexpr int RENDER_SHAPES = SHAPE_COUNT;  // polygon shapes, by shape index
constexpr int RENDER_FACE_COLOURS = 300;    // per-face colour entries (faces or dual faces)

// Poly Size as a new renderable has it, and as putting the view back leaves it.
constexpr float defaultPolySize = 0.8f;

class PolyRenderable {
public:
    PolyRenderable(int index, UniformPoly* model);
    virtual ~PolyRenderable() = default;

    // Sets the OpenGL state from the settings, draws every style that is on, and leaves blending,
    // culling and line polygons off and depth writes on. Does nothing while not visible.
    void render();

    // Every setting to its reset value; model and modelIndex stay.
    void reset();
    void randomColours();
    void randomPairColours();
    // The fixed shape colours, their complements, and every colour-mode group's reset values.
    void resetColours();
    void showAllTypes();

    // The fan of face i at scale s with the colours of modes: centre colour, normal, centre,
    // rim colour when shaded, rim and closing vertex. With textured, binds the face texture of
    // its shape and gives the fan the shape's texture points (texturing is the caller's to switch).
    void faceFan(int i, double s, const ColourModes& modes, bool textured);

    bool typeVisible[RENDER_SHAPES];
    RGBA typeColour[RENDER_SHAPES];
    RGBA typeColour2[RENDER_SHAPES];
    RGBA typeColour3[RENDER_SHAPES];
    RGBA faceColour[RENDER_FACE_COLOURS];
    RGBA faceColour2[RENDER_FACE_COLOURS];
    RGBA faceColour3[RENDER_FACE_COLOURS];
    RGBA pairColour[RENDER_SHAPES][RENDER_SHAPES];
    UniformPoly* model;
    int modelIndex;
    double placement[16];
    bool visible;
    StyleSettings styles[styleCount];  // by Style
    bool textured;
    bool wireFrame;
    bool cullBack;
    bool transparent;
    bool unitSphere;
    double vertEdgeSize;
    double polySize;
    double explode;
    double spin;

    StyleSettings& style(Style s) { return styles[indexOf(s)]; }
    const StyleSettings& style(Style s) const { return styles[indexOf(s)]; }

    // Edge e's stick from p0 to p1 in an edge colour mode: 0 in the pair colour of the shapes of
    // the edge's two faces, 1 blended from the tints of its ends, others in the current material.
    void drawEdgeStick(int mode, int e, const Vector3& p0, const Vector3& p1, const Vector3& n, double s,
                       double ratio) const;
    // Edge e's stick between its two vertices, across the edge's normal, a third of the ball size
    // wide: the uniform style's stick before explode and spin move it; the net's too.
    void drawModelEdge(int mode, int e, double s) const;

private:
    void resetSettings();
    void setRenderState() const;
    void restoreRenderState() const;
    void drawStyles();
};
