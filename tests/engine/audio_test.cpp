/*
 * Covers the audio engine at three levels: the play state of a source, the samples that the mixer
 * puts out, and the reading of WAV data. The source tests run both with and without an open
 * loopback device and look only at position and play state. The mixer tests open the loopback,
 * step the engine and render a sixtieth of a second at a time, then judge loudness by the highest
 * sample. Step has to come before each render whose result should show a changed setting.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

// Makes a sine wave by moving the phase on 0.0625 radians per sample. The amplitude must fit a
// 16-bit sample, so it has to stay below 32768.
AudioClipPtr Tone(float seconds, float amplitude = 8000) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Audio::LoopbackRate));
    for (float phase = 0; std::int16_t & sample : samples)
        sample = static_cast<std::int16_t>(amplitude * std::sin(phase += 0.0625f));
    return MakeAudioClip("tone", std::move(samples));
}

/// Runs with a device and without one, since the game must not be able to tell.
class Sources : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The loopback is opened only when the parameter is true; otherwise the source has to keep
        // time with no device at all.
        ASSERT_TRUE(!GetParam() || Audio::OpenLoopback());
        source = Spawn<AudioSource>();
        source->SetClip(Tone(1));
    }

    Ref<AudioSource> source;
};
INSTANTIATE_TEST_SUITE_P(Device, Sources, testing::Bool());

TEST_P(Sources, PlayContinuesAPausedClipAndRestartsAPlayingOne) {
    source->Play();
    Step(30);
    source->Pause();
    Step(60);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // Thirty frames were played before the pause, and the sixty paused ones must not count.
    EXPECT_NEAR(source->Position(), 0.5f, 1e-3);
    source->Play();
    EXPECT_EQ(source->Position(), 0);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_P(Sources, AMutedClipRunsOnAtItsPitchWhateverTheTimeScale) {
    Time::SetScale(0);
    source->Mute = true;
    source->Pitch = 2;
    source->Play();
    // At pitch 2 the one-second clip takes 30 frames, so it still plays after 29 and has ended
    // after 31. The time scale of 0 must not hold it up.
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(Sources, ALoopLastsUntilItsObjectIsDeactivatedButOneShotsNeverLoop) {
    source->Loop = true;
    source->PlayOneShot(Tone(0.2f));
    EXPECT_TRUE(source->IsPlaying());
    // The one-shot lasts 12 frames. If it obeyed Loop, it would still be playing after 15.
    Step(15);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    Step(150);
    // 150 frames are 2.5 s, which is two whole rounds of the clip and half of a third.
    EXPECT_NEAR(source->Position(), 0.5f, 1e-3);
    source->Self().SetActive(false);
    // Play on an inactive object must leave the source stopped.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

class Mix : public EngineTest {
protected:
    /// The loudest sample of a frame, once the mixer has finished fading to its new settings.
    static double Level() {
        std::vector<std::int16_t> samples;
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            samples = Audio::RenderLoopback(Audio::LoopbackRate / 60);
        }
        // Only the last of the four frames is measured, since the earlier ones may still hold part
        // of the fade.
        return std::ranges::max(samples);
    }
};

TEST_F(Mix, FollowsVolumeMuteSuspensionAndDestruction) {
    constexpr double Dither = 20;
    ASSERT_TRUE(Audio::OpenLoopback());
    auto& source = Spawn<AudioSource>();
    source.SetClip(Tone(5));
    source.Play();
    const double full = Level();
    EXPECT_GT(full, 3000);

    source.Volume = 0.5f;
    EXPECT_NEAR(Level(), full / 2, full / 20);
    source.Mute = true;
    EXPECT_LT(Level(), Dither);
    source.Mute = false;
    Audio::SetSuspended(true);
    // Suspension silences the mix but leaves the source in its playing state, so the sound is back
    // at half volume afterwards.
    EXPECT_LT(Level(), full / 50);
    EXPECT_TRUE(source.IsPlaying());
    Audio::SetSuspended(false);
    EXPECT_NEAR(Level(), full / 2, full / 20);
    source.Self().Destroy();
    EXPECT_LT(Level(), full / 50);
}

TEST_F(Mix, ChannelsAreFreedForLaterSounds) {
    ASSERT_TRUE(Audio::OpenLoopback());
    auto& source = Spawn<AudioSource>();
    const AudioClipPtr silence = MakeAudioClip("silence", std::vector<std::int16_t>(1000));
    for (int sound = 0; sound < 200; ++sound) source.PlayOneShot(silence);
    // Gives the mixer some frames in which to let go of the finished silent sounds. If they kept
    // their channels, the tone below could find none free and Level would stay near zero.
    Level();
    source.PlayOneShot(Tone(1));
    EXPECT_GT(Level(), 3000);
}

TEST_F(Mix, SoundsThatWouldClipTogetherAreBroughtJustUnderFullScaleAndTheMixComesBackAfterThem) {
    constexpr double FullScale = 32767;
    ASSERT_TRUE(Audio::OpenLoopback());
    auto& source = Spawn<AudioSource>();
    source.SetClip(Tone(10));
    source.Play();
    const double alone = Level();

    // Three copies in step, each well over a third of full scale in each speaker.
    const AudioClipPtr loud = Tone(0.5f, 30000);
    for (int copy = 0; copy < 3; ++copy) source.PlayOneShot(loud);
    int highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // The unary plus turns the 16-bit sample into an int, so that both arguments of std::max
        // have the same type.
        highest = std::max(highest, +std::ranges::max(Audio::RenderLoopback(Audio::LoopbackRate / 60)));
    }
    // The peak must land between 0.8 and 0.92 of full scale, about 26200 to 30100. The lower bound
    // rules out a mixer that merely turns everything far down.
    EXPECT_LT(highest, FullScale * 0.92);
    EXPECT_GT(highest, FullScale * 0.8);

    Step(60);
    // A second later the long tone must be back at its own level, so the reduction does not
    // outlast the loud sounds.
    EXPECT_NEAR(Level(), alone, alone / 20);
}

TEST_F(Mix, AClipThatSwellsPartWayThroughIsBroughtDownBeforeItsPeakAtAnyPitchLoopedOrLayered) {
    constexpr double FullScale = 32767;
    // Quiet, then near full scale from a moment that falls inside a frame, at every pitch below.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(0.4f * Audio::LoopbackRate));
    for (std::size_t at = 0; at < samples.size(); ++at) {
        // The clip lasts 24 frames at pitch 1 and swells after 18. At pitch 0.8 that is frame 22.5
        // and at 2.6 about 6.9, so a mixer that looks only at the start of a frame would be caught
        // out.
        const float amplitude = at < samples.size() * 3 / 4 ? 300.f : 30000.f;
        samples[at] = static_cast<std::int16_t>(amplitude * std::sin(0.0625f * static_cast<float>(at)));
    }
    const AudioClipPtr swell = MakeAudioClip("swell", std::move(samples));

    struct Case {
        float pitch;
        bool layered; ///< As one-shots on one source, or each looped on a source of its own.
    };
    for (const auto [pitch, layered] : {Case{0.8f, true}, Case{1.7f, true}, Case{1.3f, false}, Case{2.6f, false}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << pitch << (layered ? ", layered" : ", looped"));
        ASSERT_TRUE(Audio::OpenLoopback());
        auto& under = Spawn<AudioSource>();
        under.SetClip(Tone(10, 15000));
        under.Play();
        Level();
        for (int copy = 0; copy < 3; ++copy) {
            // When layered, the first copy gets a new source and the other two go onto the one
            // that already plays the tone, whose pitch then changes as well. When looped, each
            // copy has a source of its own.
            auto& source = layered && copy > 0 ? under : Spawn<AudioSource>();
            source.Pitch = pitch;
            if (layered) {
                source.PlayOneShot(swell);
            } else {
                source.SetClip(swell);
                source.Loop = true;
                source.Play();
            }
        }
        int highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            highest = std::max(highest, +std::ranges::max(Audio::RenderLoopback(Audio::LoopbackRate / 60)));
        }
        EXPECT_LT(highest, FullScale * 0.92);
        // Each case opens the loopback for itself, so the audio is stopped before the next one
        // begins.
        Audio::Stop();
    }
}

TEST(Wav, IsReadPastOtherChunksAndRefusedWhenCutShort) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The LIST chunk has
    // an odd length of 1 and so is followed by a padding byte, which the reader must step over to
    // find the next chunk.
    const std::string_view wav = "RIFF\0\0\0\0WAVE"
                                 "LIST\1\0\0\0x\0"
                                 "fmt \x10\0\0\0\1\0\2\0\x22\x56\0\0\0\0\0\0\4\0\x10\0"
                                 "data\4\0\0\0\1\0\xff\xff"sv;
    const AudioClipPtr clip = DecodeWav("pair", wav);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, -1}));
    EXPECT_EQ(clip->sampleRate, 22050);
    // Tries each shorter prefix, from the empty one up to one byte short of the whole.
    for (std::size_t size = 0; size < wav.size(); ++size) EXPECT_FALSE(DecodeWav("cut", wav.substr(0, size))) << size;
}

} // namespace
} // namespace tobbin
