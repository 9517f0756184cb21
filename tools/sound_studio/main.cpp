#include "tools/sound_studio/recordings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

using namespace tobbin::studio;

namespace {

/// Of full scale, as heard. It leaves room for a few sounds at once over the music.
constexpr double HighestPeak = 0.5;

/// A one-channel clip plays from the middle, and each speaker gives it at this share of its level in the file.
constexpr double MonoInEachSpeaker = 0.596;

double GainFor(const Recording& recording) {
    const double heard = recording.channels.size() == 1 ? MonoInEachSpeaker : 1;
    double gain = INFINITY;
    for (const Sound& channel : recording.channels) {
        gain =
            std::min({gain, recording.loudness / (heard * channel.Loudness()), HighestPeak / (heard * channel.Peak())});
    }
    return gain;
}

std::string EncodeWav(const Recording& recording) {
    std::string bytes;
    const auto put = [&bytes](std::size_t value, int size) {
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte);
    };
    const std::size_t frames = recording.channels.front().Samples().size();
    const std::size_t frameSize = 2 * recording.channels.size();
    bytes += "RIFF";
    put(36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // The size of the format that follows.
    put(1, 2);  // Plain samples.
    put(recording.channels.size(), 2);
    put(SampleRate, 4);
    put(SampleRate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2); // Bits a sample.
    bytes += "data";
    put(frames * frameSize, 4);

    const double scale = GainFor(recording) * INT16_MAX;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Sound& channel : recording.channels) put(std::lround(channel.Samples()[frame] * scale), 2);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    constexpr std::string_view Help =
        "Writes the game's music and sound effects as WAV files.\nUsage: sound_studio FOLDER\n";
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "--help") {
        std::cout << Help;
        return 0;
    }
    if (argument.empty() || argument.starts_with('-')) {
        std::cerr << Help;
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    std::vector<Recording> recordings = Effects();
    recordings.push_back(Ambience());
    recordings.push_back(Music()); // Last, since the build takes its file to mean that all are there.
    for (const Recording& recording : recordings) {
        const std::filesystem::path file = folder / (recording.name + ".wav");
        if (!(std::ofstream(file, std::ios::binary) << EncodeWav(recording) << std::flush)) {
            std::cerr << "Could not write " << file << '\n';
            return 1;
        }
    }
}
