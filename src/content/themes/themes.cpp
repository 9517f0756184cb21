/*
 * Assembles each theme's environment: sky, obstacle pack, the chances of where its tunnels lead,
 * and all its tiles. RegisterThemes hands Resources one function per theme, which calls
 * MakeEnvironment. That obtains the theme's art and passes it to TileMaker, which turns districts
 * into stretches and pairs them into start, revive, straight and transition tiles. Inner stretches
 * go through Resources, because the tunnel tiles of one theme show those of others.
 */
#include "content/themes/themes.h"

#include "content/obstacles/obstacle_pack.h"
#include "content/themes/props/props.h"
#include "content/themes/stretch.h"
#include "engine/resources/resources.h"
#include "game/world/environment/tobbin_run_environment.h"

#include <fmt/core.h>

namespace tobbin::content {

namespace {

using Stretches = std::vector<Stretch>;

struct ThemeEntry {
    ThemeArt (*art)();

    /// Where its tunnels lead, by theme. The first four themes' are replaced by the remote configuration's.
    std::array<float, ThemeCount> exitWeights;
};

// Position in the list is the theme's number. Each theme's weights add up to 100, here 4 x 15 + 4
// x 10, so they read as percentages.
constexpr std::array<float, ThemeCount> UsualWeights{15, 15, 15, 15, 10, 10, 10, 10};
// Indexed by the value of enCellTheme, so the rows must stay in that order, as must the weights
// within them. The last four themes give themselves the highest weight, 20.
constexpr ThemeEntry Themes[ThemeCount] = {
    {CityArt, UsualWeights},
    {SuburbsArt, UsualWeights},
    {ParkArt, UsualWeights},
    {SubwayArt, UsualWeights},
    {FutureArt, {15, 10, 10, 15, 20, 10, 10, 10}},
    {WildWestArt, {10, 15, 15, 10, 10, 20, 10, 10}},
    {IslandsArt, {10, 15, 15, 10, 10, 10, 20, 10}},
    {ArcticArt, {15, 15, 10, 10, 10, 10, 10, 20}},
};

ThemeArt ArtOf(enCellTheme theme) {
    // The art is put together anew on every call, so callers keep the result rather than ask
    // repeatedly.
    return Themes[static_cast<int>(theme)].art();
}

Stretches StretchesOf(const District& district, int count) {
    Stretches stretches;
    for (int index = 0; index < count; ++index) stretches.emplace_back(district, index);
    return stretches;
}

/// Shared, since the other themes' tunnels open onto them.
const Stretches& InnerStretches(enCellTheme theme) {
    // The key holds the theme's name, so each theme has its own entry. The art is fetched here,
    // not passed in, because a tunnel exit asks for themes other than the one being made.
    return *Resources::Shared(fmt::format("Stretches/{}", EnumName(theme)), [&] {
        return std::make_shared<const Stretches>(StretchesOf(ArtOf(theme).inner, StretchesInDistrict));
    });
}

void DrawGateway(const MeshBuilder& m, const ThemeArt& art) {
    const Trim& trim = art.obstacles.trim;
    for (const MeshBuilder& side : m.Sides(8).BothSides()) {
        side.Lathe({2.75f, 0, 0}, {{0.3f, 0}, {0.3f, 0.7f}, {0.17f, 0.9f}, {0.14f, 5.8f}}, trim.frame);
        side.Ball({2.75f, 5.95f, 0}, 0.28f, Glow(trim.rail, 0.5f));
    }
    // The beam is 5.5 wide, exactly the distance between the posts at 2.75 to either side. The
    // sign hangs in front of it, at a lower z, since signs face -z.
    m.Box({0, 5.5f, 0.1f}, {5.5f, 0.2f, 0.2f}, trim.frame);
    Signboard(m.At(0, 5.5f, -0.15f), art.title, 0.95f, trim.warning, Hue::White);
}

/// Makes one theme's tiles out of its stretches.
class TileMaker {
public:
    // Only a reference to the art is kept, so the art must outlive the maker. The inner area has
    // to be added first, as MakeSets takes the front one for the home tile.
    TileMaker(enCellTheme theme, const ThemeArt& art) : m_theme(theme), m_art(art) {
        m_outside.push_back({enCellSubTheme::InnerCity, InnerStretches(theme)});
        if (art.outer) m_outside.push_back({enCellSubTheme::OuterCity, StretchesOf(*art.outer, StretchesInDistrict)});
        if (art.park) m_outside.push_back({enCellSubTheme::Park, StretchesOf(*art.park, StretchesInDistrict)});
    }

