/*
 * Measures the game's audio as 16-bit samples, taken either from the clips themselves or from the
 * engine's loopback device. The three helpers at the top turn samples into numbers: an average
 * level, a highest sample and a decibel figure. The fixtures step the game one frame, render a
 * sixtieth of a second of output, and repeat, so sound advances in time with play. Tests that
 * listen must open the loopback device before anything sounds. The first two tests look only at
 * slots and clip data, while the others judge the mix against limits given as shares or decibels
 * of full scale.
 */
#include "content/cast/accessories.h"
#include "content/sound/sound.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/player/run_test.h"
#include "game/world/coins/game_coin_manager.h"
#include "support/game_test.h"

#include <map>
#include <numeric>

namespace tobbin {
namespace {

// The largest positive 16-bit sample. The most negative one, -32768, lies one further out, so a
// share of full scale can come out a hair above 1.
constexpr double FullScale = 32767;

// Root mean square as a share of full scale: samples that all stand at 16384 or -16384 give about
// 0.5. There must be at least one sample, since the sum is divided by their number.
double Loudness(std::span<const std::int16_t> samples) {
    // The start value and the lambda's parameter are doubles on purpose. A full-scale sample
    // squares to about 1.07 billion, so an int sum would overflow at the third one.
    const double energy = std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus(),
                                                [](double sample) { return sample * sample; });
    return std::sqrt(energy / static_cast<double>(samples.size())) / FullScale;
}

// Takes the larger swing to either side of zero, so -9000 and 4000 give 9000. The span must not be
// empty.
int Peak(std::span<const std::int16_t> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Both signs promote the 16-bit values to int. That lets -32768 become 32768 and gives
    // std::max two arguments of one type.
    return std::max(-lowest, +highest);
}

// Converts an amplitude share, not an energy: 1 gives 0, a half about -6, a tenth -20, and 0 gives
// minus infinity.
double Decibels(double shareOfFullScale) {
    return 20 * std::log10(shareOfFullScale);
}

class SoundTest : public GameTest {
protected:
    struct Heard {
        double loudness; ///< Of its loudest tenth of a second, in decibels of full scale.
        double peak;     ///< In decibels of full scale.
    };

    /// Plays a clip alone through the loopback device, to its end.
    static Heard HearAlone(const AudioClipPtr& clip) {
        constexpr int FramesATenth = 6;
        AudioSource& source = Spawn<AudioSource>();
        source.SetClip(clip);
        source.Play();
        std::vector<double> energies; // Of each frame.
        int peak = 0;
        // The counter moves only in frames after which the source is no longer playing, so the
        // loop covers the whole clip and then six more frames for what still rings out. Even the
        // shortest clip thus yields six energies, enough for one full window below.
        for (int after = 0; after < FramesATenth; after += source.IsPlaying() ? 0 : 1) {
            Step();
            const std::vector<std::int16_t> heard = Audio::RenderLoopback(Audio::LoopbackRate / 60);
            peak = std::max(peak, Peak(heard));
            // Squared again because levels average as energies. One frame at 0.5 among five silent
            // ones makes 0.25 / 6, whose root is 0.2, whereas averaging the levels themselves
            // would give 0.08.
            energies.push_back(std::pow(Loudness(heard), 2));
        }
        source.Self().Destroy();
        double loudest = 0;
        // The window slides by single frames, so a short burst is measured wherever it starts.
        // Adding to frame, rather than subtracting from the unsigned size, keeps the test from
        // wrapping around.
        for (std::size_t frame = 0; frame + FramesATenth <= energies.size(); ++frame) {
            const auto tenth = energies.begin() + static_cast<std::ptrdiff_t>(frame);
            loudest = std::max(loudest, std::accumulate(tenth, tenth + FramesATenth, 0.0) / FramesATenth);
        }
        return {Decibels(std::sqrt(loudest)), Decibels(peak / FullScale)};
    }

