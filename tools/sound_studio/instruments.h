#pragma once

#include "tools/sound_studio/sound.h"

// The band. Effects are played on the same instruments as the music, and in its key of C major.
namespace tobbin::studio {

using Instrument = Sound (*)(double pitch, double seconds);

Sound Marimba(double pitch, double seconds);
Sound Bell(double pitch, double seconds);
Sound Pluck(double pitch, double seconds);
Sound Bass(double pitch, double seconds);
Sound Lead(double pitch, double seconds);
Sound Brass(double pitch, double seconds);
Sound Pad(double pitch, double seconds);

Sound Kick();
Sound Snare();
Sound HiHat(double seconds);
Sound Cymbal();
Sound Drum(double pitch, double seconds = 0.2);

/// Harmonics that give a buzz, and a hollow reed.
std::vector<double> Sawtooth(int count);
std::vector<double> Square(int count);

/// Plays a line such as "C5 E5:2 - C4+E4+G4:4", `step` seconds to a step: a note lasts one step unless a count
/// follows it, "-" rests, "+" joins a chord, and "|" only marks a bar for the reader.
Sound Play(Instrument instrument, std::string_view line, double step);

} // namespace tobbin::studio
