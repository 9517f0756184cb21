/*
 * Composes the looping music from tables of text and mixes it to stereo. Music walks through the
 * sections of Song, lays the tune over a whole section at once, then adds drums and harmony bar by
 * bar. Everything lands on one Desk at absolute times, and the running `start` ends up as the
 * length of the loop.
 */
#include "tools/sound_studio/instruments.h"
#include "tools/sound_studio/recordings.h"

#include <array>

namespace tobbin::studio {

namespace {

// An eighth lasts 0.227 seconds and a bar 1.818.
constexpr double Eighth = 30.0 / 132; ///< At 132 beats a minute.
constexpr double Bar = 8 * Eighth;
constexpr int BarsPerSection = 8;

// The root goes to the bass, while the three notes serve the stabs, the pad and the arpeggio.
struct Chord {
    const char* root;
    std::array<const char*, 3> notes;
};

constexpr Chord C{"C2", {"G3", "C4", "E4"}}, Dm{"D2", {"A3", "D4", "F4"}}, Em{"E2", {"G3", "B3", "E4"}};
constexpr Chord F{"F2", {"A3", "C4", "F4"}}, G{"G2", {"G3", "B3", "D4"}}, Am{"A2", {"A3", "C4", "E4"}};

/// Eight bars of tune, in eighths, over a chord a bar.
struct Theme {
    // Its counts must add up to 64, eight for each bar, since the next section starts by the bars
    // and not by the tune's end. The first bar of Verse counts 2+1+1+1+1+1+1 = 8.
    const char* tune;
    std::array<Chord, BarsPerSection> chords;
};

constexpr Theme Verse{"E5:2 G5 E5 - C5 D5 E5 | D5:3 B4 G4:2 -:2 | C5:2 E5 C5 - A4 B4 C5 | A4:2 C5 A4 G4:2 -:2 | "
                      "E5:2 G5 E5 - C5 D5 E5 | G5:3 D5 B4:2 D5:2 | F5 E5 C5 A4:2 C5 F5 E5 | D5:4 - G4 C5 D5",
                      {C, G, Am, F, C, G, F, G}};
constexpr Theme Chorus{"A5:3 A5 G5 F5:2 A5 | G5:3 D5:3 G5:2 | G5 G5 E5 G5:2 B5 A5 G5 | A5:3 E5:3 - E5 | "
                       "F5:2 A5 C6:2 A5 G5 F5 | G5:2 B5 D6:2 B5 A5 B5 | C6:3 G5 E5:2 G5:2 | C6:4 -:4",
                       {F, G, Em, Am, F, G, C, C}};
constexpr Theme Bridge{"E5:3 A5:3 E5:2 | F5:3 C5:3 A4:2 | G4 C5 E5 G5:3 E5:2 | D5:6 -:2 | "
                       "E5:3 A5:3 B5:2 | C6:3 A5:3 F5:2 | D5 F5 A5 D6:3 C6:2 | B5:2 G5 A5 B5:2 -:2",
                       {Am, F, C, G, Am, F, Dm, G}};

/// One bar in sixteenths. "x" is a hit and "o" a lighter one; for the bass "o" is the octave and "5" the fifth.
struct Groove {
    // Each pattern needs 16 marks, dots included, because a mark's position is its time within the
    // bar.
    std::string_view kick, snare, hiHat, bass, stabs;
    bool hasPad, hasArpeggio;
};

// clang-format off
constexpr Groove Skipping{.kick  = "x.....x.x.......",
                          .snare = "....x.......x...",
                          .hiHat = "o.x.o.x.o.x.o.xo",
                          .bass  = "x..x..o.x..x5.o.",
                          .stabs = "..x...x...x..x..", .hasPad = false, .hasArpeggio = false};
constexpr Groove Driving {.kick  = "x...x...x...x...",
                          .snare = "....x.......x..o",
                          .hiHat = "ooxoooxoooxoooxo",
                          .bass  = "x.o.x.o.x.o.x.5.",
                          .stabs = "x..x..x...x.x...", .hasPad = true, .hasArpeggio = true};
constexpr Groove Gliding {.kick  = "x.........x.....",
                          .snare = "........x.......",
                          .hiHat = "o.o.x.o.o.o.x.o.",
                          .bass  = "x.....x...x...5.",
                          .stabs = "................", .hasPad = true, .hasArpeggio = true};
// clang-format on

struct Section {
    // Held by reference, so a theme or groove must outlive the table, as the constants above do.
    const Theme& theme;
    const Groove& groove;
    Instrument voice;
    Instrument doubling;
};

// Six sections of eight bars make 48 bars, or about 87 seconds.
constexpr Section Song[] = {
    {Verse, Skipping, Marimba, Pluck}, {Verse, Skipping, Lead, Marimba}, {Chorus, Driving, Lead, Bell},
    {Bridge, Gliding, Bell, Marimba},  {Verse, Driving, Pluck, Bell},    {Chorus, Driving, Brass, Lead},
};

/// A stereo mix with a dry part, and a part that rings in a room.
class Desk {
public:
    /// `pan` runs from -1 on the left to 1 on the right.
    void Dry(const Sound& sound, double at, double gain, double pan = 0) { Place(m_dry, sound, at, gain, pan); }
    void Wet(const Sound& sound, double at, double gain, double pan = 0) { Place(m_wet, sound, at, gain, pan); }