    /// Plays on through the loopback device, and gives the loudness of each tenth of a second.
    std::vector<double> Listen(int seconds) {
        std::vector<double> tenths;
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            std::vector<std::int16_t> heard;
            for (int frame = 0; frame < 6; ++frame) {
                Game().Step();
                std::ranges::copy(Audio::RenderLoopback(Audio::LoopbackRate / 60), std::back_inserter(heard));
            }
            // Goes to the fixture's field, so the figure covers every Listen call of a test and
            // not just the latest.
            peak = std::max(peak, Peak(heard));
            tenths.push_back(Loudness(heard));
        }
        return tenths;
    }

    // Highest sample heard by Listen so far. It starts afresh with each test, because the
    // framework builds a new fixture for each. HearAlone is static and keeps a local of the same
    // name instead.
    int peak = 0;
};

TEST_F(SoundTest, EverySlotThatIsPlayedHasItsClipsAndThoseThatAreStoppedShareNone) {
    content::BuildSound();
    const GameSoundSlots& s = *GameAudioController::Instance;
    // Clips of the slots that the game stops. Each must be found in one slot only, while the clips
    // gathered in others may repeat among themselves.
    std::vector stopped{s.ScoreTally, s.GameOverTimer, s.Flying, s.SmashThroughBoostSFX};
    stopped.insert(stopped.end(), s.Grinds.begin(), s.Grinds.end());
    std::vector others{s.MainMusic,
                       s.AmbientNoise,
                       s.MenuForward,
                       s.MenuBack,
                       s.MenuBongoTry,
                       s.FacebookOpen,
                       s.ShopUpgrade,
                       s.StandardUIClick,
                       s.BackUIClick,
                       s.UIUnlock,
                       s.HighScore,
                       s.HighScoreSting,
                       s.Star,
                       s.ScoreTallyEnd,
                       s.ChestOpening,
                       s.CardFlip,
                       s.Whoosh,
                       s.FlipPop,
                       s.CountdownGo,
                       s.Countdown,
                       s.MegaRamp,
                       s.GliderOpen,
                       s.GliderClose,
                       s.HelicopterRope,
                       s.JetpackSFX,
                       s.PowerupPickup,
                       s.MagnetOn,
                       s.MagnetOff,
                       s.PickupChestCard,
                       s.PickupLetter,
                       s.SpellPoof,
                       s.HelmetEquip,
                       s.SmashThroughExplosionSFX,
                       s.BeatChaseScoreSFX,
                       s.WaterSplash,
                       s.CarSkid,
                       s.HelmetLost,
                       s.DeathRocketStart,
                       s.DeathRocketHitGround};
    for (const auto& takes :
         {s.Jumps, s.Slides, s.Lands, s.SkidLands, s.Dodges, s.Springs, s.FemaleMegaRamps, s.MoneyChings, s.DefaultHits,
          s.BusHits, s.WoodHits, s.SignHits, s.EnemyHits, s.BusMovings, s.BusStationarys}) {
        // An empty list would add nothing to others, so the search for null clips further down
        // could not notice it.
        EXPECT_FALSE(takes.empty());
        others.insert(others.end(), takes.begin(), takes.end());
    }

    EXPECT_FALSE(s.Grinds.empty());
    EXPECT_EQ(std::ranges::count(others, nullptr), 0);
    for (const AudioClipPtr& clip : stopped) {
        ASSERT_TRUE(clip);
        // The clip's own entry in stopped accounts for the one. A second slot holding the same
        // clip, in either list, makes it 2 and fails.
        EXPECT_EQ(std::ranges::count(stopped, clip) + std::ranges::count(others, clip), 1) << clip->name;
    }
}

