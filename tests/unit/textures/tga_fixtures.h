#pragma once
// TGA files written by the tests themselves into their scratch folder.
#include <fstream>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline Bytes tgaHeader(int width, int height, int imageType, int bits) {
    Bytes header(18, 0);
    header[2] = static_cast<unsigned char>(imageType);
    header[12] = static_cast<unsigned char>(width & 0xff);
    header[13] = static_cast<unsigned char>(width >> 8);
    header[14] = static_cast<unsigned char>(height & 0xff);
    header[15] = static_cast<unsigned char>(height >> 8);
    header[16] = static_cast<unsigned char>(bits);
    return header;
}

// A 24-bit colour file: header, then the given blue-green-red pixel bytes.
inline Bytes colourTga(int width, int height, const Bytes& bgr) {
    Bytes file = tgaHeader(width, height, 2, 24);
    file.insert(file.end(), bgr.begin(), bgr.end());
    return file;
}

// An 8-bit colour-mapped alpha file: header, a 768-byte grey map, then the alpha bytes.
inline Bytes alphaTga(int width, int height, const Bytes& alpha) {
    Bytes file = tgaHeader(width, height, 1, 8);
    file[1] = 1;  // colour map: 256 entries of 24 bits
    file[6] = 1;
    file[7] = 24;
    for (int i = 0; i < 256; ++i) file.insert(file.end(), 3, static_cast<unsigned char>(i));
    file.insert(file.end(), alpha.begin(), alpha.end());
    return file;
}

inline void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// width x height pixels, each (blue, green, red) = (i, 2i, 3i) modulo 256 for pixel i.
inline Bytes patternBgr(int width, int height) {
    Bytes bgr;
    for (int i = 0; i < width * height; ++i) {
        bgr.push_back(static_cast<unsigned char>(i));
        bgr.push_back(static_cast<unsigned char>(2 * i));
        bgr.push_back(static_cast<unsigned char>(3 * i));
    }
    return bgr;
}
