#pragma once
// Faces of one colour with one normal are lit the same at every corner, so flat shading draws
// them pixel for pixel as smooth shading does, for less work per fragment. While a FlatFaces
// lives, shading is flat if it was made with true; afterwards it is smooth again, the drawing
// state every style starts from.

class FlatFaces {
public:
    explicit FlatFaces(bool oneColourPerFace);
    ~FlatFaces();
    FlatFaces(const FlatFaces&) = delete;
    FlatFaces& operator=(const FlatFaces&) = delete;

private:
    bool flat;
};
