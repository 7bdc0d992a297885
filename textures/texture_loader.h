#pragma once
// OpenGL textures from TGA picture pairs. Ids are handed out in load order and equal the
// OpenGL texture names; -1 means the picture could not be read.

// Loads name.tga (+ namea.tga) as a mipmapped, repeating texture; returns its id or -1.
int loadTexture(const char* name);

// As loadTexture with nearest magnification; the picture must be 256 x 64 (fatal otherwise).
// glyphWidths receives the 64 measured glyph widths. Returns the id or -1.
int loadFontTexture(const char* name, int*& glyphWidths);

// The size in pixels of the picture loaded under id (0 x 0 for an unknown id).
void getTextureSize(int id, int& width, int& height);

// Sets unpack alignment 1, reserves the 1000 texture names and loads the fifteen face
// textures; as the first loads they get the ids 1 to 15 in polygon-shape order, a missing one
// included (its shape is drawn untextured).
void loadFaceTextures();
