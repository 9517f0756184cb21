/*
 * Decodes WAV bytes into clips and records how loud they are, block by block. LoadAudioClip reads
 * the asset, DecodeWav finds the format and data chunks and copies the samples, and MakeAudioClip
 * stores the highest level in each block. PeakBetween answers from those blocks without going
 * through the samples again.
 */
#include "engine/audio/audio_clip.h"

#include "platform/assets.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tobbin {

namespace {

template <class T>
T ReadAt(std::string_view bytes, std::size_t at) {
    T value{};
    // A read past the end gives 0, which DecodeWav's checks turn down, so a format chunk that is
    // cut short is refused. Copying also spares the bytes from having to be aligned.
    if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

/// The body of a WAV file's first chunk of that kind; empty when it has none.
std::string_view FindChunk(std::string_view wav, std::string_view kind) {
    constexpr std::size_t FileHeaderSize = 12, ChunkHeaderSize = 8;
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= wav.size();) {
        const std::size_t size = ReadAt<std::uint32_t>(wav, at + 4);
        // substr stops at the end of the file, so a chunk that claims too much yields what is
        // there.
        if (wav.substr(at, 4) == kind) return wav.substr(at + ChunkHeaderSize, size);
        // Bodies are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

} // namespace

float AudioClip::PeakBetween(float from, float to) const {
    const auto block = [&](float seconds) {
        // Rounded down rather than toward 0, so a range that ends before the clip begins has a
        // last block below 0 and finds no peak.
        return static_cast<std::ptrdiff_t>(std::floor(seconds * static_cast<float>(sampleRate) / PeakBlock));
    };
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, block(from));
    const std::ptrdiff_t last = std::min(std::ssize(blockPeaks) - 1, block(to));
    float peak = 0;
    for (std::ptrdiff_t at = first; at <= last; ++at) peak = std::max(peak, blockPeaks[static_cast<std::size_t>(at)]);
    return peak;
}

AudioClipPtr MakeAudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels) {
    constexpr float FullScale = 32768;
    // One block covers the same stretch of every channel. `channels` must be at least 1, or the
    // loop below would not move on.
    const std::size_t blockSize = static_cast<std::size_t>(AudioClip::PeakBlock) * static_cast<std::size_t>(channels);
    std::vector<float> blockPeaks;
    blockPeaks.reserve(samples.size() / blockSize + 1);
    for (std::size_t start = 0; start < samples.size(); start += blockSize) {
        int highest = 0;
        for (std::size_t at = start; at < std::min(samples.size(), start + blockSize); ++at) {
            // Measured as an int, where -32768 has a positive counterpart; it comes out as exactly
            // 1.
            highest = std::max(highest, std::abs(static_cast<int>(samples[at])));
        }
        blockPeaks.push_back(static_cast<float>(highest) / FullScale);
    }
    return std::make_shared<const AudioClip>(
        AudioClip{std::move(name), std::move(samples), sampleRate, channels, std::move(blockPeaks)});
}

AudioClipPtr DecodeWav(std::string name, std::string_view bytes) {
    constexpr int Pcm = 1, MaxSampleRate = 192'000;
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::string_view data = FindChunk(bytes, "data");
    const int channels = ReadAt<std::uint16_t>(format, 2);
    const int sampleRate = ReadAt<std::int32_t>(format, 4);
    const bool is16BitPcm = ReadAt<std::uint16_t>(format, 0) == Pcm && ReadAt<std::uint16_t>(format, 14) == 16;
    if (!bytes.starts_with("RIFF") || !is16BitPcm || channels < 1 || channels > 2) return nullptr;
    if (sampleRate <= 0 || sampleRate > MaxSampleRate) return nullptr;

    // Cut to whole frames: 11 bytes of stereo hold 5 full samples, of which 4 are kept.
    std::vector<std::int16_t> samples(data.size() / sizeof(std::int16_t) / channels * channels);
    if (samples.empty()) return nullptr;
    std::memcpy(samples.data(), data.data(), samples.size() * sizeof(std::int16_t));
    return MakeAudioClip(std::move(name), std::move(samples), sampleRate, channels);
}

AudioClipPtr LoadAudioClip(std::string name, std::string_view assetPath) {
    AudioClipPtr clip = DecodeWav(std::move(name), Assets::Read(assetPath).value_or(""));
    if (!clip) Log::Error("The sound {} is missing, or is not a 16-bit WAV file", assetPath);
    return clip;
}

} // namespace tobbin
