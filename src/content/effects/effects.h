#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

/// The particle effects. Each has a ParticleSystem on its root, except where noted.
enum class Effect {
    // Start switched off; play when switched on, and then switch themselves off.
    Coin,
    Death,
    Punch,
    Star,
    Stumble,
    TunnelExplosion,
    Splash,
    JetpackFlame,
    BuildSmoke,  ///< Hides a house's building site for two seconds.
    CameraSmoke, ///< Belongs on the camera's own origin; hides the building site for about a second.
    Confetti,    ///< In canvas units, for the UI.

    // Start switched off; run for as long as they are on.
    PowerupGlow, ///< Its emitter is its first child, and takes that system's colour.
    GrindSparks,
    Lightning,
    SlideDust,
    SpeedStreaks,

    // Stay switched on, and wait for ParticleSystem::Play.
    Smoke,
    Multiplier,
    SplashDrops,
    SwimRipples,

    /// Plays as soon as it is made, and then destroys itself.
    CollectablePop,

    Count
};

TemplatePtr EffectTemplate(Effect effect);

/// A new copy of the effect at its parent's origin.
Object& AddEffect(Object& parent, Effect effect);

inline constexpr Color MagnetGlowColor = Color::Hex(0xff5a6e);
inline constexpr Color CoinGlowColor = Color::Hex(0xffd23c);
inline constexpr Color ScoreGlowColor = Color::Hex(0xb07bff);

} // namespace tobbin::content
