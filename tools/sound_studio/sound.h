#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// A small synthesiser. Times are seconds and pitches hertz.
namespace tobbin::studio {

inline constexpr int SampleRate = 32000;
inline constexpr double Tau = 6.283185307179586;

/// The pitch of a note such as "C5" or "F#3".
double Pitch(std::string_view note);

/// A value that slides from one pitch to another over a sound's length, evenly to the ear.
struct Glide {
    Glide(double steady) : from(steady), to(steady) {}
    Glide(double start, double end) : from(start), to(end) {}

    double At(double share) const;

    double from, to;
};

struct Wobble {
    double rate = 0;
    double depth = 0; ///< A share of the value that wobbles.
};

/// One channel of sound. Each operation gives a changed copy, so that a recipe reads as a chain.
class Sound {
public:
    Sound() = default;
    explicit Sound(double seconds);

    /// The sum of harmonics of these strengths, the first being the pitch itself.
    static Sound Tone(Glide pitch, double seconds, const std::vector<double>& harmonics = {1}, Wobble vibrato = {});
    static Sound Noise(double seconds, std::uint64_t seed = 1);

    double Seconds() const { return static_cast<double>(m_samples.size()) / SampleRate; }
    const std::vector<float>& Samples() const { return m_samples; }

    /// Mixes another sound in, growing to hold it.
    Sound& Add(const Sound& other, double at = 0, double gain = 1);
    Sound operator+(const Sound& other) const { return Sound(*this).Add(other); }
    Sound operator*(double gain) const { return Sound().Add(*this, 0, gain); }
    Sound After(double delay) const { return Sound().Add(*this, delay); }

    Sound Shaped(const std::function<double(double time)>& gainAt) const;

    /// Struck: rises within `attack`, and has died away by its end.
    Sound Struck(double attack = 0.003) const;

    /// Held: rises, stays and falls.
    Sound Held(double attack, double release) const;
    Sound Trembling(Wobble tremolo) const;

    Sound LowPass(Glide cutoff, double resonance = 0.7) const { return Filtered(Band::Low, cutoff, resonance); }
    Sound BandPass(Glide centre, double resonance = 1.5) const { return Filtered(Band::Middle, centre, resonance); }
    Sound HighPass(Glide cutoff) const { return Filtered(Band::High, cutoff, 0.7); }

    /// With the ring of a room. Rooms of different sizes give a left and a right channel their width.
    Sound InRoom(double wetness, double ringSeconds = 0.7, double size = 1) const;

    /// Exactly so long, with whatever rang on past the end laid over the start.
    Sound Wrapped(double seconds) const;

    /// Shorter by `overlap`, with its end faded into its start. For steady noises.
    Sound Seamless(double overlap) const;

    /// The root mean square of its loudest tenth of a second.
    double Loudness() const;
    double Peak() const;

private:
    enum class Band { Low, Middle, High };

    Sound Filtered(Band band, Glide frequency, double resonance) const;

    std::vector<float> m_samples;
};

} // namespace tobbin::studio
