/*
 * Converts pictures between files and memory by means of stb_image, and shrinks them. Files store
 * the top row first and a `Bitmap` the bottom row, so both decoding and encoding turn the rows
 * over. `Filled` makes the bitmaps that decoding and shrinking then write into.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace Valdrenne::Engine {

Bitmap Bitmap::Filled(int width, int height, Color32 color) {
    // A negative side becomes 0, which gives an empty bitmap.
    width = std::clamp(width, 0, MaxSide);
    height = std::clamp(height, 0, MaxSide);
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // Other formats are turned away here even if stb_image could read them. The size must fit the
    // `int` that it takes.
    if (!(bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8")) || bytes.size() > INT_MAX) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // This reads only the header, so an oversized picture is refused before memory is spent on its
    // pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) || width > MaxSide || height > MaxSide) {
        return std::nullopt;
    }
    // Four channels are asked for whatever the file holds, so that a row can be copied straight
    // into `Color32`.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
        stbi_load_from_memory(data, size, &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!rows) {
        return std::nullopt;
    }

    Bitmap bitmap = Filled(width, height);
    const std::size_t stride = width * sizeof(Color32);
    for (int y = 0; y < height; ++y) {
        // In a picture of 3 rows, the file's row 0 lands in row 2.
        std::memcpy(&bitmap.At(0, height - 1 - y), rows.get() + y * stride, stride);
    }
    return bitmap;
}

std::string Bitmap::EncodePng(bool withAlpha) const {
    if (Pixels.empty()) {
        return {};
    }
    const int channels = withAlpha ? 4 : 3;
    std::vector<std::uint8_t> rows;
    rows.reserve(Pixels.size() * channels);
    for (int y = Height - 1; y >= 0; --y) {
        for (int x = 0; x < Width; ++x) {
            const Color32 pixel = At(x, y);
            const std::uint8_t bytes[] = {pixel.r, pixel.g, pixel.b, pixel.a};
            // With 3 channels the copy stops short of the alpha byte.
            rows.insert(rows.end(), bytes, bytes + channels);
        }
    }

    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, Width, Height, channels, rows.data(), Width * channels);
    return file;
}

Bitmap Bitmap::Shrunk(int factor) const {
    factor = std::max(factor, 1);
    // Pixels left over at the right and top are dropped: a width of 10 shrunk by 4 gives 2, from
    // the first 8 columns.
    Bitmap small = Filled(Width / factor, Height / factor);
    for (int y = 0; y < small.Height; ++y) {
        for (int x = 0; x < small.Width; ++x) {
            // Weighted by alpha, so that transparent pixels do not darken the edges.
            Color sum = Color::Clear;
            for (int sample = 0; sample < factor * factor; ++sample) {
                const Color color = At(x * factor + sample % factor, y * factor + sample / factor).ToColor();
                // For a factor of 2, one opaque red pixel among three clear ones sums to red 1 and
                // alpha 1. The result is full red with an alpha of 0.25, not a dark red.
                sum += color.WithAlpha(1.0f) * color.a;
            }
            // Where all samples are transparent there is nothing to divide by, and the pixel stays
            // clear as `Filled` made it.
            if (sum.a > 0.0f) {
                small.At(x, y) = Color32::From((sum * (1.0f / sum.a)).WithAlpha(sum.a / float(factor * factor)));
            }
        }
    }
    return small;
}

} // namespace Valdrenne::Engine
