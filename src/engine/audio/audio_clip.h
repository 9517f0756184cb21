#pragma once

#include "engine/resources/handles.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

/// A sound in memory.
struct AudioClip {
    std::string name;
    std::vector<std::int16_t> samples; ///< Left and right alternate in a stereo clip.
    int sampleRate = 44100;
    int channels = 1; ///< 1 or 2.
    /// Of full scale: the highest sample of each block of PeakBlock frames, in either channel.
    std::vector<float> blockPeaks;

    static constexpr int PeakBlock = 256;

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels); }

    /// Of full scale: the highest sample between two times, in seconds into the clip, to within a block.
    float PeakBetween(float from, float to) const;
};

AudioClipPtr MakeAudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = 44100,
                           int channels = 1);

/// Null unless the bytes are a 16-bit PCM WAV file, mono or stereo.
AudioClipPtr DecodeWav(std::string name, std::string_view bytes);

/// A WAV file of the assets, such as "sound/coin.wav"; null, with an error in the log, when it cannot be read.
AudioClipPtr LoadAudioClip(std::string name, std::string_view assetPath);

} // namespace tobbin
