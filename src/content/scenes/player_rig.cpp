/*
 * Assembles the objects for a run: a camera, the input, the animation speed controller and the
 * player. BuildPlayerRig creates them in that order, then fills in the player's templates, effects
 * and helicopter and returns the player component for the caller to go on with. The player must
 * already sit on its object when AddEffects runs, because the effects are hung below that object.
 */
#include "content/scenes/player_rig.h"

#include "content/cast/accessories.h"
#include "content/effects/effects.h"
#include "content/pickups/pickups.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/player/accessories/boost_helicopter.h"
#include "game/player/animation/animation_speed.h"
#include "game/player/camera/camera_attachments.h"
#include "game/player/camera/cs_smooth_follow.h"
#include "game/player/game_player.h"
#include "game/player/input/input_manager.h"
#include "game/player/models/bmx_charace_bike_manager.h"

namespace tobbin::content {
namespace {

void BuildMainCamera() {
    Object& object = Object::Create("Main Camera");
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = GameCamera::runningFOV;
    // The f suffix makes this a float division that gives 0.5625; 9 / 16 in whole numbers would
    // give 0.
    camera.narrowestAspect = 9.0f / 16;

    object.Add<AudioSource>().Loop = true;
    object.Add<csSmoothFollow>();
    object.Add<CameraAttachment>();
}

// Gathers the running effects under one child of the player's object. Some fields take the effect
// object and others its ParticleSystem, so the type of the field decides whether Get is needed.
// The splash and swim fields are lists, here with one entry each.
void AddEffects(GamePlayer& player) {
    Object& effects = player.Self().AddChild("Effects");
    player.CoinParticles = AddEffect(effects, Effect::Coin);
    player.DeathParticles = AddEffect(effects, Effect::Death);
    player.PunchParticles = AddEffect(effects, Effect::Punch);
    player.StarExplosion = AddEffect(effects, Effect::Star);
    player.StumbleParticles = AddEffect(effects, Effect::Stumble);
    player.TunnelBoostExplosion = AddEffect(effects, Effect::TunnelExplosion);
    player.SplashParticleEffect = AddEffect(effects, Effect::Splash);
    player.PowerupParticles = AddEffect(effects, Effect::PowerupGlow);
    player.GrindSparkParticles = AddEffect(effects, Effect::GrindSparks);
    player.PunchThroughLightning = AddEffect(effects, Effect::Lightning);
    player.SlideParticles = AddEffect(effects, Effect::SlideDust);
    player.SmokeParticles = AddEffect(effects, Effect::Smoke).Get<ParticleSystem>();
    player.SplashParticles = {AddEffect(effects, Effect::SplashDrops).Get<ParticleSystem>()};
    player.MultiplierParticles = AddEffect(effects, Effect::Multiplier).Get<ParticleSystem>();
    player.SwimParticles = {AddEffect(effects, Effect::SwimRipples).Get<ParticleSystem>()};

    // These two are templates and are not added below the "Effects" child, unlike the effects
    // above.
    player.HillSpeedParticlesObject = EffectTemplate(Effect::SpeedStreaks);
    player.CollectablePopParticle = EffectTemplate(Effect::CollectablePop);
    player.MagnetPowerupGlowColor = MagnetGlowColor;
    player.CoinPowerupGlowColor = CoinGlowColor;
    player.ScorePowerupGlowColor = ScoreGlowColor;
}

} // namespace

GamePlayer& BuildPlayerRig(BMXCharaceBikeManager& registry) {
    BuildMainCamera();
    Object::Create("Input").Add<InputManager>();
    Object::Create("Animation speed").Add<AnimationSpeedController>();

    Object& object = Object::Create("Player");
    auto& player = object.Add<GamePlayer>();
    player.CharacterBikeManager = registry;
    player.backPlane = object.AddChild("Back plane");
    player.PlayerHelmetTemplates = {HelmetTemplate()};
    player.MagnetHelmetTemplate = MagnetHelmetTemplate();
    player.PlayerDeathRocketTemplate = DeathRocketTemplate();
    player.ShadowTemplate = ShadowTemplate();
    player.ChestCardToSpawn = PowerupTemplate(PowerUpType::ChestCard);
    AddEffects(player);

    // The helicopter shares the player's object. It is added before its template is set, since the
    // template is reached through the field that this line fills.
    player.boostHelicopter = object.Add<BoostHelicopter>();
    player.boostHelicopter->HelicopterTemplate = HelicopterTemplate();
    return player;
}

} // namespace tobbin::content
