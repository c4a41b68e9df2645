/*
 * Decodes, edits and encodes images held as RGBA bytes, with the bottom row first. PNG rows run
 * from the top, so Decode and EncodePng both reverse the row order. LoadFile feeds Decode, which
 * checks the chunk layout and the dimensions before the full decode; SavePng writes what EncodePng
 * returns. GetPixel and SetPixel both find their bytes through Offset. Unusable files raise
 * AssetError, while wrong arguments raise standard exceptions.
 */
#include "engine/assets/Image.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/assets/AssetError.h"

namespace engine {
namespace {

constexpr size_t CHANNELS = 4;

// Swaps rows from the outside inwards; with an odd height the middle row stays where it is.
void FlipRows(std::vector<uint8_t>& pixels, int width, int height) {
    const size_t stride = size_t(width) * CHANNELS;
    std::vector<uint8_t> row(stride);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels.data() + size_t(top) * stride;
        uint8_t* b = pixels.data() + size_t(bottom) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

// Empty when the bytes are a PNG whose every chunk fits in the file;
// otherwise what is wrong. Only PNG is taken (all the game ships): fuzzing
// found undefined behaviour and multi-second decodes in stb_image's other
// readers (PNM, GIF, PIC). And stb sizes its buffer by what a chunk claims,
// so a 100-byte file claiming a 2 GB chunk would have it allocate 2 GB.
std::string PngProblem(std::span<const uint8_t> bytes) {
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || !std::equal(SIGNATURE, SIGNATURE + 8, bytes.begin()))
        return "not a readable image: not a PNG file";
    // Starts after the signature and goes on while a chunk's length and type fields, eight bytes,
    // still fit.
    for (size_t at = 8; at + 8 <= bytes.size();) {
        // The length is big-endian. It is held in 64 bits so that adding 4 below cannot wrap.
        const uint64_t length = uint64_t(bytes[at]) << 24 | uint64_t(bytes[at + 1]) << 16 |
                                uint64_t(bytes[at + 2]) << 8 | uint64_t(bytes[at + 3]);
        const std::string type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        // Counts the bytes after the length and type fields; the data and its 4-byte checksum must
        // fit in them.
        const uint64_t left = bytes.size() - at - 8;
        if (length + 4 > left)
            return "damaged PNG: its " + type + " chunk claims " + std::to_string(length) + " bytes, " +
                   std::to_string(left) + " follow";
        // Whatever follows the end chunk is not examined.
        if (type == "IEND") break;
        // Steps over length, type, data and checksum: a 13-byte chunk at 8 puts the next one at
        // 33.
        at += size_t(length) + 12;
    }
    return {};
}

} // namespace

Image::Image(int width, int height, Color32 fill) {
    // Must come before the casts to size_t, which would turn a negative side into a huge one. Zero
    // is allowed and gives no pixels.
    if (width < 0 || height < 0) throw std::invalid_argument("image size must not be negative");
    m_Width = width;
    m_Height = height;
    m_Pixels.resize(size_t(width) * size_t(height) * CHANNELS);
    for (size_t i = 0; i < m_Pixels.size(); i += CHANNELS) {
        m_Pixels[i] = fill.r;
        m_Pixels[i + 1] = fill.g;
        m_Pixels[i + 2] = fill.b;
        m_Pixels[i + 3] = fill.a;
    }
}

Image Image::Decode(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) throw AssetError(name, "", "not an image: the file is empty");
    // stb_image takes the length as an int.
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) throw AssetError(name, "", "image file too large");
    if (std::string damaged = PngProblem(bytes); !damaged.empty()) throw AssetError(name, "", damaged);
    int width = 0, height = 0, channels = 0;
    // Reads the dimensions without decoding the pixels, so an oversized image is refused before
    // its buffer is allocated. If this probe fails, the decode below reports the reason.
    if (stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels) &&
        (width > MAX_SIDE || height > MAX_SIDE))
        throw AssetError(name, "", "the image is " + std::to_string(width) + "x" + std::to_string(height) +
                                       " pixels, more than the limit of " + std::to_string(MAX_SIDE) + " a side");
    // Asking for four channels makes stb_image expand grey or RGB files to RGBA; channels receives
    // the file's own count. The deleter frees the buffer on the throwing paths too.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, int(CHANNELS)),
        &stbi_image_free);
    if (!data) {
        const char* reason = stbi_failure_reason();
        throw AssetError(name, "", std::string("not a readable image: ") + (reason ? reason : "unknown format"));
    }
    if (width < 1 || height < 1) throw AssetError(name, "", "not an image: it has no pixels");
    Image image;
    image.m_Width = width;
    image.m_Height = height;
    // Decoded rows run top to bottom; ours bottom to top.
    const size_t stride = size_t(width) * CHANNELS;
    image.m_Pixels.resize(stride * size_t(height));
    // With a height of 3, decoded row 0 lands in row 2 and row 2 in row 0.
    for (int row = 0; row < height; ++row)
        std::memcpy(image.m_Pixels.data() + size_t(height - 1 - row) * stride, data.get() + size_t(row) * stride, stride);
    return image;
}

// Uses the path as given, with no asset root and no cache.
Image Image::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(path.string(), "", "file not found or not readable");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, path.string());
}

// Takes over the buffer without flipping it, so its first row must already be the bottom one.
Image Image::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width < 0 || height < 0 || rgba.size() != size_t(width) * size_t(height) * CHANNELS)
        throw std::invalid_argument("pixel data does not match the image size");
    Image image;
    image.m_Width = width;
    image.m_Height = height;
    image.m_Pixels = std::move(rgba);
    return image;
}

std::vector<uint8_t> Image::EncodePng() const {
    if (Empty()) throw std::logic_error("cannot encode an empty image");
    // Flips a copy, since the image itself must keep its row order.
    std::vector<uint8_t> topDown = m_Pixels;
    FlipRows(topDown, m_Width, m_Height);
    std::vector<uint8_t> png;
    // stb may deliver the output in several pieces, so each is appended to the vector passed as
    // context.
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        auto* bytes = static_cast<uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, m_Width, m_Height, int(CHANNELS), topDown.data(),
                                m_Width * int(CHANNELS)))
        throw std::runtime_error("PNG encoding failed");
    return png;
}

void Image::SavePng(const std::filesystem::path& path) const {
    // Encoding comes before the file is opened, so a failure there leaves an existing file
    // untouched.
    std::vector<uint8_t> png = EncodePng();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Pushes buffered bytes out now, so that a late write error is seen by the check below.
    if (out) out.flush();
    if (!out) throw AssetError(path.string(), "", std::string("could not write the image: ") + std::strerror(errno));
}

size_t Image::Offset(int x, int y) const {
    if (!Contains(x, y)) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                                std::to_string(m_Width) + "x" + std::to_string(m_Height) + " image");
    }
    // In an image 10 wide, pixel (3, 2) is number 23 and starts at byte 92.
    return (size_t(y) * size_t(m_Width) + size_t(x)) * CHANNELS;
}

Color32 Image::GetPixel(int x, int y) const {
    size_t i = Offset(x, y);
    return {m_Pixels[i], m_Pixels[i + 1], m_Pixels[i + 2], m_Pixels[i + 3]};
}

void Image::SetPixel(int x, int y, Color32 color) {
    size_t i = Offset(x, y);
    m_Pixels[i] = color.r;
    m_Pixels[i + 1] = color.g;
    m_Pixels[i + 2] = color.b;
    m_Pixels[i + 3] = color.a;
}

} // namespace engine
