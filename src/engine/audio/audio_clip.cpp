#include "engine/audio/audio_clip.h"

#include "platform/assets.h"
#include "platform/log.h"

#include <cstring>

namespace tobbin {

namespace {

template <class T>
T ReadAt(std::string_view bytes, std::size_t at) {
    T value{};
    if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

/// The body of a WAV file's first chunk of that kind; empty when it has none.
std::string_view FindChunk(std::string_view wav, std::string_view kind) {
    constexpr std::size_t FileHeaderSize = 12, ChunkHeaderSize = 8;
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= wav.size();) {
        const std::size_t size = ReadAt<std::uint32_t>(wav, at + 4);
        if (wav.substr(at, 4) == kind) return wav.substr(at + ChunkHeaderSize, size);
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

} // namespace

AudioClipPtr MakeAudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), std::move(samples), sampleRate, channels});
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