    // The rooms differ in size, so the echoes reach left and right at different times and sound
    // wide. What rings past the end is folded onto the beginning, so the repeat does not cut it
    // off.
    std::vector<Sound> Loop(double seconds) const {
        return {(m_dry[0] + m_wet[0].InRoom(0.5, 1.2, 1.4)).Wrapped(seconds),
                (m_dry[1] + m_wet[1].InRoom(0.5, 1.2, 1.53)).Wrapped(seconds)};
    }

private:
    // A pan of 0.3 gives 0.7 on the left and 1.3 on the right. The two shares add up to 2 wherever
    // the sound stands.
    static void Place(std::array<Sound, 2>& bus, const Sound& sound, double at, double gain, double pan) {
        bus[0].Add(sound, at, gain * (1 - pan));
        bus[1].Add(sound, at, gain * (1 + pan));
    }

    std::array<Sound, 2> m_dry, m_wet;
};

/// Calls `hit(mark, time, secondsUntilTheNext)` for each mark of a pattern.
template <class Hit>
void ForEachHit(std::string_view pattern, double barStart, Hit hit) {
    // Delays every second sixteenth by 12 milliseconds, for a looser rhythm.
    constexpr double Swing = 0.012;
    for (std::size_t step = 0; step < pattern.size(); ++step) {
        if (pattern[step] == '.') continue;
        // With no further mark the search gives npos, and the minimum turns that into the end of
        // the bar. In "x..x..o.x..x5.o." the first hit lasts 3 sixteenths and the last one 2.
        const std::size_t next = std::min(pattern.find_first_not_of('.', step + 1), pattern.size());
        hit(pattern[step], barStart + step * Eighth / 2 + step % 2 * Swing, (next - step) * Eighth / 2);
    }
}

void PlayDrums(Desk& desk, const Groove& groove, double start, bool endsSection) {
    // Static, so the drums are rendered once and reused in every bar.
    static const Sound kick = Kick(), snare = Snare(), closed = HiHat(0.05), open = HiHat(0.13);
    ForEachHit(groove.kick, start, [&](char, double at, double) { desk.Dry(kick, at, 0.85); });
    // The last bar of a section swaps the groove's snare for a fill that leads into the next one.
    ForEachHit(endsSection ? "....x...x.ooxoxx" : groove.snare, start,
               [&](char mark, double at, double) { desk.Wet(snare, at, mark == 'x' ? 0.45 : 0.2); });
    ForEachHit(groove.hiHat, start,
               [&](char mark, double at, double) { desk.Dry(mark == 'x' ? open : closed, at, 0.13, 0.3); });
}

void PlayHarmony(Desk& desk, const Groove& groove, const Chord& chord, double start) {
    ForEachHit(groove.bass, start, [&](char mark, double at, double seconds) {
        // 1.4983 is the tempered fifth, seven semitones: a root of C2 at 65.4 Hz becomes G2 at 98.
        desk.Dry(Bass(Pitch(chord.root) * (mark == 'o' ? 2 : mark == '5' ? 1.4983 : 1), seconds), at, 0.36);
    });
    for (const char* note : chord.notes) {
        // Made once for the bar and placed at every hit, since the stabs differ only in time.
        const Sound stab = Pluck(Pitch(note), Eighth * 0.6);
        ForEachHit(groove.stabs, start, [&](char, double at, double) { desk.Wet(stab, at, 0.2, -0.35); });
        if (groove.hasPad) desk.Wet(Pad(Pitch(note), Bar), start, 0.075, 0.2);
    }
    if (!groove.hasArpeggio) return;
    // The digits are indices into the chord's three notes, so they must stay from 0 to 2. There
    // are no dots, so each note lasts one sixteenth.
    ForEachHit("0121012101212101", start, [&](char mark, double at, double seconds) {
        desk.Wet(Marimba(Pitch(chord.notes[mark - '0']) * 2, seconds), at, 0.075, 0.55);
    });
}

} // namespace

Recording Music() {
    Desk desk;
    double start = 0;
    for (const Section& section : Song) {
        desk.Wet(Cymbal(), start, 0.12, -0.2);
        desk.Wet(Play(section.voice, section.theme.tune, Eighth), start, 0.34);
        const Sound doubling = Play(section.doubling, section.theme.tune, Eighth);
        desk.Wet(doubling, start, 0.16, 0.25);
        // It comes three sixteenths, 0.34 seconds, after the doubling and on the other side.
        desk.Wet(doubling, start + Eighth * 1.5, 0.05, -0.7); // An echo.
        // `start` moves on with the bars and is not reset, so after the loop it already marks the
        // next section.
        for (int bar = 0; bar < BarsPerSection; ++bar, start += Bar) {
            PlayDrums(desk, section.groove, start, bar == BarsPerSection - 1);
            PlayHarmony(desk, section.groove, section.theme.chords[bar], start);
        }
    }
    // By now `start` is the length of the whole song, which makes the loop a whole number of bars.
    return {"music", desk.Loop(start), 0.085};
}

} // namespace tobbin::studio
