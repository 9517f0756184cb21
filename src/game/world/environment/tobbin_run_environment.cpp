/*
 * Turns a theme's scenery sets into tiles for the track. Create gives each template an asset
 * record, and must run before a tile is asked for, because Pick reads the record with `Assets.at`,
 * which throws when there is none. The getters only name a slot and a sub-theme, for the most part
 * GameData::CurrentSubTheme, and leave it to Pick to fall back when a set lacks that slot.
 */
#include "game/world/environment/tobbin_run_environment.h"

#include "engine/resources/resources.h"
#include "game/control/game_data.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

using Set = TobbinRunSubTheme;

// Rests on the order of enCellTheme: whatever is declared after Subway counts as not basic.
bool IsBasic(enCellTheme theme) {
    return theme <= enCellTheme::Subway;
}

TemplatePtr Set::*WayInto(enCellSubTheme subTheme) {
    switch (subTheme) {
    case enCellSubTheme::OuterCity: return &Set::TransitionTileOuter;
    case enCellSubTheme::Park: return &Set::TransitionTilePark;
    case enCellSubTheme::Tunnel: return &Set::TransitionTileTunnel;
    default: return &Set::TransitionTileInner;
    }
}

TemplatePtr Set::*TunnelExitInto(enCellTheme theme) {
    switch (theme) {
    case enCellTheme::City: return &Set::TransitionTileThemeCity;
    case enCellTheme::Suburbs: return &Set::TransitionTileThemeSuburbs;
    case enCellTheme::Park: return &Set::TransitionTileThemePark;
    case enCellTheme::Subway: return &Set::TransitionTileThemeSubway;
    default: return &Set::TransitionTileInner;
    }
}

} // namespace

EnvironmentAssetPtr TobbinRunSubTheme::_Asset(enCellTheme theme, TemplatePtr tile) {
    const auto asset = std::make_shared<BMXEnvironmentAssetData>(theme, std::move(tile));
    return BMXEnvironmentManager::Instance().AssetData.emplace_back(asset);
}

// A template that fills two slots is recorded twice. The manager lists both records, and the map
// keeps the later one.
void TobbinRunSubTheme::Initialize(enCellTheme cellTheme) {
    for (const TemplatePtr& tile : Templates()) Assets[tile] = _Asset(cellTheme, tile);
}

std::vector<TemplatePtr> TobbinRunSubTheme::Templates() const {
    std::vector all{HomeTile,
                    StartTile,
                    ResurectTile,
                    StraightTile1,
                    StraightTile2,
                    StraightTile3,
                    TransitionTileInner,
                    TransitionTileOuter,
                    TransitionTilePark,
                    TransitionTileTunnel,
                    TransitionTileThemeCity,
                    TransitionTileThemePark,
                    TransitionTileThemeSubway,
                    TransitionTileThemeSuburbs};
    // Without this, Initialize would make a record for a null template.
    std::erase(all, nullptr);
    return all;
}

std::string TobbinRunEnvironment::PathOf(enCellTheme theme) {
    return fmt::format("Environments/{}", EnumName(theme));
}

Ref<TobbinRunEnvironment> TobbinRunEnvironment::Of(enCellTheme theme) {
    return Resources::Load<std::shared_ptr<TobbinRunEnvironment>>(PathOf(theme)).get();
}

void TobbinRunEnvironment::Create() {
    for (auto* set : {&Environments.Inner, &Environments.Outer, &Environments.Park, &Environments.Tunnel}) {
        if (*set) (*set)->Initialize(theme);
    }
    // The other themes keep whatever chances they already hold.
    if (!IsBasic(theme)) return;

    // Cleared first, so that a second call does not double the list. Entry i is the weight of the
    // theme whose value is i.
    transitionChance.clear();
    for (int index = 0; index < ThemeCount; ++index) {
        const bool basic = IsBasic(static_cast<enCellTheme>(index));
        const double chance =
            RemoteConfig::GetDouble(basic ? "AreaTransitionChanceBasic" : "AreaTransitionChanceOther");
        transitionChance.push_back(static_cast<float>(chance));
    }
}

