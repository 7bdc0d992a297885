#include "textures/tga/texture_registry.h"

TextureRegistry textureRegistry;

int TextureRegistry::add(int width, int height) {
    sizes.push_back({width, height});
    return static_cast<int>(sizes.size());
}

void TextureRegistry::size(int id, int& width, int& height) const {
    bool known = id >= 1 && id <= static_cast<int>(sizes.size());
    width = known ? sizes[id - 1].width : 0;
    height = known ? sizes[id - 1].height : 0;
}
