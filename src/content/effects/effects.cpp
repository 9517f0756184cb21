/*
 * Describes each particle effect as a recipe of layered settings, and turns recipes into object
 * templates. Burst, Flash, Cloud and Stream create the settings of a layer; wrappers such as For
 * or Within take them by value, overwrite some fields and hand them on, so the outermost wrapper
 * wins. RecipeOf picks the layers and a Life for an effect. Build then makes a particle system per
 * layer, and the Life decides when it plays and what happens at its end.
 */
#include "content/effects/effects.h"

#include "content/effects/particle_shapes.h"
#include "engine/particles/particle_system.h"

namespace tobbin::content {

namespace {

using Colors = std::vector<Color>;
using enum ParticleShape;

constexpr Color Gold = Color::Hex(0xffd23c), Cream = Color::Hex(0xfff6c8), Orange = Color::Hex(0xff8a2b);
constexpr Color Aqua = Color::Hex(0x6fe3ff), Dust = Color::Hex(0xf3e6d2);

Colors PartyColors() {
    return {Gold, Aqua, Color::Hex(0xff5c8a), Color::Hex(0x6fe05a), Color::Hex(0xb07bff), Orange};
}

// The building blocks. Whatever belongs to the runner follows its emitter, or it would be behind the camera at once.

/// Shapes thrown out all at once, which slow down and shrink.
ParticleSettings Burst(ParticleShape shape, int count, float speed, float size, float seconds, Colors colors) {
    // Speeds, sizes and lifetimes spread below the given value: a speed of 4.5 gives 2.475 to 4.5.
    // The limit of twice the count leaves room for a second burst while the first is still in the
    // air.
    return {.duration = 0.05f,
            .burst = count,
            .limit = 2 * count,
            .speed{speed * 0.55f, speed},
            .drag = 0.93f,
            .followsEmitter = true,
            .lifetime{seconds * 0.7f, seconds},
            .size{size * 0.6f, size},
            .endSize = 0.35f,
            .spin{-260, 260},
            .colors = std::move(colors),
            .fadeOut = 0.3f,
            .texture = ShapeTexture(shape)};
}

/// One shape that swells to `size` and is gone.
ParticleSettings Flash(ParticleShape shape, float size, float seconds, Color color) {
    // The end size is a factor of the starting size, so a ring of 1.1 starts at about 0.37 and
    // grows threefold to 1.1.
    return {.duration = 0.05f,
            .burst = 1,
            .limit = 2,
            .speed{0, 0},
            .followsEmitter = true,
            .lifetime{seconds, seconds},
            .size{size / 3, size / 3},
            .endSize = 3,
            .colors{color},
            .fadeOut = 0.6f,
            .texture = ShapeTexture(shape)};
}

ParticleSettings Cloud(int count, float speed, float size, float seconds, Colors colors = {}) {
    // Keeps the speed spread and drag of a Burst, but the puffs grow instead of shrinking, and
    // turn slowly.
    ParticleSettings cloud = Burst(Puff, count, speed, size, seconds, std::move(colors));
    cloud.endSize = 1.5f;
    cloud.spin = {-40, 40};
    cloud.fadeOut = 0.55f;
    return cloud;
}

/// A steady stream in one direction.
ParticleSettings Stream(ParticleShape shape, float rate, Vec3 velocity, float cone, float size, float seconds,
                        Colors colors) {
    // The velocity must not be zero, as it is divided by its own length. {0, 2.5, -6} has length
    // 6.5, so the shapes leave at 3.9 to 6.5.
    const float speed = glm::length(velocity);
    // About rate times lifetime are alive at once, and the limit adds 8 to spare. For the flame,
    // 70 times 0.28 is 19.6, cut to 19, which gives 27.
    return {.loops = true,
            .rate = rate,
            .limit = static_cast<int>(rate * seconds) + 8,
            .direction = velocity / speed,
            .coneAngle = cone,
            .speed{speed * 0.6f, speed},
            .followsEmitter = true,
            .lifetime{seconds * 0.6f, seconds},
            .size{size * 0.6f, size},
            .endSize = 0.3f,
            .colors = std::move(colors),
            .texture = ShapeTexture(shape)};
}

// Ends a looping stream after a while. An effect that switches itself off needs this, because a
// looping system would never be done.
ParticleSettings For(float seconds, ParticleSettings stream) {
    stream.loops = false;
    stream.duration = seconds;
    return stream;
}

ParticleSettings Within(Vec3 area, ParticleSettings settings) {
    settings.area = area;
    return settings;
}

ParticleSettings Streaking(float seconds, ParticleSettings settings) {
    settings.stretch = seconds;
    return settings;
}

ParticleSettings Spinning(ParticleSettings settings) {
    settings.spin = {-200, 200};
    return settings;
}

ParticleSettings Billowing(ParticleSettings settings) {
    settings.endSize = 2;
    settings.spin = {-50, 50};
    settings.fadeIn = 0.08f;
    return settings;
}

/// Thrown upwards within `cone` degrees, to fall again.
ParticleSettings Fountain(float cone, float gravity, ParticleSettings burst) {
    burst.coneAngle = cone;
    burst.gravity = {0, -gravity, 0};
    burst.drag = 0.3f;
    burst.endSize = 0.8f;
    return burst;
}

/// Three units before the menu camera, where it sees the house.
ParticleSettings OverTheHouse(ParticleSettings stream) {
    // Replaces the stream's direction and cone, so of the velocity passed in only its length still
    // counts; callers give a small one that is not zero. The aim is about 6 degrees upwards, and
    // the gravity is positive to let the particles rise.
    stream.direction = glm::normalize(Vec3(0, 0.11f, 1));
    stream.coneAngle = 1;
    stream.radius = 3;
    stream.area = {0.85f, 0.4f, 0.3f};
    stream.gravity = {0, 0.9f, 0};
    return stream;
}

// How an effect ends, and so how Build sets it up: whether it plays on being enabled, whether the
// root is switched off afterwards, and whether the root starts on.
enum class Life { SwitchesItselfOff, WhileOn, OnRequest, DestroysItself };

struct Recipe {
    const char* name;
    Life life;
    std::vector<ParticleSettings> layers; ///< The first lasts longest, and goes on the root.
};

// CollectablePop, Count and any value without a case leave the switch and get the recipe after it,
// so there is a result for every input.
Recipe RecipeOf(Effect effect) {
    using enum Life;
    const Colors fire{Gold, Orange, Cream}, water{Aqua, Color::White, Color::Hex(0x3cb4ff)};
    switch (effect) {
    case Effect::Coin:
        return {"Coin sparkle",
                SwitchesItselfOff,
                {Burst(Sparkle, 7, 4.5f, 0.34f, 0.3f, {Gold, Cream}), Flash(Ring, 1.1f, 0.2f, Cream)}};
    case Effect::Death:
        return {"Crash",
                SwitchesItselfOff,
                {Fountain(70, 7, Burst(Star, 10, 4.5f, 0.36f, 1.1f, {Gold, Cream})), Cloud(8, 3, 0.55f, 0.6f),
                 Flash(Bang, 2.6f, 0.25f, Cream)}};
    case Effect::Punch:
        return {
            "Punch", SwitchesItselfOff, {Burst(Bolt, 14, 10, 0.9f, 0.6f, {Aqua, Gold}), Flash(Ring, 6, 0.45f, Aqua)}};
    case Effect::Star:
        return {"Star burst",
                SwitchesItselfOff,
                {Burst(Star, 14, 6, 0.32f, 0.6f, PartyColors()), Flash(Ring, 2.4f, 0.3f, Color::White)}};
    case Effect::Stumble:
        return {"Stumble",
                SwitchesItselfOff,
                {Burst(Star, 6, 4, 0.3f, 0.55f, {Gold}), Flash(Bang, 1.7f, 0.18f, Color::White)}};
    case Effect::TunnelExplosion: // Brief and open, since the player is still steering.
        return {"Explosion",
                SwitchesItselfOff,
                {Fountain(80, 12, Burst(Paper, 18, 9, 0.34f, 0.7f, {Color::Hex(0xb9702f), Dust})),
                 Cloud(12, 11, 0.7f, 0.32f, fire), Flash(Bang, 3.6f, 0.16f, Cream)}};
    case Effect::Splash:
        return {"Splash",
                SwitchesItselfOff,
                {Fountain(24, 12, Burst(Drop, 30, 6.5f, 0.2f, 1, water)), Cloud(8, 2.5f, 0.5f, 0.6f, water)}};
    case Effect::JetpackFlame:
        return {"Flame", SwitchesItselfOff, {For(0.4f, Stream(Puff, 70, {0, -4, -1}, 9, 0.28f, 0.28f, fire))}};
    case Effect::BuildSmoke:
        // The dust streams for 1.6 seconds and its puffs live up to 0.9, so 2.5 in all; the stars
        // end by 2.4. The dust must come first, because the root goes off with the first layer and
        // takes the others with it.
        return {"Building dust",
                SwitchesItselfOff,
                {Within({4.5f, 3, 2},
                        For(1.6f, Billowing(Stream(Puff, 36, {0, 3, 0}, 50, 1.8f, 0.9f, {Dust, Color::White})))),
                 Within({4, 3, 4}, For(1.6f, Spinning(Stream(Star, 18, {0, 6, 0}, 55, 0.9f, 0.8f, PartyColors()))))}};
    case Effect::CameraSmoke:
        return {
            "Camera smoke",
            SwitchesItselfOff,
            {OverTheHouse(For(0.8f, Billowing(Stream(Puff, 60, {0, 0, 0.1f}, 0, 0.24f, 0.6f, {Dust, Color::White})))),
             OverTheHouse(For(0.7f, Spinning(Stream(Star, 26, {0, 0, 0.1f}, 0, 0.14f, 0.6f, PartyColors()))))}};
    case Effect::Confetti:
        // Sizes, speeds and gravity are in canvas units here, hence the large numbers.
        return {"Confetti",
                SwitchesItselfOff,
                {Within({240, 40, 0}, Fountain(40, 900, Burst(Paper, 90, 1150, 30, 2.6f, PartyColors())))}};
    case Effect::PowerupGlow:
        return {"Power-up glow",
                WhileOn,
                {Within({0.9f, 0.9f, 0.3f}, Stream(Sparkle, 30, {0, 0.9f, -1.2f}, 30, 0.34f, 0.55f, {}))}};
    case Effect::GrindSparks:
        return {"Grind sparks", WhileOn, {Streaking(0.035f, Stream(Drop, 90, {0, 2.5f, -6}, 38, 0.06f, 0.3f, fire))}};
    case Effect::Lightning:
        return {"Lightning",
                WhileOn,
                {Within({1.4f, 1.2f, 0.6f}, Spinning(Stream(Bolt, 28, {0, 0, -4}, 25, 0.6f, 0.22f, {Aqua, Cream})))}};
    case Effect::SlideDust:
        return {"Slide dust",
                WhileOn,
                {Within({0.6f, 0, 0.4f},
                        Billowing(Stream(Puff, 36, {0, 0.7f, -4}, 30, 0.22f, 0.35f, {Dust.WithAlpha(0.8f)})))}};
    case Effect::SpeedStreaks:
        return {"Speed streaks",
                WhileOn,
                {Within({7, 6, 14}, Streaking(0.07f, Stream(Drop, 380, {0, 0, -40}, 0, 0.075f, 0.25f,
                                                            {Color::White.WithAlpha(0.7f)})))}};
    case Effect::Smoke: return {"Smoke", OnRequest, {Within({1, 0.6f, 2}, Cloud(12, 4.5f, 0.7f, 0.55f))}};
    case Effect::Multiplier:
        return {"Multiplier", OnRequest, {Burst(Star, 12, 4, 0.28f, 0.7f, {ScoreGlowColor, Gold})}};
    case Effect::SplashDrops:
        return {"Splash drops", OnRequest, {Fountain(55, 10, Burst(Drop, 24, 4.5f, 0.13f, 0.8f, water))}};
    case Effect::SwimRipples:
        return {"Swim ripples",
                OnRequest,
                {Within({0.8f, 0, 0.8f}, For(1.5f, Stream(Ring, 12, {0, 0.7f, 0}, 40, 0.2f, 0.7f, water)))}};
    case Effect::CollectablePop:
    case Effect::Count: break;
    }
    return {"Collectable pop",
            DestroysItself,
            {Fountain(50, 8, Burst(Paper, 22, 6, 0.2f, 0.9f, PartyColors())), Flash(Ring, 2.6f, 0.3f, Gold)}};
}

/// Destroys its object once the effect has switched it off.
class DestroyWhenOff : public Component {
protected:
    // Runs when the first layer's system switches the root off at its end.
    void OnDisable() override { Self().Destroy(); }
};

// Puts the first layer on the root and the others on children. With emitterOnChild even the first
// goes on a child, and then nothing switches the root off, so the flag suits effects that run for
// as long as they are on.
void Build(Object& root, const Recipe& recipe, bool emitterOnChild) {
    for (const ParticleSettings& layer : recipe.layers) {
        const bool onRoot = &layer == &recipe.layers.front() && !emitterOnChild;
        auto& system = (onRoot ? root : root.AddChild("Emitter")).Add<ParticleSystem>(layer);
        // Effects on request wait for Play. Each of them has a single layer, so playing the root's
        // system plays the whole effect.
        system.settings.playsWhenEnabled = recipe.life != Life::OnRequest;
        if (onRoot && (recipe.life == Life::SwitchesItselfOff || recipe.life == Life::DestroysItself)) {
            system.switchOffWhenDone = root;
        }
    }
    if (recipe.life == Life::DestroysItself) root.Add<DestroyWhenOff>();
    // The others start off, so that switching them on is what plays them.
    root.SetActive(recipe.life == Life::OnRequest || recipe.life == Life::DestroysItself);
}

} // namespace

TemplatePtr EffectTemplate(Effect effect) {
    const Recipe recipe = RecipeOf(effect);
    // The recipe is captured by value, so the builder does not depend on this call's locals.
    return MakeTemplate(recipe.name, [=](Object& root) { Build(root, recipe, effect == Effect::PowerupGlow); });
}

Object& AddEffect(Object& parent, Effect effect) {
    return Instantiate(EffectTemplate(effect), parent);
}

} // namespace tobbin::content
