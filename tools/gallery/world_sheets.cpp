/*
 * Shoots the tracks, obstacles and pickups of the game into sheets. For a theme, ShootSet adds
 * three pictures per tile set it has, with obstacles and coins on the track, and ShootLandmarks
 * adds five more of the home, start and tunnel tiles. LayTiles clears the stage, so traffic has to
 * be added after it. The environment provides the tiles, the obstacles and the sky.
 */
#include "studio.h"

#include "content/pickups/pickups.h"
#include "content/themes/street_life.h"
#include "game/world/environment/tobbin_run_environment.h"

#include <fmt/core.h>

namespace tobbin {

namespace {

constexpr float TileLength = 39.95f;
constexpr Vec3 FromAhead{-0.55f, 0.45f, -1};

// A view from behind a point z on the track, looking slightly down: z = -16 puts the camera at z =
// -20.4 and its target at -16.4, one unit lower.
Viewpoint RunCamera(float z, float height = 0, float fieldOfView = 45) {
    return {{0, height + 2.66f, z - 4.4f}, {0, height + 1.66f, z - 0.4f}, fieldOfView};
}

void ForEachTheme(const std::function<void(enCellTheme, std::string_view name)>& visit) {
    for (int theme = 0; theme < ThemeCount; ++theme)
        visit(static_cast<enCellTheme>(theme), EnumName(static_cast<enCellTheme>(theme)));
}

Object& LayTiles(Studio& studio, std::initializer_list<TemplatePtr> tiles) {
    Object& stage = studio.ClearStage();
    float z = 0;
    for (const TemplatePtr& tile : tiles) {
        Instantiate(tile, {0, 0, z}, {}, stage);
        z += TileLength;
    }
    return stage;
}

/// Something of each common role, to judge how they read against the scenery.
void LayTraffic(Object& stage, const MossaRunObstacles& pack, int variant) {
    using enum KXObstacleType;
    struct Placed {
        KXObstacleType kind;
        float x, z;
    };
    // The lanes are at x = -1.5, 0 and 1.5. ShootSet has its camera at z = -20.4, so these places,
    // from -11 to 14, lie ahead of it.
    const std::vector<Placed> layouts[] = {
        {{AVOID1, -1.5f, -5}, {JUMP3, 1.5f, -8}, {AVOID5, 1.5f, 8}, {SLIDE1, 0, 14}},
        {{RAMP2, 1.5f, -8}, {SLIDE2, -1.5f, -7}, {AVOID3, -1.5f, 6}, {JUMP4, 0, 6}},
        {{GRINDSTART, -1.5f, -11},
         {GRINDSTRAIGHT, -1.5f, -7},
         {AVOID4, 1.5f, -5},
         {SPRING_PLATFORM, 0, -6},
         {BUSLONG4, 1.5f, 8}},
    };
    for (const Placed& placed : layouts[variant % 3])
        Instantiate(pack[placed.kind], {placed.x, 0, placed.z}, {}, stage);
    // Five coins up the middle, from z = -10 to 0, each turned 20 degrees further than the one
    // before.
    for (int i = 0; i < 5; ++i) {
        Instantiate(content::CoinTemplate(), {0, 0.6f, -10 + 2.5f * static_cast<float>(i)},
                    Euler(0, 20.0f * static_cast<float>(i), 0), stage);
    }
}

void ShootSet(Studio& studio, const TobbinRunEnvironment& environment, const TobbinRunSubTheme& set) {
    const TemplatePtr straights[] = {set.StraightTile1, set.StraightTile2, set.StraightTile3};
    for (int i = 0; i < 3; ++i) {
        // Pairs the tiles 1-2, 2-3 and 3-1, so each is seen both near and far, and each pair gets
        // an obstacle layout of its own.
        LayTraffic(LayTiles(studio, {straights[i], straights[(i + 1) % 3]}), *environment.obstaclePack, i);
        studio.ShootScene(RunCamera(-16), environment.skybox);
    }
}

void ShootLandmarks(Studio& studio, const TobbinRunEnvironment& environment) {
    const TobbinRunSubTheme& inner = environment.SetFor(enCellSubTheme::InnerCity);
    const TobbinRunSubTheme& tunnel = environment.SetFor(enCellSubTheme::Tunnel);

    LayTiles(studio, {inner.HomeTile, inner.StartTile, inner.StraightTile1, inner.StraightTile2});
    const Vec3 menuCamera{7.55f, 2.9f, 9};
    // Matches MenuView in cast_sheets.cpp, given there as a point to look at and here as an angle,
    // so change both together. Only the direction counts, which is why a target one unit away will
    // do.
    studio.ShootScene({menuCamera, menuCamera + Euler(6.45f, 272.5f, 0) * Axis::Forward}, environment.skybox);
    studio.ShootScene(RunCamera(12), environment.skybox);
    studio.ShootScene(RunCamera(55, 6.9f, 65), environment.skybox);

    // Into the tunnel and out again: the way in belongs to the inner city's set, the way back to
    // the tunnel's.
    LayTiles(studio,
             {inner.StraightTile1, inner.TransitionTileTunnel, tunnel.TransitionTileThemeCity, inner.StartTile});
    studio.ShootScene(RunCamera(5), environment.skybox);
    studio.ShootScene(RunCamera(60), environment.skybox);
}

} // namespace

void ShootThemes(Studio& studio) {
    ForEachTheme([&](enCellTheme theme, std::string_view name) {
        studio.Sheet(fmt::format("theme-{}", name), 6, [&] {
            const TobbinRunEnvironment& environment = *TobbinRunEnvironment::Of(theme);
            const TobbinRunEnvironments& sets = environment.Environments;
            for (const auto* set : {&sets.Inner, &sets.Tunnel, &sets.Outer, &sets.Park}) {
                // A theme may lack some of the sets.
                if (*set) ShootSet(studio, environment, **set);
            }
            ShootLandmarks(studio, environment);
        });
    });
}

void ShootObstacles(Studio& studio) {
    ForEachTheme([&](enCellTheme theme, std::string_view name) {
        studio.Sheet(fmt::format("obstacles-{}", name), 9, [&] {
            for (const TemplatePtr& obstacle : TobbinRunEnvironment::Of(theme)->obstaclePack->templates) {
                studio.ShootModel(obstacle, obstacle->name, FromAhead);
            }
        });
    });
}

void ShootPickups(Studio& studio) {
    studio.Sheet("pickups", 7, [&] {
        std::vector<TemplatePtr> models{content::CoinTemplate(), content::LetterTemplate(),
                                        content::TrashDumperTemplate()};
        for (std::size_t kind = 0; kind < EnumNames<PowerUpType>().size(); ++kind) {
            // Kinds without a template are left out.
            if (const TemplatePtr powerup = content::PowerupTemplate(static_cast<PowerUpType>(kind)))
                models.push_back(powerup);
        }
        for (const auto& group : {models, content::TrashItemTemplates(), content::CloudTemplates()}) {
            for (const TemplatePtr& model : group) studio.ShootModel(model, model->name, {0, 0.2f, -1});
        }
    });
}

} // namespace tobbin
