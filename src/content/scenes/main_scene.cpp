/*
 * Sets up the main scene, in which a run is played, and the jobs that prepare for it. Building
 * goes through sound, catalogue, world, player, controller and screens, and then links them
 * through the controller's fields. The jobs make a throwaway copy of each template that a run may
 * need and upload it, so that the cost is paid while loading and not in mid-run. Both functions
 * are registered together under "main".
 */
#include "content/scenes/scenes.h"

#include "content/cast/accessories.h"
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/layouts/main_ui.h"
#include "content/pickups/pickups.h"
#include "content/scenes/player_rig.h"
#include "content/sound/sound.h"
#include "content/themes/street_life.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/control/cs_mossa_run.h"
#include "game/player/game_player.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/run/menu_resurrection.h"
#include "game/world/coins/game_coin_manager.h"
#include "game/world/environment/tobbin_run_create_cell_models.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/obstacles/kx_trash_dumper_manager.h"
#include "game/world/pools/pooling_manager.h"
#include "game/world/scenery/ambient_effects.h"
#include "game/world/track/track_loaders.h"

namespace tobbin::content {
namespace {

// The fields are named, so each template goes to its own slot. A kind for which PowerupTemplate
// returns null would leave its slot null.
csMossaRun::Powerups PowerupTemplates() {
    using enum PowerUpType;
    return {
        .CoinMultiplierTemplate = PowerupTemplate(CoinMultiplier),
        .MagnetTemplate = PowerupTemplate(Magnet),
        .ScoreMultiplierTemplate = PowerupTemplate(ScoreMultiplier),
        .DoubleJump = PowerupTemplate(DoubleJump),
        .Fly = PowerupTemplate(Fly),
        .Boost = PowerupTemplate(Boost),
        .Chest = PowerupTemplate(ChestCard),
        .MonthlyCollectable = PowerupTemplate(MonthlyCollectable),
        .MysteryBox = PowerupTemplate(MysteryBox),
        .ChristmasPresent = PowerupTemplate(ChristmasPresent),
    };
}

/// What streams the track, apart from the controller.
GameCoinManager& BuildWorld() {
    Object::Create("Pools").Add<PoolingManager>();

    Object& track = Object::Create("Track");
    track.Add<QVTileLoader>();
    track.Add<QVSegmentLoader>();
    track.Add<TobbinRunCreateCellModels>();
    track.Add<Clouds>().CloudObjects = CloudTemplates();

    auto& dumper = track.Add<KXTrashDumperManager>();
    dumper.DumperTemplate = TrashDumperTemplate();
    dumper.TrashItemTemplates = TrashItemTemplates();
    // The smoke is created once as a child effect of the track, and the dumper gets its particle
    // system.
    dumper.DustParticles = AddEffect(track, Effect::Smoke).Get<ParticleSystem>();

    auto& coins = Object::Create("Coins").Add<GameCoinManager>();
    coins.CoinTemplate = CoinTemplate();
    return coins;
}

csMossaRun& BuildController() {
    auto& controller = Object::Create("Game").Add<csMossaRun>();
    for (int theme = 0; theme < ThemeCount; ++theme) {
        // The array is indexed by the theme's number, so ThemeCount has to match the enumeration,
        // which must start at 0 without gaps.
        controller.environments[theme] = TobbinRunEnvironment::Of(static_cast<enCellTheme>(theme));
    }
    controller.PowerupTemplates = PowerupTemplates();

    const CutsceneCameraTransform hub = CutsceneCameraTransform::ZT2_MAINMENU;
    // The seven entries all use the same hub camera.
    controller.MenuCamTransforms = {hub, hub, hub, hub, hub, hub, hub};
    return controller;
}

/// The other screens are left until they are opened: together they would double the time that loading takes.
void UploadWhatARunShows() {
    for (const Object* root : Scenes::Roots()) {
        // Roots with a canvas are the screens, and they are passed over here. The two that a run
        // shows are uploaded by name below.
        if (!root->Get<ui::Canvas>()) Renderer::UploadAhead(*root);
    }
    // Both menus are used without a null check, so BuildMainUi must have created them before this
    // runs.
    Renderer::UploadAhead(*FindComponent<MenuPlay>(true)->Panel);
    Renderer::UploadAhead(*FindComponent<MenuResurrection>(true)->Panel);
    // The effect textures are found by their path prefix, so a new one under "Effects/" is
    // included without a change here.
    for (const std::string& path : Resources::Paths<TexturePtr>("Effects/")) {
        Renderer::UploadAhead(Resources::Load<TexturePtr>(path));
    }
}

/// The order matters: the controller needs the houses, and is created and started before any screen.
void BuildMainScene() {
    BuildSound();
    const Catalogue catalogue = BuildCatalogue();
    GameCoinManager& coins = BuildWorld();
    GamePlayer& player = BuildPlayerRig(*catalogue.registry);

    csMossaRun& controller = BuildController();
    // The controller is only linked up here, after its creation, so its fields cannot be relied on
    // while it is being constructed.
    controller.houses = catalogue.houses;
    controller.m_CoinManager = coins;
    controller.m_GamePlayer = player;

    BuildMainUi();
    // The canvas exists only after BuildMainUi, which is why this link is made apart from the
    // others.
    controller.UICanvas = FindComponent<ui::Canvas>(true);
    UploadWhatARunShows();
}

/// A template builds its meshes for its first copy, and neither that nor their upload may wait for a run.
Scenes::Job WarmUp(std::vector<TemplatePtr> templates) {
    // The job runs later, so it owns its list: the templates are taken by value and moved in.
    return [templates = std::move(templates)] {
        for (const TemplatePtr& each : templates) {
            // Nulls are expected, since the list of pickups includes kinds that have no template.
            if (!each) continue;
            // The copy is inert, serves only to get its meshes built and uploaded, and is
            // destroyed at once.
            Object& copy = InstantiateInert(each);
            Renderer::UploadAhead(copy);
            copy.Destroy();
        }
    };
}

std::vector<Scenes::Job> PrepareMainScene() {
    std::vector<Scenes::Job> jobs;
    for (int theme = 0; theme < ThemeCount; ++theme) {
        const TobbinRunEnvironment& environment = *TobbinRunEnvironment::Of(static_cast<enCellTheme>(theme));
        const auto& [inner, outer, park, tunnel] = environment.Environments;
        for (const auto* set : {&inner, &outer, &park, &tunnel}) {
            // A theme need not have all four sets; a missing one adds no job.
            if (*set) jobs.push_back(WarmUp((*set)->Templates()));
        }
        const auto& obstacles = environment.obstaclePack->templates;
        jobs.push_back(WarmUp({obstacles.begin(), obstacles.end()}));
    }

    std::vector pickups{LetterTemplate()};
    // Going through every kind by number means a new power-up is warmed up without a change here.
    // Random and DailyTaskLetter give null, which WarmUp skips; the letter was put in first by
    // hand.
    for (std::size_t kind = 0; kind < EnumNames<PowerUpType>().size(); ++kind) {
        pickups.push_back(PowerupTemplate(static_cast<PowerUpType>(kind)));
    }
    jobs.push_back(WarmUp(pickups));
    jobs.push_back(
        WarmUp({HelmetTemplate(), MagnetHelmetTemplate(), JetpackTemplate(), DeathRocketTemplate(), ShadowTemplate()}));
    return jobs;
}

} // namespace

void RegisterMainScene() {
    Scenes::Register("main", BuildMainScene, PrepareMainScene);
}

} // namespace tobbin::content
