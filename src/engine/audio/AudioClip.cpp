/*
 * Decodes a WAV file into interleaved 16-bit samples. `LoadAudioClip` checks the header, then
 * finds the format and the samples by chunk name, so other chunks may stand before or between
 * them. A file that fails a check throws.
 */
#include "engine/audio/AudioClip.h"

namespace Valdrenne::Engine {
namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatSize = 16;
constexpr std::uint32_t PlainSamples = 1;
constexpr std::uint32_t MaxSampleRate = 384000;

// `size` is at most 4, and the caller checks the bounds. The bytes 44 AC give 0xAC44, which is
// 44100. Without the cast to unsigned char, a byte from 0x80 up could be sign-extended over the
// higher ones.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const std::size_t size = LittleEndian(file, at + 4, 4);
        // The loop condition keeps this subtraction from wrapping.
        if (file.substr(at, 4) == name && size <= file.size() - at - ChunkHeaderSize) {
            return file.substr(at + ChunkHeaderSize, size);
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    throw std::runtime_error("the chunk \"" + std::string(name) + "\" is missing or cut short");
}

} // namespace

std::shared_ptr<Asset> LoadAudioClip(const AssetFile& file) {
    const std::string_view bytes = file.Bytes;
    if (bytes.size() < FileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("not a WAV file");
    }
    const std::string_view format = FindChunk(bytes, "fmt ");
    if (format.size() < FormatSize || LittleEndian(format, 0, 2) != PlainSamples || LittleEndian(format, 14, 2) != 16) {
        throw std::runtime_error("only plain 16-bit samples can be played");
    }
    const std::uint32_t channels = LittleEndian(format, 2, 2);
    const std::uint32_t sampleRate = LittleEndian(format, 4, 4);
    if (channels < 1 || channels > 2 || sampleRate < 1 || sampleRate > MaxSampleRate) {
        throw std::runtime_error("the channel count or the sample rate is out of range");
    }

    const std::string_view data = FindChunk(bytes, "data");
    // Rounds down to whole frames: 11 bytes of stereo hold 5 samples, of which 4 are kept.
    std::vector<std::int16_t> samples(data.size() / 2 / channels * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(LittleEndian(data, 2 * i, 2));
    }
    return std::make_shared<AudioClip>(std::move(samples), static_cast<int>(channels), static_cast<int>(sampleRate));
}

} // namespace Valdrenne::Engine
