#pragma once
// The drawing styles as one table, a row per style in the order of the Style enumeration: the
// name its objects carry in exported files, the word --style takes, the drawing, and the mesh
// that exports what the drawing shows. A new style is a row here and a drawing file.
#include <string>
#include <vector>

#include "model/poly_mesh.h"
#include "render/style_settings.h"

class PolyRenderable;

struct StyleRow {
    Style style;
    const char* name;  // the object name in exported files: "uniform", "dual", ...
    const char* word;  // the --style word: "uniform", "dual", "morph", "trunc", "net"
    // Draws the style at a size; render passes polySize.
    void (PolyRenderable::*draw)(double size);
    // Appends the faces the drawing fills, at the same size and amount, unless it has none.
    void (*addMesh)(PolyRenderable& r, std::vector<PolyMesh>& meshes);
};

const StyleRow& styleRow(Style style);

// The --style words in the table's order: word i selects style i.
std::vector<std::string> styleWords();
