#pragma once
// Reading and writing the program's TGA files, without OpenGL.
#include <string>

#include "textures/tga/capture_name.h"
#include "textures/tga/glyph_widths.h"

// Reads the pair name.tga (24-bit colour) and namea.tga (optional 8-bit alpha) into a new
// width x height x 4 RGBA buffer (rows in stored order), writing the loading lines to the
// report. Returns false, with width and height 0 and data untouched, when the colour file is
// missing, of another kind (compressed, not 24-bit, with an id field or a colour map) or
// malformed (header shorter than 18 bytes, width or height 0, pixel data short). A missing,
// short, differently sized or otherwise laid out alpha file leaves alpha at 255.
bool readTGA(unsigned char*& data, int& width, int& height, const char* name);

// readTGA in two halves, for pictures whose pixels are wanted only later. inspectTGA opens the
// pair, checks it and writes the same report lines as readTGA, without reading the pixels; pair
// receives the size and whether the alpha file is used.
struct TgaPair {
    int width = 0, height = 0;
    bool alpha = false;
};
bool inspectTGA(TgaPair& pair, const char* name);

// The pixels of an inspected pair as a new RGBA buffer (as readTGA fills it), read without
// report lines; null when the colour file no longer matches pair. An alpha file that no longer
// matches leaves alpha at 255.
unsigned char* readTGAPixels(const TgaPair& pair, const char* name);

// Writes name.tga: uncompressed 24-bit, bottom-left origin, from a buffer whose pixels are
// step bytes apart (red, green, blue first), followed by the 521-byte trailer block. The file
// appears under its name only when whole. Returns false when it could not be written, with
// problem (when given) set to "cannot write name.tga: <the system's reason>".
bool writeTGA(const unsigned char* data, int step, int width, int height, const char* name,
              std::string* problem = nullptr);

// The widest and tallest picture a TGA header can describe.
constexpr int tgaMaxSide = 65535;

constexpr int tgaHeaderSize = 18;
constexpr int tgaColourMapSize = 768;
constexpr int tgaTrailerSize = 521;
