/*
 * Turns a pitch in hertz and a length in seconds into a finished note, and a line of text into a
 * melody. The instruments layer a few tones or noises from sound.cpp and close them with a fade,
 * so notes can be mixed without clicks. Play calls one of them for every note it reads and adds
 * the result at the running time. Several ring longer than asked, so neighbouring notes overlap.
 */
#include "tools/sound_studio/instruments.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace tobbin::studio {

Sound Marimba(double pitch, double seconds) {
    // Short notes still ring for 0.25 seconds and long ones stop at 0.7: a step of 0.055 gives
    // 0.25, one of 0.3 gives 0.6.
    const double ring = std::clamp(seconds * 2, 0.25, 0.7);
    return Sound::Tone(pitch, ring).Struck() + Sound::Tone(pitch * 4, ring / 4).Struck() * 0.3;
}

Sound Bell(double pitch, double seconds) {
    const double ring = seconds + 0.35;
    return Sound::Tone(pitch, ring, {1, 0.25}).Struck(0.002) + Sound::Tone(pitch * 3.01, ring / 3).Struck(0.002) * 0.18;
}

Sound Pluck(double pitch, double seconds) {
    return Sound::Tone(pitch, seconds + 0.12, Sawtooth(12)).LowPass({4200, 600}).Struck();
}

// Sounding for only 90% of the step leaves a gap, so repeated notes stay apart.
Sound Bass(double pitch, double seconds) {
    return Sound::Tone(pitch, seconds * 0.9, Sawtooth(14)).LowPass({1300, 300}, 1.3).Held(0.005, 0.04);
}

Sound Lead(double pitch, double seconds) {
    const double length = seconds * 0.95;
    const Sound reed =
        Sound::Tone(pitch, length, Square(7), {5.5, 0.004}) + Sound::Tone(pitch * 1.004, length, Sawtooth(5)) * 0.4;
    // The gain falls from 1 towards 0.6, passing 0.8 after 1/14 second, which accents the start of
    // the note.
    return reed.LowPass({4500, 2200}).Shaped([](double time) { return 0.6 + 0.4 / (1 + 14 * time); }).Held(0.008, 0.05);
}

Sound Brass(double pitch, double seconds) {
    const Sound pair =
        Sound::Tone(pitch, seconds, Sawtooth(12)) + Sound::Tone(pitch * 1.005, seconds, Sawtooth(12), {5, 0.003});
    return pair.LowPass({3600, 1500}).Held(0.015, seconds / 3) * 0.5;
}

// The extra 0.2 seconds let the fade-out overlap the next chord's fade-in.
Sound Pad(double pitch, double seconds) {
    const double length = seconds + 0.2;
    return (Sound::Tone(pitch * 0.997, length, Sawtooth(5)) + Sound::Tone(pitch * 1.003, length, Sawtooth(5)))
               .Held(0.15, 0.3) *
           0.5;
}

Sound Kick() {
    return Sound::Tone({85, 42}, 0.28).Struck(0.002) + Sound::Tone({320, 70}, 0.04).Struck(0.001) * 0.6;
}

Sound Snare() {
    Sound snare = Sound::Tone({230, 170}, 0.11).Struck(0.001) * 0.6;
    // Three bursts of the same noise within 19 milliseconds blur into one ragged clap.
    for (const double clap : {0.0, 0.009, 0.019})
        snare.Add(Sound::Noise(0.18, 7).BandPass(2200, 0.7).Struck(0.001), clap, 0.7);
    return snare;
}

Sound HiHat(double seconds) {
    return Sound::Noise(seconds, 3).HighPass(7500).Struck(0.001);
}

Sound Cymbal() {
    return Sound::Noise(1.6, 5).HighPass(5000).LowPass({13000, 7000}).Struck(0.004);
}

// The pitch drops from 1.25 to 0.8 times the given one and, as glides move by ratio, passes it
// exactly halfway.
Sound Drum(double pitch, double seconds) {
    return Sound::Tone({pitch * 1.25, pitch * 0.8}, seconds, {1, 0.2}).Struck(0.002) +
           Sound::Noise(0.03).BandPass(pitch * 5).Struck(0.001) * 0.6;
}

std::vector<double> Sawtooth(int count) {
    std::vector<double> harmonics;
    for (int number = 1; number <= count; ++number) harmonics.push_back(0.7 / number);
    return harmonics;
}

// The even harmonics become zeros rather than being removed, since a strength's place in the list
// is its harmonic's number.
std::vector<double> Square(int count) {
    std::vector<double> harmonics = Sawtooth(count);
    for (std::size_t even = 1; even < harmonics.size(); even += 2) harmonics[even] = 0;
    return harmonics;
}

Sound Play(Instrument instrument, std::string_view line, double step) {
    Sound sound;
    double time = 0;
    std::istringstream words{std::string(line)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        // "E5:2" at a step of 0.1 lasts 0.2. A colon must be followed by a number, or std::stod
        // throws.
        const double seconds = step * (colon == word.npos ? 1 : std::stod(word.substr(colon + 1)));
        std::istringstream chord(word.substr(0, colon));
        for (std::string note; std::getline(chord, note, '+');) {
            if (note != "-") sound.Add(instrument(Pitch(note), seconds), time);
        }
        // Time moves on once a word, so the notes of a chord start together. A rest at the end
        // adds no samples, so the result can be shorter than the line.
        time += seconds;
    }
    return sound;
}

} // namespace tobbin::studio
