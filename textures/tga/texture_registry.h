#pragma once
// Texture ids: the k-th successful load gets id k (counted from 1), which is also the OpenGL
// texture name that holds it; a failed load takes no id. The size of every loaded picture is
// kept under its id.
#include <vector>

class TextureRegistry {
public:
    // Takes the next id for a picture of the given size.
    int add(int width, int height);
    // The id the next add will return.
    int nextId() const { return static_cast<int>(sizes.size()) + 1; }
    // Width and height recorded for id; 0 x 0 for an id never handed out.
    void size(int id, int& width, int& height) const;

private:
    struct Size {
        int width, height;
    };
    std::vector<Size> sizes;
};

// The registry behind loadTexture, loadFontTexture and getTextureSize.
extern TextureRegistry textureRegistry;
