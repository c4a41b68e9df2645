#pragma once
// A readable RGBA8 image. Pixel (0, 0) is the bottom-left corner and rows are
// stored bottom to top, the way GL textures and back-buffer reads lay them
// out; PNG files (top row first) are flipped on load and save.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Color32.h"

namespace engine {

class Image {
public:
    // Decoded images may not be wider or taller (shipped sprites are at most
    // 560 pixels a side; every phone GPU takes 4096); checked on the header,
    // before any pixel is decoded.
    static constexpr int MAX_SIDE = 4096;

    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    // Decodes PNG (other formats are refused); `name` goes into errors.
    static Image Decode(std::span<const uint8_t> bytes, const std::string& name);
    static Image LoadFile(const std::filesystem::path& path);
    // Takes RGBA8 rows bottom to top, e.g. straight from glReadPixels.
    static Image FromPixels(int width, int height, std::vector<uint8_t> rgba);

    std::vector<uint8_t> EncodePng() const;
    void SavePng(const std::filesystem::path& path) const;  // AssetError when it cannot write

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Width == 0 || m_Height == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }

    // Out-of-range coordinates throw std::out_of_range.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);

    const std::vector<uint8_t>& Pixels() const { return m_Pixels; }

private:
    size_t Offset(int x, int y) const;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<uint8_t> m_Pixels;  // RGBA8, bottom row first
};

} // namespace engine
