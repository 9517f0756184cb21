#pragma once

#include "engine/prelude.h"
#include "game/world/environment/bmx_environment_manager.h"
#include "game/world/obstacles/mossa_run_obstacles.h"
#include "game/world/track/kx_segment_manager.h"

#include <map>
#include <optional>

namespace tobbin {

/// The scenery of one part of a theme. Any template but the start, the revive and the first straight may be null.
struct TobbinRunSubTheme {
    /// Makes a record, and lists it with the environment manager.
    static EnvironmentAssetPtr _Asset(enCellTheme theme, TemplatePtr tile);

    /// Makes a record for each template.
    void Initialize(enCellTheme cellTheme);

    /// The templates that are set.
    std::vector<TemplatePtr> Templates() const;

    enCellSubTheme SubTheme = enCellSubTheme::InnerCity;
    TemplatePtr HomeTile, StartTile, ResurectTile;
    TemplatePtr StraightTile1, StraightTile2, StraightTile3; ///< For RunA, RunB and RunC.

    // The ways out, by the set they lead into. A tunnel's TransitionTileInner leads into the other four themes.
    TemplatePtr TransitionTileInner, TransitionTileOuter, TransitionTilePark, TransitionTileTunnel;
    TemplatePtr TransitionTileThemeCity, TransitionTileThemePark, TransitionTileThemeSubway, TransitionTileThemeSuburbs;

    std::vector<enCellSubTheme> availableTransitions;
    std::map<TemplatePtr, EnvironmentAssetPtr> Assets; ///< Empty until it is initialised.
};

/// The parts of a theme. Only the inner one is required.
struct TobbinRunEnvironments {
    std::optional<TobbinRunSubTheme> Inner, Outer, Park, Tunnel;
};

/// One theme: its sky, scenery, obstacles and segments. The eight are resources, so they outlive scenes.
class TobbinRunEnvironment : public Tracked {
public:
    /// Where content registers each, as a std::shared_ptr<TobbinRunEnvironment>.
    static std::string PathOf(enCellTheme theme);
    static Ref<TobbinRunEnvironment> Of(enCellTheme theme);

    /// Makes its asset records. The first four themes also take their chances from the remote configuration.
    void Create();

    /// Forgets its segments.
    void Reset() { Segments = {}; }

    /// The set that dresses a sub-theme: the inner one unless it has its own.
    const TobbinRunSubTheme& SetFor(enCellSubTheme subTheme) const;

    // Scenery for the sub-theme being built. What is missing is taken from the inner set, and then from its first
    // straight, so that there is always ground. Each logs an error if the theme is not the one that is loaded.
    TemplatePtr GetHome() const;
    TemplatePtr GetStartTile() const;
    TemplatePtr GetResurect() const;
    TemplatePtr GetRandomRunATile() const;
    TemplatePtr GetRandomRunBTile() const;
    TemplatePtr GetRandomRunCTile() const;
    TemplatePtr GetTransition(enCellSubTheme newSubTheme, enCellTheme newTheme) const;

    enCellTheme theme = enCellTheme::City;
    bool isUnlocked = false;                       ///< A tunnel may lead into it.
    std::vector<enCellTheme> availableTransitions; ///< Where its tunnels lead.
    std::vector<float> transitionChance;           ///< The weight of each of those.
    SkyPtr skybox;
    ObstaclePackPtr obstaclePack;
    TobbinRunEnvironments Environments;
    SegmentLists Segments;

private:
    using Slot = TemplatePtr TobbinRunSubTheme::*;

    TemplatePtr Pick(enCellSubTheme subTheme, Slot slot) const;
};

} // namespace tobbin
