/*
 * Makes and reshapes one-channel sounds held as float samples. Tone and Noise create them; the
 * shaping methods return changed copies, so calls can be chained, while Add mixes into the sound
 * itself. Fades and trembling go through Shaped, and loops are closed by Wrapped. Levels may
 * exceed 1 on the way, since Loudness and Peak let main.cpp choose the final gain.
 */
#include "tools/sound_studio/sound.h"

#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tobbin::studio {

namespace {

// Needs a length of zero or more, as the result is unsigned.
std::size_t Count(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

double TimeOf(std::size_t index) {
    return static_cast<double>(index) / SampleRate;
}

// Rises smoothly from 0 to 1 along half a cosine and stays flat outside that range. Ramp(x) and
// Ramp(1 - x) add up to 1, which Seamless relies on.
double Ramp(double share) {
    return 0.5 - 0.5 * std::cos(std::clamp(share, 0.0, 1.0) * Tau / 2);
}

} // namespace

double Pitch(std::string_view note) {
    // A letter's place in the string is its semitone above C, so the spaces matter. "C5" gives 0
    // and one octave above 4: 440 * 2^(1 - 9/12) = 523.25 Hz.
    const auto semitone = static_cast<int>(std::string_view("C D EF G A B").find(note[0])) + (note[1] == '#');
    return 440 * std::exp2((note.back() - '4') + (semitone - 9) / 12.0);
}

double Glide::At(double share) const {
    // Moves by equal ratios, as pitch is heard: from 100 to 400 it is at 200 halfway. Both ends
    // must be above zero.
    return from == to ? from : from * std::pow(to / from, share);
}

Sound::Sound(double seconds) : m_samples(Count(seconds)) {}

Sound Sound::Tone(Glide pitch, double seconds, const std::vector<double>& harmonics, Wobble vibrato) {
    // Just below half the sample rate, beyond which a partial would fold back as a false lower
    // tone.
    constexpr double HighestClean = SampleRate * 0.45;
    Sound sound(seconds);
    // Summed up sample by sample, so the wave stays continuous while the frequency moves.
    double phase = 0;
    for (std::size_t index = 0; index < sound.m_samples.size(); ++index) {
        const double time = TimeOf(index);
        const double frequency = pitch.At(time / seconds) * (1 + vibrato.depth * std::sin(Tau * vibrato.rate * time));
        // Each harmonic's sine follows from the two below it.
        const double twiceCosine = 2 * std::cos(phase);
        // Uses sin((n+1)p) = 2 cos(p) sin(np) - sin((n-1)p), starting from sin(0) = 0, so a sample
        // needs one sine and one cosine however many harmonics there are.
        double below = 0, sine = std::sin(phase), sum = 0, partial = frequency;
        for (const double strength : harmonics) {
            if (partial > HighestClean) break;
            sum += strength * sine;
            below = std::exchange(sine, twiceCosine * sine - below);
            partial += frequency;
        }
        sound.m_samples[index] = static_cast<float>(sum);
        phase += Tau * frequency / SampleRate;
    }
    return sound;
}

// The same seed gives the same samples, so equal noises laid together reinforce each other instead
// of blending.
Sound Sound::Noise(double seconds, std::uint64_t seed) {
    Sound sound(seconds);
    RandomSource random(seed);
    std::ranges::generate(sound.m_samples, [&random] { return random.Range(-1.0f, 1.0f); });
    return sound;
}

Sound& Sound::Add(const Sound& other, double at, double gain) {
    const std::size_t start = Count(at);
    m_samples.resize(std::max(m_samples.size(), start + other.m_samples.size()));
    for (std::size_t index = 0; index < other.m_samples.size(); ++index) {
        m_samples[start + index] += other.m_samples[index] * static_cast<float>(gain);
    }
    return *this;
}

Sound Sound::Shaped(const std::function<double(double)>& gainAt) const {
    Sound shaped = *this;
    for (std::size_t index = 0; index < m_samples.size(); ++index) {
        shaped.m_samples[index] *= static_cast<float>(gainAt(TimeOf(index)));
    }
    return shaped;
}

Sound Sound::Struck(double attack) const {
    // The decay still stands at about 1% at the end (e^-4.5), so Held fades the last fifth to
    // silence.
    return Shaped([this](double time) { return std::exp(-4.5 * time / Seconds()); }).Held(attack, Seconds() / 5);
}

Sound Sound::Held(double attack, double release) const {
    // The two ramps multiply, so fades longer than the sound together keep it below full level.
    // Both times must be above zero.
    return Shaped([&](double time) { return Ramp(time / attack) * Ramp((Seconds() - time) / release); });
}

Sound Sound::Trembling(Wobble tremolo) const {
    // Starts at full gain and dips to 1 - depth: a depth of 0.7 swings between 1 and 0.3.
    return Shaped([&](double time) { return 1 - tremolo.depth * (0.5 - 0.5 * std::cos(Tau * tremolo.rate * time)); });
}

// A state-variable filter, which stays stable however fast its frequency moves.
Sound Sound::Filtered(Band band, Glide frequency, double resonance) const {
    Sound filtered = *this;
    const double damping = 1 / resonance;
    double bandState = 0, lowState = 0;
    for (std::size_t index = 0; index < m_samples.size(); ++index) {
        // The frequency must stay below half the sample rate, where the tangent runs off to
        // infinity.
        const double gain = std::tan(Tau / 2 * frequency.At(TimeOf(index) / Seconds()) / SampleRate);
        const double high =
            (m_samples[index] - (gain + damping) * bandState - lowState) / (1 + gain * (gain + damping));
        const double middle = gain * high + bandState;
        const double low = gain * middle + lowState;
        // Both states are updated only after `middle` and `low` have been taken from the old ones.
        bandState = gain * high + middle;
        lowState = gain * middle + low;
        // The damping brings the band's peak back to 1 whatever the resonance, so a sharper band
        // lets less noise through overall.
        filtered.m_samples[index] = static_cast<float>(band == Band::Low    ? low
                                                       : band == Band::High ? high
                                                                            : middle * damping);
    }
    return filtered;
}

// Parallel dulled echoes, then two all-pass stages that smear them.
Sound Sound::InRoom(double wetness, double ringSeconds, double size) const {
    Sound ring(Seconds() + ringSeconds);
    for (const double delay : {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437}) {
        std::vector<double> line(Count(delay * size));
        // Chosen so that the echo falls to a thousandth in `ringSeconds`: for 0.0253 at size 1 and
        // 0.45 seconds it is 0.68, over about 18 passes.
        const double feedback = std::pow(0.001, delay * size / ringSeconds);
        double dulled = 0;
        for (std::size_t index = 0; index < ring.m_samples.size(); ++index) {
            double& slot = line[index % line.size()];
            ring.m_samples[index] += static_cast<float>(slot / 6);
            // Smooths what comes back, so high tones die sooner than low ones with each pass.
            dulled += (slot - dulled) * 0.6;
            slot = (index < m_samples.size() ? m_samples[index] : 0) + dulled * feedback;
        }
    }
    for (const double delay : {0.005, 0.0017}) {
        std::vector<float> line(Count(delay * size));
        for (std::size_t index = 0; index < ring.m_samples.size(); ++index) {
            float& slot = line[index % line.size()];
            // Feeding the output back with the opposite sign evens out all frequencies: echoes are
            // spread in time without colouring the sound.
            const float output = slot - 0.6f * ring.m_samples[index];
            slot = std::exchange(ring.m_samples[index], output) + 0.6f * output;
        }
    }
    return *this + ring.Held(0.001, ringSeconds / 4) * wetness;
}

Sound Sound::Wrapped(double seconds) const {
    Sound loop(seconds);
    for (std::size_t index = 0; index < m_samples.size(); ++index) {
        // Folds the excess back: wrapped at 1 second, a sample at 2.3 lands on 0.3. A shorter
        // sound is padded with silence.
        loop.m_samples[index % loop.m_samples.size()] += m_samples[index];
    }
    return loop;
}

Sound Sound::Seamless(double overlap) const {
    const auto equalPower = [&](double time) {
        // The square root makes the squares of both fades add up to 1 where end and start overlap,
        // which keeps noise equally loud there.
        return std::sqrt(Ramp(time / overlap) * Ramp((Seconds() - time) / overlap));
    };
    return Shaped(equalPower).Wrapped(Seconds() - overlap);
}

double Sound::Loudness() const {
    const std::size_t window = Count(0.1);
    double energy = 0, most = 0;
    for (std::size_t index = 0; index < m_samples.size(); ++index) {
        // Keeps a running sum over the last tenth of a second by adding the newest square and
        // dropping the oldest.
        energy += std::pow(m_samples[index], 2) - (index >= window ? std::pow(m_samples[index - window], 2) : 0);
        most = std::max(most, energy);
    }
    // Divides by the full window even for a shorter sound, so a brief click measures quieter than
    // its level.
    return std::sqrt(most / static_cast<double>(window));
}

double Sound::Peak() const {
    // Needs at least one sample, as minmax does not accept an empty range.
    const auto [lowest, highest] = std::ranges::minmax(m_samples);
    return std::max(-lowest, highest);
}

} // namespace tobbin::studio