    TobbinRunEnvironments MakeSets() const {
        const Stretches tunnel = StretchesOf(m_art.tunnel, 4);
        // The portal goes into a copy, so tunnel[0] stays without it for the tiles inside the
        // tunnel. Being at z 0, it stands in the middle of a tile that has this as its far half.
        const Stretch mouth = tunnel[0].With(m_art.portal);

        TobbinRunEnvironments sets;
        for (const Area& area : m_outside) {
            // Anything that is neither inner nor park lands in the outer slot, so a further kind
            // of area would need a case here and in MakeOutsideSet.
            auto& slot = area.subTheme == enCellSubTheme::InnerCity ? sets.Inner
                         : area.subTheme == enCellSubTheme::Park    ? sets.Park
                                                                    : sets.Outer;
            slot = MakeOutsideSet(area, mouth);
        }
        const Area& inner = m_outside.front();
        if (!sets.Inner) throw std::logic_error("A theme needs an inner area");
        // The home tile belongs to the inner set, so it can be filled in only after the loop has
        // made that set.
        sets.Inner->HomeTile = Tile(inner.subTheme, "Home", inner.stretches[0], Stretch::Home(m_art));
        sets.Tunnel = MakeTunnelSet(tunnel);
        return sets;
    }

private:
    struct Area {
        enCellSubTheme subTheme;
        Stretches stretches;
    };

    TemplatePtr Tile(enCellSubTheme subTheme, std::string_view part, const Stretch& near, const Stretch& far) const {
        return MakeTile(fmt::format("{} {} {}", EnumName(m_theme), EnumName(subTheme), part), near, far);
    }

    TobbinRunSubTheme MakeOutsideSet(const Area& area, const Stretch& tunnelMouth) const {
        const Stretches& s = area.stretches;
        TobbinRunSubTheme set;
        set.SubTheme = area.subTheme;
        // The gateway is drawn into the far half, so it stands about 2.5 beyond the middle of the
        // tile.
        set.StartTile = Tile(area.subTheme, "Start", s[2],
                             s[0].With([&](const MeshBuilder& m) { DrawGateway(m.At(0, 0, 2.5f), m_art); }));
        set.ResurectTile = Tile(area.subTheme, "Revive", s[1], s[4]);
        // The three straight tiles use up all six stretches in neighbouring pairs, so laying A, B
        // and C in turn shows the whole district once.
        set.StraightTile1 = Tile(area.subTheme, "A", s[0], s[1]);
        set.StraightTile2 = Tile(area.subTheme, "B", s[2], s[3]);
        set.StraightTile3 = Tile(area.subTheme, "C", s[4], s[5]);
        set.TransitionTileTunnel = Tile(area.subTheme, "to Tunnel", s[2], tunnelMouth);

        // The area itself is among the targets, so its own slot is filled too, but it is not
        // listed as a transition. A theme with only an inner area therefore lists just the tunnel.
        for (const Area& target : m_outside) {
            auto& slot = target.subTheme == enCellSubTheme::InnerCity ? set.TransitionTileInner
                         : target.subTheme == enCellSubTheme::Park    ? set.TransitionTilePark
                                                                      : set.TransitionTileOuter;
            slot = Tile(area.subTheme, fmt::format("to {}", EnumName(target.subTheme)), s[5], target.stretches[3]);
            if (&target != &area) set.availableTransitions.push_back(target.subTheme);
        }
        set.availableTransitions.push_back(enCellSubTheme::Tunnel);
        return set;
    }

