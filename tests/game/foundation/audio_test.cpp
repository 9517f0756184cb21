/*
 * Checks which sounds start, at what pitch and volume, and how many play at once. Build sets up a
 * camera with the music source and a manager with the sound controller, and a recorder notes each
 * clip that starts. A case fills the controller's clip slots after Build and then steps one frame,
 * because sounds asked for before that frame are dropped.
 */
#include "game/foundation/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/player/player_state.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

using Names = std::vector<std::string>;
using Sounds = GameAudioController;

// 1000 samples at 1000 per second last one second, which the waits below rely on.
AudioClipPtr Clip(std::string name) {
    return MakeAudioClip(std::move(name), std::vector<std::int16_t>(1000), 1000); // One second.
}

class Sound : public EngineTest {
protected:
    void Build() {
        Object& camera = Spawn<Camera>().Self();
        m_music = camera.Add<AudioSource>();
        Spawn<AudioManager>().Self().Add<Sounds>();
        Audio::SetRecorder([this](const AudioClip& clip, const AudioSource& source) {
            m_started.push_back(clip.name);
            m_pitch = source.Pitch;
        });
    }

    // Counts only sources below the manager. The music source sits on the camera and is left out.
    static int Playing() {
        const auto sources = AudioManager::Manager->Self().GetAllInChildren<AudioSource>();
        return static_cast<int>(std::ranges::count_if(sources, [](const auto& each) { return each->IsPlaying(); }));
    }

    Ref<AudioSource> m_music;
    Names m_started;
    float m_pitch = 0;
};

TEST_F(Sound, IsSilentRatherThanFailingWhileAnythingIsMissing) {
    const auto playAll = [] {
        Sounds::PlayJump();
        Sounds::PlayCoin(true);
        Sounds::PlayStar();
        Sounds::PlayMainMusic();
        Sounds::PlayRiding(true, PlayerState::Grinding);
    };
    playAll();
    Build();
    // Only one slot is filled. The calls before the first frame stay silent, and after it the star
    // alone is heard while the empty slots are passed over.
    Sounds::Instance->Star = Clip("star");
    playAll();
    EXPECT_EQ(m_started, Names{});
    Step();
    playAll();
    EXPECT_EQ(m_started, Names{"star"});
}

TEST_F(Sound, ThePoolDropsAnEleventhSoundAndKeepsPausedOnes) {
    Build();
    Step();
    AudioManager& player = *AudioManager::Manager;
    for (int i = 0; i < 11; ++i) player.PlaySound(Clip("any"));
    player.PauseAll();
    // Twice the length of a clip, so sounds that ran on while paused would have ended and made
    // room for "late".
    Wait(2);
    player.PlaySound(Clip("late"));
    EXPECT_EQ(m_started, Names(10, "any"));
    player.ResumeAll();
    EXPECT_EQ(Playing(), 10);
    Wait(1.1f);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(Sound, CoinsClimbFifteenSemitonesAndStartOverAfterAPause) {
    Build();
    Sounds::Instance->MoneyChings = {Clip("coin")};
    Step();
    Sounds::PlayCoin(true);
    EXPECT_EQ(m_pitch, 1);
    // The first coin plays at pitch 1 and each later one a semitone higher, up to fourteen steps:
    // 2^(14/12) is about 2.2449. With 20 more coins the pitch must hold there. Gaps of 0.7 seconds
    // keep the climb going; 0.85 ends it.
    for (int coin = 0; coin < 20; ++coin) {
        Wait(0.7f);
        Sounds::PlayCoin(true);
    }
    EXPECT_NEAR(m_pitch, 2.2449f, 1e-3f);
    Wait(0.85f);
    Sounds::PlayCoin(true);
    EXPECT_EQ(m_pitch, 1);
}

TEST_F(Sound, OneRideLoopFollowsThePlayer) {
    Build();
    Sounds::Instance->Grinds = {Clip("grind")};
    Sounds::Instance->Flying = Clip("flying");
    Step();
    // Ground contact, player state and loops expected. Each wait outlasts the one-second clip, so
    // a sound still playing must be looping. The repeated second step must not start it again,
    // which is why "grind" is recorded twice and not three times.
    const std::tuple<bool, PlayerState, int> steps[] = {
        {true, PlayerState::Grinding, 1}, {true, PlayerState::Grinding, 1}, {false, PlayerState::Grinding, 0},
        {true, PlayerState::Grinding, 1}, {false, PlayerState::Flying, 1},  {false, PlayerState::Dead, 0}};
    for (const auto& [onGround, state, loops] : steps) {
        Sounds::PlayRiding(onGround, state);
        Wait(1.5f);
        EXPECT_EQ(Playing(), loops);
    }
    EXPECT_EQ(m_started, (Names{"grind", "grind", "flying"}));
}

TEST_F(Sound, AStoredMuteWinsOverEveryVolumeFromTheFirstMoment) {
    // Stored before Build, so the mute has to be picked up while the objects are being made.
    PlayerData::SetBoolSecure("MusicMuted", true);
    Build();
    EXPECT_TRUE(AudioManager::MusicMuted);
    Step();
    Sounds::SetVolume(0.7f);
    Sounds::Instance->Self().SendMessage("MuteForVideo");
    Sounds::Instance->Self().SendMessage("ResumeFromVideo");
    EXPECT_EQ(m_music->Volume, 0);

    AudioManager::Manager->UnMuteMusic();
    EXPECT_EQ(m_music->Volume, 1);
    // The default is true here, so a false answer proves that the unmuting was stored.
    EXPECT_FALSE(PlayerData::GetBoolSecure("MusicMuted", true));
}

TEST_F(Sound, NamedSoundsUseTheirSlotsAndTheMusicDoesNotRestart) {
    Build();
    Sounds& slots = *Sounds::Instance;
    slots.CountdownGo = Clip("tick");
    slots.Lands = {Clip("land")};
    slots.SkidLands = {Clip("skid")};
    slots.MainMusic = Clip("music");
    Step();
    Sounds::PlayCountdown();
    // Just below 1 still takes an ordinary landing; 1 itself takes the skid.
    Sounds::PlayLand(0.99f);
    Sounds::PlayLand(1);
    Sounds::PlayMainMusic();
    Sounds::PlayMainMusic();
    EXPECT_EQ(m_started, (Names{"tick", "land", "skid", "music"}));
}

} // namespace
} // namespace tobbin
