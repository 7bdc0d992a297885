#pragma once
// Face textures and texture coordinates for the textured face drawings.
#include "model/vector3.h"

// Binds texture object (k mod SHAPE_COUNT) + 1: the face texture of shape index k.
void bindFaceTexture(int k);

// Issues glTexCoord2f with v's coordinates in the plane across direction d: the frame is turned
// so that d points along +x, and (s, t) are the two remaining coordinates, in model units.
void projectTexCoord(const Vector3& d, const Vector3& v);
void projectTexCoord(const Vector3& d, double x, double y, double z);

// Texturing on with the decal environment (the picture over the lit colour by its alpha), and off.
void beginTexturedFaces();
void endTexturedFaces();