    TobbinRunSubTheme MakeTunnelSet(const Stretches& s) const {
        constexpr auto Tunnel = enCellSubTheme::Tunnel;
        const auto exitTo = [&](enCellTheme target) {
            // The near half is still tunnel and the far half is the target's inner area. This may
            // build the stretches of a theme that has not been loaded itself.
            return Tile(Tunnel, fmt::format("to {}", EnumName(target)), s[2], InnerStretches(target)[1]);
        };

        TobbinRunSubTheme set;
        set.SubTheme = Tunnel;
        // The indices here go up to 3, so the tunnel must have at least the four stretches that
        // MakeSets asks for.
        set.StartTile = Tile(Tunnel, "Start", s[0], s[2]);
        set.ResurectTile = Tile(Tunnel, "Revive", s[1], s[3]);
        set.StraightTile1 = Tile(Tunnel, "A", s[0], s[1]);
        set.StraightTile2 = Tile(Tunnel, "B", s[1], s[2]);
        set.StraightTile3 = Tile(Tunnel, "C", s[2], s[3]);
        set.TransitionTileInner = Tile(Tunnel, "Exit", s[2], s[3]); // Any of four themes may follow, so it shows none.
        set.TransitionTileThemeCity = exitTo(enCellTheme::City);
        set.TransitionTileThemeSuburbs = exitTo(enCellTheme::Suburbs);
        set.TransitionTileThemePark = exitTo(enCellTheme::Park);
        set.TransitionTileThemeSubway = exitTo(enCellTheme::Subway);
        set.availableTransitions = {enCellSubTheme::InnerCity};
        return set;
    }

    enCellTheme m_theme;
    const ThemeArt& m_art;
    std::vector<Area> m_outside; ///< The inner one first.
};

SkyPtr MakeSky(const ThemeArt& art) {
    // Works on a copy, so the backdrop and fog set below do not reach the theme's art.
    auto sky = std::make_shared<Sky>(art.sky);
    sky->backdrop = BuildMesh(art.backdrop);

    // Tiles are laid as little as 60 ahead of the runner, so the fog is whole by then.
    sky->fogStart = 36;
    sky->fogEnd = 66;
    return sky;
}

std::shared_ptr<TobbinRunEnvironment> MakeEnvironment(enCellTheme theme) {
    // Has to stay alive until MakeSets returns, because TileMaker refers to it.
    const ThemeArt art = ArtOf(theme);
    const auto& weights = Themes[static_cast<int>(theme)].exitWeights;

    auto environment = std::make_shared<TobbinRunEnvironment>();
    environment->theme = theme;
    // Lists the themes in the order of their numbers, so that entry i here belongs to entry i of
    // transitionChance.
    for (int target = 0; target < ThemeCount; ++target)
        environment->availableTransitions.push_back(static_cast<enCellTheme>(target));
    environment->transitionChance.assign(weights.begin(), weights.end());
    environment->skybox = MakeSky(art);
    environment->obstaclePack = BuildObstaclePack(art.obstacles);
    environment->Environments = TileMaker(theme, art).MakeSets();
    return environment;
}

} // namespace

void RegisterThemes() {
    for (int index = 0; index < ThemeCount; ++index) {
        const auto theme = static_cast<enCellTheme>(index);
        // Captures the theme by value, because the loop's variable is gone by the time the
        // function may be called.
        Resources::Register<std::shared_ptr<TobbinRunEnvironment>>(TobbinRunEnvironment::PathOf(theme),
                                                                   [theme] { return MakeEnvironment(theme); });
    }
}

} // namespace tobbin::content