TEST_F(SoundTest, EveryClipIsThereAndEachLoopJoinsWithoutAClick) {
    content::BuildSound();
    for (const std::string& path : Resources::Paths<AudioClipPtr>()) {
        const auto clip = Resources::Load<AudioClipPtr>(path);
        ASSERT_TRUE(clip) << path;
        // A twentieth of full scale, about 1638, which a silent or nearly silent clip does not
        // reach.
        EXPECT_GT(Peak(clip->samples), FullScale * 0.05) << path;
    }

    const GameSoundSlots& slots = *GameAudioController::Instance;
    std::vector loops{slots.MainMusic, slots.AmbientNoise, slots.Flying, slots.GameOverTimer,
                      slots.SmashThroughBoostSFX};
    // These two machines carry their clip on an AudioSource of their own and not in a slot, so a
    // copy is made to get at it.
    for (const TemplatePtr& machine : {content::DeathRocketTemplate(), content::HelicopterTemplate()}) {
        loops.push_back(Instantiate(machine).Get<AudioSource>()->Clip());
    }
    for (const auto* takes : {&slots.Grinds, &slots.BusMovings, &slots.BusStationarys}) {
        loops.insert(loops.end(), takes->begin(), takes->end());
    }
    for (const AudioClipPtr& loop : loops) {
        ASSERT_TRUE(loop);
        // The step across the join is no bigger than the steps on either side of it.
        const auto at = [&](std::ptrdiff_t frame) {
            // Reads the first channel of a frame and wraps around both ends. With 2000 samples in
            // two channels, frame -1 is sample 1998, the start of the last frame. The size is
            // added only once, so a loop needs at least 1001 frames for the index to stay
            // positive.
            return loop->samples[(std::ssize(loop->samples) + frame * loop->channels) % std::ssize(loop->samples)];
        };
        int nearby = 0;
        for (int frame = -1000; frame < 1000; ++frame) { // Longer than one wave of the deepest engine.
            // Frame 0 is left out because its step is the join itself; counting it would make the
            // comparison below hold for any loop.
            if (frame != 0) nearby = std::max(nearby, std::abs(at(frame) - at(frame - 1)));
        }
        EXPECT_LE(std::abs(at(0) - at(-1)), nearby) << loop->name;
    }
    EXPECT_GE(slots.MainMusic->Length(), 60);
}

TEST_F(SoundTest, EffectsAreEquallyLoudTheMusicSitsUnderThemAndEachLeavesRoomForOthers) {
    ASSERT_TRUE(Audio::OpenLoopback());
    content::BuildSound();
    for (const TemplatePtr& machine : {content::DeathRocketTemplate(), content::HelicopterTemplate()}) {
        Instantiate(machine).Destroy();
    }
    const GameSoundSlots& slots = *GameAudioController::Instance;
    // Keyed by clip name, which also labels failures. Two clips of the same name would leave a
    // single entry.
    std::map<std::string, Heard> effects;
    for (const std::string& path : Resources::Paths<AudioClipPtr>()) {
        const auto clip = Resources::Load<AudioClipPtr>(path);
        if (clip != slots.MainMusic && clip != slots.AmbientNoise) effects[clip->name] = HearAlone(clip);
    }
    const Heard music = HearAlone(slots.MainMusic), ambience = HearAlone(slots.AmbientNoise);

    std::vector<double> loudness;
    for (const auto& [name, heard] : effects) loudness.push_back(heard.loudness);
    // Only the middle element has to land in its sorted place, so a full sort is not needed. With
    // an even number it is the upper of the two middle ones: index 2 of four.
    std::ranges::nth_element(loudness, loudness.begin() + std::ssize(loudness) / 2);
    const double middle = loudness[loudness.size() / 2];
    EXPECT_GT(middle, -19);
    for (const auto& [name, heard] : effects) {
        // 3.5 decibels is a factor of about 1.5 in amplitude either way. Comparing with the median
        // keeps one odd clip from shifting the mark for the rest.
        EXPECT_NEAR(heard.loudness, middle, 3.5) << name;
        // -5.5 decibels is about 53 percent of full scale, so a clip at its highest leaves nearly
        // half the range to others.
        EXPECT_LT(heard.peak, -5.5) << name;
    }
    // Together with the next check this holds the music to a band: if the median effect is at -15,
    // the music must lie between -22 and -17.
    EXPECT_LT(music.loudness, middle - 2);
    EXPECT_GT(music.loudness, middle - 7);
    EXPECT_LT(music.peak, -5.5);
    EXPECT_LT(ambience.loudness, music.loudness);
}

