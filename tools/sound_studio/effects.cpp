/*
 * Builds the game's sound effects and its street ambience from tones, noise and the band's
 * instruments. Small builders each shape one kind of sound, the four Add functions mix their
 * results under names on one Shelf, and Effects hands that list over. A factor such as `* 0.5` on
 * a part sets only its balance with the other parts, because main.cpp later scales the finished
 * recording as a whole. Random choices come from seeded sources, so a changed seed, count or order
 * of draws changes the sound.
 */
#include "platform/random.h"
#include "tools/sound_studio/instruments.h"
#include "tools/sound_studio/recordings.h"

#include <array>
#include <cmath>

namespace tobbin::studio {

namespace {

// Loudness as heard, against the music's 0.085: all within a few decibels, so that no sound drowns another.
constexpr double Under = 0.105, Soft = 0.15, Clear = 0.165, Loud = 0.18;

// The fade-in ends at 35% of the length, exactly where the fade-out begins, so the noise swells
// and dies with no steady part: 0.2 seconds of it peak at 0.07.
Sound Whoosh(Glide band, double seconds, std::uint64_t seed = 1) {
    return Sound::Noise(seconds, seed).BandPass(band, 1.6).Held(seconds * 0.35, seconds * 0.65);
}

Sound Chirp(Glide pitch, double seconds) {
    return Sound::Tone(pitch, seconds, {1, 0.15, 0.08}).Held(0.004, seconds * 0.7);
}

// The noise ends before the drum does, and its filter closes from 9 times the pitch to twice it:
// from 810 to 180 Hz for a pitch of 90.
Sound Thud(double pitch, double seconds) {
    return Drum(pitch, seconds) + Sound::Noise(seconds * 0.7).LowPass({pitch * 9, pitch * 2}).Struck() * 1.2;
}

/// Partials that are not in tune with each other: metal when they ring long, wood when they do not.
Sound Clang(double pitch, double seconds) {
    Sound clang;
    // A higher partial is both shorter and weaker: 4.1 lasts about half of `seconds` at a gain of
    // 0.15, while 1.0 lasts all of it at 0.6.
    for (const double ratio : {1.0, 1.59, 2.32, 2.92, 4.1}) {
        clang.Add(Sound::Tone(pitch * ratio, seconds / std::sqrt(ratio)).Struck(0.001), 0, 0.6 / ratio);
    }
    return clang;
}

/// `count` sounds at random moments within so many seconds, each quieter the later it comes.
template <class Make>
Sound Scatter(int count, double seconds, Make make) {
    Sound sound;
    // Seeded by the count alone, so two calls with equal counts and the same `make` draw the same
    // numbers.
    RandomSource random(static_cast<std::uint64_t>(count));
    for (int index = 0; index < count; ++index) {
        // The time is cut into `count` equal slots with one sound in each, which avoids both heaps
        // and long gaps. With 4 sounds in 0.4 seconds, index 2 and a draw of 0.5 give a share of
        // 0.625: it starts at 0.25 with a gain of 0.53.
        const double share = (static_cast<double>(index) + random.Value()) / count;
        // `make` draws from the same source as the moments, so one more draw inside it shifts the
        // sounds that follow. A sound that starts late rings on past `seconds`.
        sound.Add(make(random), share * seconds, 1 - 0.75 * share);
    }
    return sound;
}

Sound Sparkle(int count, double seconds) {
    return Scatter(count, seconds, [](RandomSource& random) {
        // The bound 7 below is the length of this list, so change both together.
        constexpr const char* Notes[] = {"C6", "E6", "G6", "A6", "C7", "D7", "E7"};
        // A Bell of zero seconds still rings for 0.35, which it adds to whatever length it is
        // given.
        return Bell(Pitch(Notes[random.Range(0, 7)]), 0) * 0.35;
    });
}

Sound Clatter(int count, double seconds, double pitch) {
    return Scatter(count, seconds,
                   [pitch](RandomSource& random) { return Clang(pitch * random.Range(0.8f, 1.5f), 0.07); });
}

// The pitch climbs to 2.6 times its start while a vibrato of 19 Hz sways it by up to 13%, which
// makes the wobble of a spring.
Sound Boing(double pitch, double seconds) {
    return Sound::Tone({pitch, pitch * 2.6}, seconds, {1, 0.5, 0.2}, {19, 0.13}).Struck(0.006);
}

Sound Boom(double seconds) {
    return Sound::Tone({130, 38}, seconds * 0.7).Struck() + Sound::Noise(seconds).LowPass({3800, 140}).Struck() * 1.5;
}

/// One second that repeats exactly, since every rate in it is a whole number of hertz.
Sound Motor(double pitch, Wobble throb, Glide hiss) {
    // Turned by half a wave, so that the loop does not begin on the sawtooth's steep edge.
    return Sound::Tone(pitch, 1, Sawtooth(9)).Trembling(throb).After(0.5 / pitch).Wrapped(1) +
           Sound::Noise(1.25).BandPass(hiss, 0.8).Seamless(0.25) * 1.2;
}

// Gives a loop of one second: Seamless folds 0.25 of the 1.25 seconds back onto the start. The
// trembling comes after that, and its 17 whole swings a second end where they began.
Sound Grind(double ring, std::uint64_t seed) {
    const Sound noise = Sound::Noise(1.25, seed);
    const Sound scrape =
        noise.BandPass(ring, 14) * 2 + noise.BandPass(ring * 2.3, 10) * 0.4 + noise.BandPass(500, 1) * 0.5;
    return scrape.LowPass(4500).Seamless(0.25).Trembling({17, 0.35});
}

/// In step with the chest: it lands, rattles three times ever harder, and bursts open.
Sound ChestOpening() {
    // The game starts this a quarter of a second into the animation.
    constexpr double Lands = 0.3, Strains = 3.05, Bursts = 3.95;
    // These must stay between Lands and Strains. The last Clatter has died away by 2.97 (2.45,
    // plus 0.45 of scatter, plus 0.07 for a clang), just before the strain begins at 3.05.
    constexpr std::array Rattles{0.95, 1.75, 2.45};
    Sound sound = Thud(90, 0.35).After(Lands);
    for (int rattle = 0; rattle < 3; ++rattle) {
        const double at = Rattles[rattle];
        // The counts run 6, 8, 10, the pitches 260, 310, 360 and the gains 0.6, 0.75, 0.9. Since
        // the count is also Scatter's seed, the three rattles differ in rhythm too.
        sound.Add(Clatter(6 + 2 * rattle, 0.45, 260 + 50 * rattle), at, 0.6 + 0.15 * rattle);
        sound.Add(Play(Marimba, std::array{"C4 E4 G4", "F4 A4 C5", "G4 B4 D5"}[rattle], 0.1), at, 0.4);
    }
    const double strain = Bursts - Strains;
    // The fade-in takes the whole 0.9 seconds, so the noise grows right up to the burst and is cut
    // off in its last 0.05.
    sound.Add(Sound::Noise(strain).BandPass({400, 5000}).Trembling({20, 0.6}).Held(strain, 0.05), Strains);
    sound.Add(Boom(0.5) * 0.5 + Play(Brass, "C4+G4+C5+E5:10", 0.1) * 0.35 + Cymbal() * 0.2 + Sparkle(14, 1.1), Bursts);
    return sound;
}

// Gathers finished recordings in the order they are added. The name becomes the file's name, so it
// must be unique, or the later sound overwrites the earlier one.
class Shelf {
public:
    void Add(std::string name, double loudness, Sound sound) {
        m_all.push_back({std::move(name), {std::move(sound)}, loudness});
    }

