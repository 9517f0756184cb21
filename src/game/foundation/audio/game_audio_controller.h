#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

namespace tobbin {

enum class PlayerState;

/// The clips of the game's sounds, filled by the scene. A sound with several is played as one of them at random.
struct GameSoundSlots {
    using Clips = std::vector<AudioClipPtr>;

    AudioClipPtr MainMusic, AmbientNoise;

    // Menus.
    AudioClipPtr MenuForward, MenuBack, MenuBongoTry, MenuAchievement, MenuMultiplierPower, FacebookOpen, ShopUpgrade;
    AudioClipPtr StandardUIClick, BackUIClick, UIUnlock, HighScore, HighScoreSting, Star, AdCoin;
    AudioClipPtr ScoreTally, ScoreTallyEnd, GameOverTimer, ChestOpening, CardFlip, Whoosh, FlipPop;
    AudioClipPtr CountdownGo; ///< The tick, despite its name.
    AudioClipPtr Countdown;   ///< The final "go".

    // Moves.
    Clips Jumps, Slides, Lands, SkidLands, Dodges, Grinds, Springs, MaleMegaRamps, FemaleMegaRamps;
    AudioClipPtr RideNormal, RideFreewheel, RidePower, Flying, WoodRamp, MegaRamp;
    AudioClipPtr GliderOpen, GliderClose, HelicopterRope, JetpackSFX;

    // Pickups. Only the first coin sound is played.
    Clips MoneyChings;
    AudioClipPtr PowerupPickup, MagnetOn, MagnetOff, PickupChestCard, PickupLetter, SpellPoof, HelmetEquip;
    AudioClipPtr SmashThroughBoostSFX, SmashThroughExplosionSFX, BeatChaseScoreSFX;

    // Obstacles and crashes.
    Clips DefaultHits, BusHits, WoodHits, SignHits, EnemyHits, BusMovings, BusStationarys;
    AudioClipPtr WaterSplash, CarSkid, HelmetLost, DeathRocketStart, DeathRocketHitGround;
};

/// The game's sounds by name, its music, and the loop that sounds under the runner.
/// Every operation does nothing while the controller, the sound player or the clip is missing.
class GameAudioController : public Component, public GameSoundSlots {
    using Slots = GameSoundSlots;

public:
    enum class RideState { NONE, NORMAL, MEGA_HILL, MEGA_RAMP, FLYING, GRINDING, INAIR };

    static inline Ref<GameAudioController> Instance;

    // Menus.
    static void PlayMenuForward() { Play(&Slots::MenuForward); }
    static void PlayMenuBack() { Play(&Slots::MenuBack); }
    static void PlayMissionForward() { Play(&Slots::MenuForward); }
    static void PlayMissionBack() { Play(&Slots::MenuBack); }
    static void PlayStandardUIClick() { Play(&Slots::StandardUIClick); }
    static void PlayBackUIClick() { Play(&Slots::BackUIClick); }
    static void PlayShopUpgrade() { Play(&Slots::ShopUpgrade); }
    static void PlayFacebookPopupOpen() { Play(&Slots::FacebookOpen); }
    static void PlayUIUnlock() { Play(&Slots::UIUnlock); }
    static void PlayHighScore() { Play(&Slots::HighScore); }
    static void PlayHighScoreSting() { Play(&Slots::HighScoreSting); }
    static void PlayStar() { Play(&Slots::Star); }
    static void PlayScoreTally() { Play(&Slots::ScoreTally); }
    static void StopScoreTally() { Stop(&Slots::ScoreTally); }
    static void PlayScoreTallyEnd() { Play(&Slots::ScoreTallyEnd); }
    static void PlayGameOverTimer() { Loop(&Slots::GameOverTimer); }
    static void StopGameOverTimer() { Stop(&Slots::GameOverTimer); }
    static void PlayChestOpening() { Play(&Slots::ChestOpening); }
    static void PlayCardFlip() { Play(&Slots::CardFlip); }
    static void PlayCardWhoosh() { Play(&Slots::Whoosh); }
    static void PlayCardFlipPop() { Play(&Slots::FlipPop); }

