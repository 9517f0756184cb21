/*
 * Builds the scene of the track editor and registers it as "editor". The editor looks its models
 * up by path, so the scene first offers a template for the paths of pickups, scenery tiles and
 * obstacles, theme by theme, and then creates the camera with the editor's main component on it.
 * An offer never replaces a model that a path already has, so the order of the offers decides
 * which model wins.
 */
#include "content/kit/model.h"
#include "content/pickups/pickups.h"
#include "content/scenes/scenes.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "game/editor/objects/model_paths.h"
#include "game/editor/re_main.h"
#include "game/world/environment/tobbin_run_environment.h"

namespace tobbin::content {

namespace {

using Loc = SegmentSpawnLoc;

/// Every value of one of the track's enumerations, in order.
template <class Enum>
std::vector<Enum> All() {
    // The count of names stands in for the count of values, so the enumeration must run from 0
    // without gaps.
    std::vector<Enum> values;
    while (values.size() < EnumNames<Enum>().size()) values.push_back(static_cast<Enum>(values.size()));
    return values;
}

/// Several things share a path; the first to offer a model for it keeps it.
void Offer(std::string_view path, const TemplatePtr& model) {
    // Skipped are null templates, paths that end in a slash and so name no model, and paths that
    // already load one.
    if (!model || path.ends_with('/') || Resources::Load<TemplatePtr>(path)) return;
    Resources::Register<TemplatePtr>(std::string(path), [model] { return model; });
}

enCellSubTheme SubThemeAt(Loc place) {
    switch (place) {
    case Loc::OuterCity:
    case Loc::FromOuterCity: return enCellSubTheme::OuterCity;
    case Loc::Park:
    case Loc::FromPark: return enCellSubTheme::Park;
    default: break;
    }
    // The range test relies on the order of the enumerators: a place added between FromTunnel and
    // FromTunnelToSuburbs counts as tunnel. Whatever matches nothing is inner city.
    const bool inTunnel = place == Loc::Tunnel || (place >= Loc::FromTunnel && place <= Loc::FromTunnelToSuburbs);
    return inTunnel ? enCellSubTheme::Tunnel : enCellSubTheme::InnerCity;
}

TemplatePtr TransitionAt(const TobbinRunSubTheme& set, Loc place) {
    switch (place) {
    case Loc::FromTunnelToCity: return set.TransitionTileThemeCity;
    case Loc::FromTunnelToPark: return set.TransitionTileThemePark;
    case Loc::FromTunnelToSubway: return set.TransitionTileThemeSubway;
    case Loc::FromTunnelToSuburbs: return set.TransitionTileThemeSuburbs;
    // A set without a tunnel transition uses its park transition, which may be null too; SceneryOf
    // then falls back on the straight tile.
    default: return set.TransitionTileTunnel ? set.TransitionTileTunnel : set.TransitionTilePark;
    }
}

TemplatePtr SceneryOf(const TobbinRunEnvironment& environment, enCellType type, Loc place) {
    const TobbinRunSubTheme& set = environment.SetFor(SubThemeAt(place));
    TemplatePtr scenery;
    if (type == enCellType::StartTile) scenery = set.StartTile;
    if (type == enCellType::RunB) scenery = set.StraightTile2;
    if (type == enCellType::RunC) scenery = set.StraightTile3;
    if (type == enCellType::AreaTransition) scenery = TransitionAt(set, place);
    // RunA and RunD have no case above, so they take the first straight tile, as does any type
    // whose own tile is not set.
    return scenery ? scenery : set.StraightTile1;
}

/// The order gives each path to the theme, the tile type and the place that it is named for.
void OfferThemeModels(const TobbinRunEnvironment& environment) {
    using enum enCellType;
    const enCellTheme theme = environment.theme;
    for (const enCellType type : {RunA, StartTile, RunB, RunC, RunD, AreaTransition}) {
        for (const Loc place : All<Loc>()) {
            Offer(GetResourcePathFromType(type, theme, place), SceneryOf(environment, type, place));
        }
    }
    for (const KXObstacleType type : All<KXObstacleType>()) {
        Offer(GetMeshResourcePathFromType(type, theme), (*environment.obstaclePack)[type]);
    }
}

void OfferPickupModels() {
    Offer(CoinModelPath, CoinTemplate());
    // Both coin paths get the same template, the one with a pair of coins of which the second is
    // off.
    Offer(SingleCoinModelPath, CoinTemplate());
    Offer(GetPowerupTemplateStringFromType(PowerUpType::DailyTaskLetter), LetterTemplate());
    for (const PowerUpType kind : {PowerUpType::CoinMultiplier, PowerUpType::Magnet, PowerUpType::ScoreMultiplier}) {
        Offer(GetPowerupTemplateStringFromType(kind), PowerupTemplate(kind));
    }
    Offer(PlaceholderModelPath, ModelTemplate("Editor placeholder", [](const MeshBuilder& mesh) {
              mesh.Box({0, 0.5f, 0}, Vec3(1), 0xff3fd0);
          }));
}

void BuildEditorScene() {
    OfferPickupModels();
    for (const enCellTheme theme : All<enCellTheme>()) OfferThemeModels(*TobbinRunEnvironment::Of(theme));

    Object& cameraObject = Object::Create("Main Camera");
    auto& camera = cameraObject.Add<Camera>();
    camera.farPlane = 1000;
    camera.background = Color::Hex(0x39465c);
    camera.showsFogAndBend = false;

    using enum enCellTheme;
    constexpr std::array Themes{Arctic, City, Future, Islands, Park, Suburbs, Subway, WildWest};
    // The order of Themes fixes each environment's index in the editor, and `environments` must
    // have room for all eight.
    std::ranges::transform(Themes, cameraObject.Add<REMain>().environments.begin(), TobbinRunEnvironment::Of);
}

} // namespace

void RegisterEditorScene() {
    Scenes::Register("editor", BuildEditorScene);
}

} // namespace tobbin::content