    /// With a little room around it.
    void AddRinging(std::string name, double loudness, const Sound& sound) {
        Add(std::move(name), loudness, sound.InRoom(0.35, 0.45));
    }

    /// NAME_1 to NAME_3, each a step higher, so that a sound heard often does not wear.
    void AddTakes(const std::string& name, double loudness, Sound (*make)(double shift)) {
        // The steps are two semitones each: 2^(2/12) is 1.1225 and 2^(4/12) is 1.26. `make` is a
        // plain function pointer, so a lambda passed here cannot capture anything.
        int take = 0;
        for (const double shift : {1.0, 1.1225, 1.26}) Add(name + "_" + std::to_string(++take), loudness, make(shift));
    }

    // Empties the shelf into the result without copying samples, so it comes last. The explicit
    // move is needed because a member is not moved from by itself on return.
    std::vector<Recording> Take() { return std::move(m_all); }

private:
    std::vector<Recording> m_all;
};

void AddMenuSounds(Shelf& shelf) {
    shelf.Add("click", Soft, Chirp({520, 1050}, 0.06));
    shelf.Add("click_back", Soft, Chirp({780, 390}, 0.07));
    shelf.Add("menu_forward", Soft, Play(Marimba, "G5 C6", 0.055));
    shelf.Add("menu_back", Soft, Play(Marimba, "G5 C5", 0.055));
    shelf.Add("popup", Soft, Chirp({330, 990}, 0.12));
    // The drums strike C4, E4 and G4 at 0, 0.08 and 0.16, and the rest of three steps puts the
    // chord at 0.24, as a fourth beat.
    shelf.Add("play", Clear,
              Drum(262) + Drum(330).After(0.08) + Drum(392).After(0.16) + Play(Marimba, "-:3 C5+G5+C6", 0.08) * 0.5);
    shelf.AddRinging("purchase", Clear, Clatter(4, 0.1, 1500) * 0.5 + Play(Bell, "- G5 C6 E6+G6:3", 0.06));
    // The rest and four notes take five steps of 0.07, so the last chord falls at 0.35, together
    // with the sparkle.
    shelf.AddRinging("unlock", Clear,
                     Clang(900, 0.08) + Play(Bell, "- C5 E5 G5 C6 E6+G6:5", 0.07) + Sparkle(6, 0.4).After(0.35));
    shelf.AddRinging("star", Clear, Play(Bell, "E6 G6 C7:3", 0.05));
    // The steps before the last chord add up to 6, and 6 * 0.11 is the 0.66 at which the cymbal
    // enters. Change the tune or its tempo and that delay must follow.
    shelf.AddRinging("fanfare", Loud,
                     Play(Brass, "G4 C5 E5 G5+E5:2 E5 G5+E5+C5+C4:7", 0.11) +
                         (Cymbal() * 0.3 + Sparkle(8, 0.7)).After(0.66));
    shelf.AddRinging("sting", Clear, Play(Brass, "F4+A4+C5 G4+B4+D5 G4+C5+E5:4", 0.12));
    shelf.Add("tally", Under * 1.5, Play(Marimba, "C5 E5 D5 G5 E5 A5 G5 C6 A5 D6 C6 E6 D6 G6 E6 A6", 0.045));
    shelf.AddRinging("tally_end", Clear, Play(Bell, "C6+G6:3", 0.1));
    // Wrapped pads this to exactly one second, so that when looped the high and low clangs keep
    // alternating every half second.
    shelf.Add("revive_timer", Soft,
              (Clang(Pitch("G5"), 0.07) + Drum(98) + Clang(Pitch("C5"), 0.07).After(0.5)).Wrapped(1));
    shelf.Add("count_tick", Clear, Play(Lead, "G4", 0.16));
    shelf.AddRinging("count_go", Clear, Play(Lead, "C5+G5", 0.42));
    shelf.AddRinging("chest_opening", Loud, ChestOpening());
    shelf.Add("card_flip", Soft, Whoosh({1500, 4500}, 0.12));
    shelf.Add("card_whoosh", Soft, Whoosh({500, 3200}, 0.32));
    shelf.AddRinging("card_pop", Clear, Chirp({300, 1200}, 0.07) + Play(Bell, "- C6+E6:2", 0.05) * 0.5);
}

// In the takes, `shift` raises the parts that carry the pitch, while some noise and end points
// stay put, so the three versions keep the same character.
void AddMoveSounds(Shelf& shelf) {
    // A jump from the ground is played twice at once.
    shelf.AddTakes("jump", Soft * 0.7, [](double shift) {
        return Chirp({262 * shift, 620 * shift}, 0.17) + Whoosh({700, 2400}, 0.2) * 0.8;
    });
    shelf.AddTakes("slide", Soft, [](double shift) {
        return Sound::Noise(0.5).BandPass({2200 * shift, 450}, 1.2).Held(0.03, 0.42) +
               Chirp({392 * shift, 180}, 0.14) * 0.25;
    });
    shelf.AddTakes("land", Soft * 0.8, [](double shift) { return Thud(120 * shift, 0.13); });
    shelf.AddTakes("skid_land", Soft, [](double shift) {
        return Thud(95 * shift, 0.2) + Whoosh({2600, 1100}, 0.3) * 0.7;
    });
    shelf.AddTakes("dodge", Soft * 0.8, [](double shift) { return Whoosh({650 * shift, 2300 * shift}, 0.16); });
    shelf.AddTakes("spring", Clear, [](double shift) { return Boing(196 * shift, 0.65); });
    shelf.AddTakes("grind", Under, [](double shift) { return Grind(1570 * shift, 4); });
    shelf.AddTakes("cheer", Clear, [](double shift) {
        return Sound::Tone({523 * shift, 1046 * shift}, 0.5, {1}, {7, 0.02}).Held(0.05, 0.2);
    });
    // Both parts last exactly one second, so their sum loops as well. Seed 2 gives the wind other
    // noise than the motor's hiss.
    shelf.Add("flying", Under * 1.3,
              Motor(98, {9, 0.3}, 900) * 0.4 + Sound::Noise(1.25, 2).LowPass(600).Seamless(0.25) * 2);
    shelf.Add("ramp", Clear, Whoosh({300, 2600}, 0.7));
    shelf.Add("glider_open", Clear,
              Whoosh({350, 2800}, 0.45) * 2 + Thud(170, 0.12).After(0.3) + Play(Marimba, "C5 G5 C6", 0.1) * 0.5);
    shelf.Add("glider_close", Soft, Whoosh({2400, 380}, 0.4) * 2 + Play(Marimba, "G5 E5 C5", 0.09) * 0.4);
    // Motor's own throb acts on its tone only. The outer trembling at the same 16 Hz makes the
    // hiss pulse along with it.
    shelf.Add("helicopter", Under * 1.3, Motor(49, {16, 0.8}, 500).Trembling({16, 0.7}));
    shelf.Add("rope", Soft, Whoosh({600, 1800}, 0.6).Trembling({26, 0.9}));
    shelf.Add("jetpack", Clear,
              Sound::Noise(0.5).LowPass({700, 3200}, 1.5).Struck(0.02) * 2 + Chirp({196, 784}, 0.3) * 0.4);
}

void AddPickupSounds(Shelf& shelf) {
    shelf.Add("coin", Soft * 0.85,
              Sound::Tone(Pitch("C6"), 0.2, {1, 0.3, 0.1}).Struck(0.002) + Chirp(Pitch("G5"), 0.03) * 0.5);
    shelf.AddRinging("power_up", Clear, Play(Pluck, "C5 E5 G5 C6 E6 G6:3", 0.045) + Sparkle(5, 0.25).After(0.2));
    shelf.Add("magnet_on", Soft, Sound::Tone({131, 523}, 0.45, Square(7)).Trembling({24, 0.6}).Held(0.03, 0.2));
    shelf.Add("magnet_off", Soft, Sound::Tone({523, 131}, 0.45, Square(7)).Trembling({18, 0.6}).Held(0.02, 0.3));
    shelf.AddRinging("chest_card", Clear, Play(Bell, "G5 D6 G6:2", 0.055));
    // The rest lasts 3 * 0.06 = 0.18 seconds, just as long as the three marimba notes, so the
    // bells answer them.
    shelf.AddRinging("letter", Clear, Play(Marimba, "C5 E5 G5", 0.06) + Play(Bell, "-:3 C6+E6:3", 0.06) * 0.7);
    shelf.AddRinging("poof", Clear, Whoosh({3000, 500}, 0.25) * 2 + Sparkle(7, 0.35));
    shelf.AddRinging("board_on", Clear,
                     Clang(700, 0.06) + Sound::Tone({131, 523}, 0.35, Sawtooth(8)).Held(0.05, 0.15) * 0.6 +
                         Play(Bell, "-:5 C6+G6:2", 0.06) * 0.5);
    shelf.Add("boost", Under * 1.5, Motor(131, {14, 0.5}, 1900));
    shelf.Add("explosion", Loud, Boom(0.9) + Clatter(9, 0.55, 420).After(0.08) * 0.35);
}

void AddCrashSounds(Shelf& shelf) {
    shelf.AddTakes("hit", Loud, [](double shift) {
        return Thud(110 * shift, 0.3) + Chirp({520 * shift, 150}, 0.25) * 0.35;
    });
    shelf.AddTakes("hit_bus", Loud, [](double shift) { return Thud(80 * shift, 0.35) + Clang(165 * shift, 0.7); });
    shelf.AddTakes("hit_wood", Loud,
                   [](double shift) { return Thud(140 * shift, 0.18) + Clatter(7, 0.35, 380 * shift) * 0.8; });
    shelf.AddTakes("hit_sign", Clear, [](double shift) {
        return Thud(150, 0.12) + Clang(440 * shift, 0.9).Trembling({11, 0.5});
    });
    shelf.AddTakes("hit_enemy", Clear, [](double shift) { return Thud(160, 0.14) + Boing(330 * shift, 0.3) * 0.6; });
    // Motor loops cleanly only at a whole number of hertz, hence the rounding: 65 * 1.1225 = 72.96
    // becomes 73, and 65 * 1.26 = 81.9 becomes 82.
    shelf.AddTakes("bus_moving", Under, [](double shift) { return Motor(std::round(65 * shift), {13, 0.4}, 420); });
    shelf.AddTakes("bus_idle", Under, [](double shift) { return Motor(std::round(49 * shift), {8, 0.7}, 240); });
    shelf.Add("splash", Loud,
              Sound::Noise(0.8).BandPass({2600, 700}, 0.7).Struck(0.02) * 2 + Scatter(9, 0.6, [](RandomSource& random) {
                  const double pitch = random.Range(350.0f, 900.0f);
                  return Chirp({pitch, pitch * 1.9}, 0.06) * 0.35;
              }));
    shelf.Add("tyre_skid", Soft,
              Sound::Tone({1250, 930}, 0.6, {1, 0.3}, {31, 0.025}).Held(0.04, 0.3) + Whoosh({1800, 900}, 0.6) * 2);
    shelf.Add("board_lost", Clear, Clatter(6, 0.3, 620) + Play(Pluck, "G5 E5 C5 G4:3", 0.07) * 0.8);
    shelf.Add("rocket_start", Loud,
              Sound::Noise(1.3).LowPass({300, 3000}, 1.4).Held(0.15, 0.7) * 2 + Chirp({98, 784}, 1.2) * 0.3);
    shelf.Add("rocket", Under * 1.3, Motor(65, {21, 0.4}, 700));
    shelf.Add("rocket_crash", Loud, Boom(1.2));
}

} // namespace

// The order here is only the order in which the files are written.
std::vector<Recording> Effects() {
    Shelf shelf;
    AddMenuSounds(shelf);
    AddMoveSounds(shelf);
    AddPickupSounds(shelf);
    AddCrashSounds(shelf);
    return shelf.Take();
}

// A breeze, far traffic and birds.
Recording Ambience() {
    constexpr double Length = 16;
    // The 18 seconds of noise fold into 16, and the trembling makes exactly three swells in that
    // time, so the end meets the start.
    Sound street = Sound::Noise(Length + 2).LowPass(420).Seamless(2).Trembling({3 / Length, 0.4});
    for (const double at : {2.0, 9.5}) street.Add(Whoosh({520, 260}, 4.5), at, 0.9);
    RandomSource random(11);
    // A bird may begin just before the end and call beyond it. The Wrapped at the end carries
    // those calls round to the start of the loop.
    for (double at = 0.4; at < Length; at += random.Range(1.2f, 3.0f)) {
        const double pitch = random.Range(2300.0f, 3500.0f);
        // Counts down to 1, so the first call sounds 0.12 seconds after `at`. The calls of one
        // bird share a starting pitch and differ in where they glide to.
        for (int call = random.Range(2, 5); call > 0; --call) {
            street.Add(Chirp({pitch, pitch * random.Range(0.8f, 1.35f)}, 0.08).InRoom(0.6), at + call * 0.12, 0.06);
        }
    }
    return {"ambience", {street.Wrapped(Length)}, 0.063};
}

} // namespace tobbin::studio