TEST_F(SoundTest, AMinuteOfPlayPeaksJustUnderFullScaleAndTheEffectsStandAboveTheMusic) {
    ASSERT_TRUE(Audio::OpenLoopback());
    BootAsReturningPlayer();
    // Taken before the run is started, as the mark that the run's effects are measured against. It
    // is the loudest tenth of five seconds, not the average.
    const double musicAlone = std::ranges::max(Listen(5));
    Play("tap TapToPlay\nautopilot on");
    const std::vector<double> run = Listen(60);

    // Ten entries make one second. Stepping by ten lands exactly on the end only because Listen
    // returns a multiple of ten.
    for (auto second = run.begin(); second != run.end(); second += 10) {
        EXPECT_GT(*std::max_element(second, second + 10), 0.01) << "Second " << (second - run.begin()) / 10;
    }
    EXPECT_LT(peak, FullScale * 0.98);
    // The lower bound catches a mix that avoids clipping merely by being too quiet.
    EXPECT_GT(peak, FullScale * 0.7);
    // Asks for more than 30 of the 600 tenths, three seconds in all, to be a quarter louder than
    // the music ever was alone.
    EXPECT_GT(std::ranges::count_if(run, [&](double tenth) { return tenth > musicAlone * 1.25; }), 30);
}

/// The moments of a run when the most sounds meet, heard through the loopback device over the music.
class BusyMoments : public RunTest {
protected:
    /// Gives the highest sample of so many frames of the run.
    int PeakOver(int frames) {
        // Advances the run as it listens, so each call continues where the last one ended.
        int highest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            highest = std::max(highest, Peak(Audio::RenderLoopback(Audio::LoopbackRate / 60)));
        }
        return highest;
    }
};

TEST_F(BusyMoments, AMagnetPullingInARowOfCoinsDoesNotClip) {
    ASSERT_TRUE(Audio::OpenLoopback());
    int heard = PeakOver(60);
    PickUp({PowerUpType::Magnet});
    // Three lanes of coins close together, so that the magnet brings one in almost every frame, from the moment the
    // pickup's own sounds start.
    for (int row = 0; row < 40; ++row) {
        for (const float x : {-2.f, 0.f, 2.f}) {
            // Coins go into the m_Coins of a claimed cell as well as being spawned. The rows are
            // one unit apart, from 4 to 43 ahead of the feet.
            Claim()->m_Coins.push_back(
                GameCoinManager::GetInstance()->SpawnCoin(Feet() + Vec3(x, 0.6f, 4 + static_cast<float>(row))));
        }
    }
    const int coinsBefore = GameData::CoinsCollectedOnRun;
    heard = std::max(heard, PeakOver(240));
    // Each lane holds 40 of the 120 coins laid, so passing 60 shows that the magnet drew from the
    // side lanes and the loud moment really took place.
    EXPECT_GT(GameData::CoinsCollectedOnRun - coinsBefore, 60);
    EXPECT_LT(heard, FullScale * 0.98);
}

TEST_F(BusyMoments, AnyHitWithAnySkiddingLandingDoesNotClip) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const GameSoundSlots& slots = *GameAudioController::Instance;
    int loudest = 0;
    for (const auto* hits : {&slots.DefaultHits, &slots.BusHits, &slots.WoodHits, &slots.SignHits}) {
        for (const AudioClipPtr& hit : *hits) {
            for (const AudioClipPtr& skid : slots.SkidLands) {
                // Both sounds are asked for before the next frame runs, so they overlap from the
                // start. The 45 frames that follow render three quarters of a second.
                AudioManager::Manager->PlaySound(hit);
                AudioManager::Manager->PlaySound(skid);
                loudest = std::max(loudest, PeakOver(45));
            }
        }
    }
    EXPECT_LT(loudest, FullScale * 0.98);
}

} // namespace
} // namespace tobbin
