#pragma once
// The drawing styles as one table, a row per style in the order of the Style enumeration: the
// name its objects carry in exported files, the word --style takes, and its drawing with the mesh
// that exports what the drawing shows. A new style is a value of Style, a row here and its
// drawing file, which defines the row's StyleDrawing.
#include <string>
#include <vector>

#include "model/poly_mesh.h"
#include "render/style_settings.h"

class PolyRenderable;

// What a style's drawing file gives its row.
struct StyleDrawing {
    // Draws the style at a size; render passes polySize.
    void (*draw)(PolyRenderable& r, double size);
    // Appends the faces the drawing fills, at the same size and amount, unless it has none.
    void (*addMesh)(PolyRenderable& r, std::vector<PolyMesh>& meshes);
};

struct StyleRow {
    Style style;
    const char* name;  // the object name in exported files: "uniform", "dual", ...
    const char* word;  // the --style word: "uniform", "dual", "morph", "trunc", "net"
    const StyleDrawing& drawing;
};

const StyleRow& styleRow(Style style);

// Draws one style of r at a size, whether it is switched on or not.
void drawStyle(Style style, PolyRenderable& r, double size);

// The --style words in the table's order: word i selects style i.
std::vector<std::string> styleTableWords();
