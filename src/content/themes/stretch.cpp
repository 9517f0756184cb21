/*
 * Turns a district's drawings into built models once, then puts those models into as many tiles as
 * needed. The constructor and Home do the building, With adds a drawing to a copy, and AddTo
 * creates the objects that show the result. MakeTile joins two stretches end to end over a
 * walkable floor, squeezing them slightly to fit the tile.
 */
#include "content/themes/stretch.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/world/environment/overhead_scenery.h"
#include "game/world/layers.h"

namespace tobbin::content {

namespace {

// Slightly less than two stretches, which measure 40 together; MakeTile scales the halves along z
// to suit.
constexpr float TileLength = 39.95f;

/// The scenery behind the player's house is moved this far out, to make room for it.
constexpr float YardDepth = 18.5f;
constexpr float YardBank = 2.4f; ///< Its edges slope away over this distance, which makes a beach where there is sea.

MeshBuilder Scenery(const MeshBuilder& m) {
    return m.Grounded(1.1f, 0.24f);
}

AnimationClipPtr ClipOf(const Mover& mover) {
    const float end = mover.seconds;
    std::vector<AnimationTrack> tracks;
    // Sway wins over travel: a mover with both only sways. Spin is added to either. The path ends
    // where it began, so the loop has no jump: over 4 seconds it is at -sway, +sway at 2, and
    // -sway again.
    if (mover.sway != Vec3()) {
        tracks.push_back({"",
                          Channel::Offset,
                          {{0, -mover.sway}, {end / 2, mover.sway, Ease::InOut}, {end, -mover.sway, Ease::InOut}}});
    } else if (mover.travel != Vec3()) {
        tracks.push_back({"", Channel::Offset, {{0, 0}, {end, mover.travel, Ease::Linear}}});
        // Hides the leap from the end of the travel back to its start. Over 4 seconds the model is
        // full size from 0.32 to 3.68 and tiny at both ends.
        tracks.push_back(
            {"",
             Channel::Scale,
             {{0, 0.01f}, {end * 0.08f, 1, Ease::Out}, {end * 0.92f, 1, Ease::Linear}, {end, 0.01f, Ease::In}}});
    }
    // Rotation starts again from 0 at each loop, so the spin needs to be whole turns, or match the
    // model's symmetry, to run on without a jerk.
    if (mover.spin != Vec3()) tracks.push_back({"", Channel::Rotation, {{0, 0}, {end, mover.spin, Ease::Linear}}});
    return MakeClip({"Move", end, true, std::move(tracks)});
}

ParticleSettings SettingsOf(const Weather& weather) {
    ParticleSettings settings;
    settings.loops = true;
    settings.rate = weather.rate;
    settings.area = {10, 6, StretchLength};
    settings.direction = Normalized(weather.drift);
    settings.coneAngle = 25;
    // Direction and speed both come from the drift vector. The default drift has length 1, which
    // gives speeds from 0.7 to 1.3.
    settings.speed = {0.7f * glm::length(weather.drift), 1.3f * glm::length(weather.drift)};
    settings.followsEmitter = true;
    settings.lifetime = {2, 3};
    settings.size = {0.7f * weather.size, 1.3f * weather.size};
    settings.colors = weather.colors;
    settings.fadeIn = 0.15f;
    return settings;
}

} // namespace

Stretch::Stretch(const District& district, int index) : m_weather(district.weather) {
    m_models.push_back(BuildModel([&](const MeshBuilder& whole) {
        const MeshBuilder m = Scenery(whole).SeenFromTrack();
        district.ground(whole);
        district.side(m, index);
        // The right side uses lots 0 to 5 and the left 6 to 11, moved on by one: stretch 0 has
        // lots 0 and 7, stretch 5 has lots 5 and 6.
        district.side(m.Mirrored(), StretchesInDistrict + (index + 1) % StretchesInDistrict);
        if (district.markings) district.markings(m, index);
    }));
    // Kept apart from the other models because AddTo gives it an object of its own, to which
    // OverheadScenery is added.
    if (district.across)
        m_overhead = BuildModel([&](const MeshBuilder& m) { district.across(Scenery(m).SeenFromTrack(), index); });
    for (const Mover& mover : district.movers) {
        if (mover.stretch == index) m_movers.push_back({BuildModel(mover.draw), ClipOf(mover), mover.position});
    }
}

Stretch Stretch::Home(const ThemeArt& art) {
    Stretch home;
    home.m_weather = art.inner.weather;
    home.m_models.push_back(BuildModel([&](const MeshBuilder& m) {
        art.inner.ground(m);
        for (const MeshBuilder& side : m.BothSides()) {
            // The level top runs from x 4.3 to 22.8, and the foot is 2.4 wider all round, from 1.9
            // to 25.2.
            side.Taper({4.3f + YardDepth / 2, -1, StretchLength / 2},
                       {YardDepth + 2 * YardBank, 1.14f, StretchLength + 2 * YardBank}, {YardDepth, StretchLength},
                       art.yard);
        }
        // Only the left side gets a lot. The shift comes after the mirroring, so a positive x
        // moves it outwards, beyond the yard.
        art.inner.side(Scenery(m).Mirrored().At(YardDepth, 0, 0), 0);
    }));
    return home;
}

Stretch Stretch::With(const Drawing& extra) const {
    Stretch more = *this;
    more.m_models.push_back(BuildModel([&](const MeshBuilder& m) { extra(Scenery(m)); }));
    return more;
}

void Stretch::AddTo(Object& holder) const {
    for (const ModelPtr& model : m_models) Show(holder, model);
    // The model exists for every stretch of a district with an across drawing, but may have
    // nothing solid in it; then no object is made.
    if (m_overhead && m_overhead->solid) {
        Object& overhead = holder.AddChild("Overhead");
        Show(overhead, m_overhead);
        overhead.Add<OverheadScenery>();
    }
    for (const Moving& moving : m_movers) {
        Object& mover = holder.AddChild("Mover", moving.position);
        Show(mover, moving.model);
        auto& animation = mover.Add<Animation>();
        // Animation::OnEnable starts the first clip only if one is present and the flag is set, so
        // both are needed here.
        animation.AddClip(moving.clip);
        animation.playsWhenEnabled = true;
    }
    if (m_weather) holder.AddChild("Weather", {0, 4, StretchLength / 2}).Add<ParticleSystem>(SettingsOf(*m_weather));
}

TemplatePtr MakeTile(std::string name, Stretch near, Stretch far) {
    return MakeTemplate(std::move(name), [near = std::move(near), far = std::move(far)](Object& root) {
        Object& ground = root.AddChild("Ground");
        ground.SetLayer(Layers::Walkable);
        // The top of the floor is at y 0. It is 0.1 longer than the tile, so it reaches 0.05 past
        // each end.
        ground.Add<BoxCollider>(Vec3{0, -0.5f, 0}, Vec3{12, 1, TileLength + 0.1f});

        // A hair longer than their share of the tile, so that no crack opens between two.
        constexpr Vec3 Fit{1, 1, (TileLength / 2 + 0.01f) / StretchLength};
        // The tile is centred on its root: the near half begins at -19.975 and the far one at 0,
        // each scaled to 19.985 long.
        Object& nearHalf = root.AddChild("Near", {0, 0, -TileLength / 2});
        Object& farHalf = root.AddChild("Far");
        nearHalf.SetLocalScale(Fit);
        farHalf.SetLocalScale(Fit);
        near.AddTo(nearHalf);
        far.AddTo(farHalf);
    });
}

} // namespace tobbin::content
