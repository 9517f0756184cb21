/*
 * Gives a cell its scenery and, at a transition cell, decides where the run goes next.
 * CreateCellModels dresses ordinary types straight from the current environment; CreateTransition
 * asks ChooseDestination for a theme and sub-theme, dresses the cell and switches the shared state
 * through EnterTheme. GetNewTheme draws a theme by weight with Choose. These steps share the
 * controller's transition count, the current theme in GameData, and s_changeTheme, which is set on
 * leaving a tunnel and cleared on leaving a city or park section.
 */
#include "game/world/environment/tobbin_run_create_cell_models.h"

#include "engine/render/sky.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/control/visit_counter.h"
#include "game/player/game_player.h"
#include "game/world/cells/cell_direction.h"
#include "game/world/cells/st_cell.h"
#include "game/world/environment/bmx_environment_manager.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/track/track_loaders.h"

#include <numeric>

namespace tobbin {
namespace {

constexpr int MaxThemeDraws = 100;

/// By the theme being entered.
constexpr std::array<float, ThemeCount> TunnelHeights{1.8f, 1.8f, 1.8f, 1.8f, 1.2f, 1.5f, 1.5f, 1.5f};

template <class T>
T AnyOf(const std::vector<T>& choices, T fallback) {
    return choices.empty() ? fallback : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

void Dress(stCell& cell, const TemplatePtr& scenery) {
    cell.SetCellModel(PoolingManager::Create(scenery, cell.CellPosition, Euler(0, Heading(cell.CellDirection), 0)));
}

/// Only in the suburbs do transitions add up, until the run is sent into a tunnel and out to the city.
bool KeepsTransitionCount(enCellTheme from, enCellTheme to) {
    return from == enCellTheme::Suburbs && (to == enCellTheme::Suburbs || to >= enCellTheme::Future);
}

/// Only a tunnel's exit counts as a visit, and sets how high a double jump may rise in the new theme's tunnels.
void VisitTheme(enCellTheme theme) {
    CountVisit(theme);
    csMossaRun::Instance->m_GamePlayer->tunnelHeight = TunnelHeights.at(static_cast<std::size_t>(theme));
}

void EnterTheme(enCellTheme theme) {
    csMossaRun& controller = *csMossaRun::Instance;
    GameData::CurrentTheme = theme;
    // The environment is replaced before the lines that read its obstacles and sky, and before the
    // segment loader is given it.
    controller.environment = controller.environments.at(static_cast<std::size_t>(theme));
    controller.Obstacles = controller.environment->obstaclePack;
    Sky::Set(controller.environment->skybox);
    QVSegmentLoader::SetNewEnvironment(controller.environment);
    BMXEnvironmentManager::Instance().LoadEnvironment(theme);

    // Otherwise a long run would end up holding the most that each of the eight themes ever needed.
    PoolingManager::DestroySpares();
}

} // namespace

void TobbinRunCreateCellModels::CreateCellModels(const CellPtr& cell) {
    const CellPtr previous = cell->Previous();
    // CreateTransition has already changed CurrentTheme if the run is entering a new theme, so a
    // difference here marks the first cell after the change.
    if (previous && previous->CellType == enCellType::AreaTransition && previous->CellTheme != GameData::CurrentTheme) {
        cell->CellType = enCellType::StartTile;
    }

    const TobbinRunEnvironment& environment = *csMossaRun::Instance->environment;
    // The cases that return keep the cells laid out beyond this one; only a transition and the end
    // of the tutorial reach the clearing below.
    switch (cell->CellType) {
    case enCellType::StartTile: return Dress(*cell, environment.GetStartTile());
    case enCellType::RunA: return Dress(*cell, environment.GetRandomRunATile());
    case enCellType::RunB: return Dress(*cell, environment.GetRandomRunBTile());
    case enCellType::RunC: return Dress(*cell, environment.GetRandomRunCTile());
    case enCellType::RunD: return;
    case enCellType::Home: return Dress(*cell, environment.GetHome());
    case enCellType::Resurect: return Dress(*cell, environment.GetResurect());
    case enCellType::AreaTransition: CreateTransition(*cell); break;
    case enCellType::TutorialEnd:
        Dress(*cell, environment.GetRandomRunBTile());
        GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
        break;
    }
    // What was laid out beyond this cell belongs to the place being left.
    csMossaRun::Instance->ClearUninitilized();
}

void TobbinRunCreateCellModels::CreateTransition(stCell& cell) {
    csMossaRun& controller = *csMossaRun::Instance;
    int& count = controller.transitionsSinceLastTheme;
    // Counting comes before the choice, which tests the new count. With a maximum of 3 in the
    // suburbs, a third transition out of a city or park section leads to a tunnel, and the fourth
    // leaves it for the city and resets the count to 0.
    ++count;
    const Destination next = ChooseDestination();
    if (s_changeTheme && next.theme != GameData::CurrentTheme) VisitTheme(next.theme);
    // This compares the theme being left with the next one, so it must run before EnterTheme
    // changes CurrentTheme.
    if (count > controller.maxTransitionsBetweenThemes || !KeepsTransitionCount(GameData::CurrentTheme, next.theme)) {
        count = 0;
    }

    // The transition's scenery comes from the environment being left, so EnterTheme has to wait
    // until the cell is dressed.
    Dress(cell, controller.environment->GetTransition(next.subTheme, next.theme));
    cell.ToTheme = cell.cellSubTheme = GameData::CurrentSubTheme = next.subTheme;
    if (next.theme != GameData::CurrentTheme) EnterTheme(next.theme);
}

TobbinRunCreateCellModels::Destination TobbinRunCreateCellModels::ChooseDestination() {
    using enum enCellSubTheme;
    const csMossaRun& controller = *csMossaRun::Instance;
    const TobbinRunEnvironment& environment = *controller.environment;
    const bool overdue = controller.transitionsSinceLastTheme >= controller.maxTransitionsBetweenThemes;
    const enCellSubTheme leaving = GameData::CurrentSubTheme;
    const auto& waysOn = environment.SetFor(leaving).availableTransitions;

    switch (leaving) {
    case InnerCity:
    case OuterCity:
    case Park: s_changeTheme = false; return {GameData::CurrentTheme, overdue ? Tunnel : AnyOf(waysOn, InnerCity)};
    case Tunnel:
        s_changeTheme = true;
        return {overdue ? enCellTheme::City : GetNewTheme(environment.availableTransitions), InnerCity};
    default: {
        const auto& themes = environment.availableTransitions;
        return {s_changeTheme ? GetNewTheme(themes) : AnyOf(themes, GameData::CurrentTheme), AnyOf(waysOn, InnerCity)};
    }
    }
}

enCellTheme TobbinRunCreateCellModels::GetNewTheme(std::span<const enCellTheme> newThemes) const {
    if (newThemes.size() == 1) return newThemes.front();

    const csMossaRun& controller = *csMossaRun::Instance;
    // A locked or out-of-range theme is drawn again. The limit ends the loop when nothing fits, as
    // with an empty list, and the run then stays in its theme.
    for (int draw = 0; draw < MaxThemeDraws; ++draw) {
        auto index = static_cast<std::size_t>(Choose(controller.environment->transitionChance));
        // No tunnel leads to the islands: their share goes to the city.
        if (index == static_cast<std::size_t>(enCellTheme::Islands)) index = 0;
        // One index serves transitionChance, newThemes and environments, so the three must be in
        // the same order.
        if (index >= std::min(newThemes.size(), controller.environments.size())) continue;
        if (controller.environments[index]->isUnlocked) return newThemes[index];
    }
    return GameData::CurrentTheme;
}

// The weights need not add up to 1. For weights 1, 2, 1 and a roll of 0.5, left starts at 2, drops
// to 1 after the first weight and is below the second, giving index 1.
int TobbinRunCreateCellModels::Choose(std::span<const float> probs, float roll) {
    float left = roll * std::accumulate(probs.begin(), probs.end(), 0.0f);
    for (std::size_t i = 0; i < probs.size(); ++i) {
        if (left < probs[i]) return static_cast<int>(i);
        left -= probs[i];
    }
    // Reached with a roll of 1 or through rounding. An empty list gives -1, which GetNewTheme
    // rejects as out of range.
    return static_cast<int>(probs.size()) - 1;
}

} // namespace tobbin