// Pick also asks for the inner set every time, so a theme without one throws even when the
// sub-theme's own set has the tile.
const TobbinRunSubTheme& TobbinRunEnvironment::SetFor(enCellSubTheme subTheme) const {
    if (subTheme == enCellSubTheme::OuterCity && Environments.Outer) return *Environments.Outer;
    if (subTheme == enCellSubTheme::Park && Environments.Park) return *Environments.Park;
    if (subTheme == enCellSubTheme::Tunnel && Environments.Tunnel) return *Environments.Tunnel;
    if (!Environments.Inner) throw std::logic_error("A theme needs an inner set");
    return *Environments.Inner;
}

TemplatePtr TobbinRunEnvironment::Pick(enCellSubTheme subTheme, Slot slot) const {
    const Set& own = SetFor(subTheme);
    const Set& inner = SetFor(enCellSubTheme::InnerCity);
    // The slot is the outer loop, so the right kind of tile from the inner set beats a plain
    // straight from the sub-theme's own. A park without a ResurectTile tries the inner
    // ResurectTile, then its own StraightTile1, then the inner StraightTile1.
    for (const Slot wanted : {slot, &Set::StraightTile1}) {
        for (const Set* set : {&own, &inner}) {
            if (const TemplatePtr& tile = set->*wanted) return set->Assets.at(tile)->ObjectData();
        }
    }
    return nullptr;
}

TemplatePtr TobbinRunEnvironment::GetHome() const {
    return Pick(enCellSubTheme::InnerCity, &Set::HomeTile);
}

TemplatePtr TobbinRunEnvironment::GetStartTile() const {
    return Pick(enCellSubTheme::InnerCity, &Set::StartTile);
}

TemplatePtr TobbinRunEnvironment::GetResurect() const {
    return Pick(GameData::CurrentSubTheme, &Set::ResurectTile);
}

TemplatePtr TobbinRunEnvironment::GetRandomRunATile() const {
    return Pick(GameData::CurrentSubTheme, &Set::StraightTile1);
}

TemplatePtr TobbinRunEnvironment::GetRandomRunBTile() const {
    // A tunnel repeats its first straight, even if it has a second.
    if (GameData::CurrentSubTheme == enCellSubTheme::Tunnel) return GetRandomRunATile();
    return Pick(GameData::CurrentSubTheme, &Set::StraightTile2);
}

TemplatePtr TobbinRunEnvironment::GetRandomRunCTile() const {
    // Checked before Pick, which would otherwise borrow the inner set's third straight. This way
    // the sub-theme repeats its own first straight.
    if (!SetFor(GameData::CurrentSubTheme).StraightTile3) return GetRandomRunATile();
    return Pick(GameData::CurrentSubTheme, &Set::StraightTile3);
}

TemplatePtr TobbinRunEnvironment::GetTransition(enCellSubTheme newSubTheme, enCellTheme newTheme) const {
    using enum enCellSubTheme;
    const enCellSubTheme leaving = GameData::CurrentSubTheme;
    switch (leaving) {
    case InnerCity: return Pick(InnerCity, WayInto(newSubTheme));
    case OuterCity:
    case Park: {
        // Staying put is not a way out. Park to Park gives the inner set's TransitionTilePark,
        // while Park to Tunnel gives the park's own TransitionTileTunnel.
        const bool hasOwnWay = newSubTheme != leaving && (newSubTheme == InnerCity || newSubTheme == OuterCity ||
                                                          newSubTheme == Park || newSubTheme == Tunnel);
        return hasOwnWay ? Pick(leaving, WayInto(newSubTheme)) : Pick(InnerCity, WayInto(leaving));
    }
    // Out of a tunnel only the new theme decides the tile; the new sub-theme is not looked at.
    case Tunnel: return Pick(Tunnel, TunnelExitInto(newTheme));
    default: return Pick(InnerCity, &Set::StraightTile1);
    }
}

} // namespace tobbin