    // The resume countdown: each tick, then its end.
    static void PlayCountdown() { Play(&Slots::CountdownGo); }
    static void PlayCountdownGo() { Play(&Slots::Countdown); }

    // Moves.
    static void PlayJump() { Play(&Slots::Jumps); }
    static void PlaySlide() { Play(&Slots::Slides); }
    static void PlayDodge() { Play(&Slots::Dodges); }
    static void PlaySpring() { Play(&Slots::Springs); }
    static void PlayJetpackSFX() { Play(&Slots::JetpackSFX); }
    static void PlayGliderOpen() { Play(&Slots::GliderOpen); }
    static void PlayGliderClose() { Play(&Slots::GliderClose); }
    static void PlayHelicopterRope() { Play(&Slots::HelicopterRope); }
    static void PlayMegaRamp() { Play(&Slots::MegaRamp); }
    static void PlayMegaRampStart() { Play(&Slots::FemaleMegaRamps); }

    // Pickups.
    static void PlayPowerupPickup() { Play(&Slots::PowerupPickup); }
    static void PlayMagnetOn() { Play(&Slots::MagnetOn); }
    static void PlayMagnetOff() { Play(&Slots::MagnetOff); }
    static void PlayChestCardPickup() { Play(&Slots::PickupChestCard); }
    static void PlayMysteryCardPickup() { Play(&Slots::SpellPoof); }
    static void PlayPickupLetter() { Play(&Slots::PickupLetter); }
    static void PlayHelmetEquip() { Play(&Slots::HelmetEquip); }
    static void PlayBeatChaseScore() { Play(&Slots::BeatChaseScoreSFX); }

    // Crashes.
    static void PlayHitDefault() { Play(&Slots::DefaultHits); }
    static void PlayHitBus() { Play(&Slots::BusHits); }
    static void PlayHitWood() { Play(&Slots::WoodHits); }
    static void PlayHitSign() { Play(&Slots::SignHits); }
    static void PlayCarSkid() { Play(&Slots::CarSkid); }
    static void PlayHelmetLost() { Play(&Slots::HelmetLost); }
    static void PlayDeathRocketStart() { Play(&Slots::DeathRocketStart); }
    static void PlayDeathRocketLand() { Play(&Slots::DeathRocketHitGround); }

    static void PlayCoin(bool raisePitch);

    /// Skids after a second or more in the air.
    static void PlayLand(float timeInAir);

    /// Takes a KXObstacleDefinition::HitSound.
    template <class HitSound>
    static void PlayObstacleHit(HitSound kind) {
        PlayHitOfKind(static_cast<int>(kind));
    }

    /// Takes a KXObstacleDefinition::IdleSound. Null for a silent obstacle.
    template <class IdleSound>
    static AudioClipPtr GetIdleSound(IdleSound kind) {
        return IdleSoundOfKind(static_cast<int>(kind));
    }

    /// Null when there are none.
    static AudioClipPtr RandomClip(const Clips& clips);

    /// Keeps the grind and flight loops in step with the player; called every frame of a run.
    static void PlayRiding(bool onGround, PlayerState state);
    static void PlayGrind();

    /// Stops the ride loops.
    void ResetSounds();
    RideState CurrentRideState() const { return m_CurrentRideState; }

    /// Does not restart the music when it is already on.
    static void PlayMainMusic();
    static void PlayAmbientStreet();

    /// For screens that want silence; apart from the player's music switch.
    static void PauseMusic();
    static void ResumeMusic();

    /// The music's volume. Ignored while the player has it switched off.
    static void SetVolume(float volume);

    // Native code sends these two as messages.
    void MuteForVideo();
    void ResumeFromVideo();

protected:
    void OnCreate() override;
    void OnMessage(std::string_view name, std::string_view argument) override;

private:
    static void Play(AudioClipPtr Slots::*slot);
    static void Play(Clips Slots::*slot);
    static void Loop(AudioClipPtr Slots::*slot);
    static void Stop(AudioClipPtr Slots::*slot);
    static void PlayHitOfKind(int kind);
    static AudioClipPtr IdleSoundOfKind(int kind);

    RideState m_CurrentRideState = RideState::NONE;
    AudioClipPtr m_currentGrind;
};

} // namespace tobbin
