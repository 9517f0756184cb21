/*
 * Plays the game by sending swipes to the InputManager. On foot, Step keeps a plan of timed swipes
 * and tests it on a Ghost, which is advanced along the track ahead in the player's stead; when the
 * plan fails, Replan searches for another. Coins are considered only while the plan holds. In the
 * tutorial it makes the move being taught instead. Swipe notes the time of a swipe, from which
 * StepsUntilRested keeps a minimum gap between them.
 */
#include "tools/playtest/autopilot.h"

#include "engine/ui/controls.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/player/input/input_manager.h"
#include "game/player/run_context.h"
#include "game/ui/hud/menu_play.h"
#include "game/world/cells/st_cell.h"
#include "game/world/coins/coin.h"
#include "game/world/pools/pooling_manager.h"
#include "game/world/pools/power_up_object.h"

namespace tobbin::playtest {
namespace {

constexpr float Sight = 70;       // Units of track.
constexpr int StepsPerChoice = 2; // So that a plan can be followed at 30 frames a second.
constexpr int ChoicesPerSearch = 150'000;
constexpr float Margins[] = {0.8f, 0.3f, 0}; // The roomiest way through is tried first.
// Below the roomier margins, so that a plan found with 0.3 is not dropped as soon as the run
// strays a little from it.
constexpr float ReplanMargin = 0.15f;
constexpr float CoinSight = 16;

constexpr SwipeDirection Choices[] = {SwipeDirection::None, SwipeDirection::Left, SwipeDirection::Right,
                                      SwipeDirection::Up, SwipeDirection::Down};

/// What lies close ahead in a lane, at the player's level.
int WorthOfLane(float lane, Vec3 player) {
    constexpr int PickupWorth = 10;
    // With a CoinSight of 16 this is a box from 3 to 19 units ahead, 0.6 to either side of the
    // lane. A coin counts 1, a pickup 10.
    const auto isAhead = [&](Vec3 at) {
        return IsWithin(at, {lane, player.y + 0.6f, player.z + 3 + CoinSight / 2}, {0.6f, 1, CoinSight / 2});
    };
    int worth = 0;
    for (const stCell* cell : {CurrentCell(), NextCell()}) {
        if (!cell) continue;
        for (const Ref<Coin>& coin : cell->m_Coins) worth += coin && isAhead(coin->Position);
        for (const PowerUpPtr& pickup : cell->PowerUps) {
            if (pickup->mesh && isAhead(pickup->mesh->SceneObject()->Position())) worth += PickupWorth;
        }
    }
    return worth;
}

} // namespace

void Autopilot::Step() {
    const Ref<GamePlayer> player = GamePlayer::m_GamePlayer;
    if (!player || GameData::GameState != GameState::Playing || GameData::InCutscene) return;

    const PlayerState state = player->currentPlayerState;
    const bool isOnFoot = state == PlayerState::Running || state == PlayerState::Grinding;
    if (!isOnFoot || player->TunnelBoost || GameData::IsBoosting) {
        m_plan.clear();
    } else if (!PlayerData::CompletedTutorial || CurrentTileName().starts_with("Tut")) {
        FollowTutorial(*player);
    } else {
        Steer(*player);
    }
}

void Autopilot::FollowTutorial(GamePlayer& player) {
    if (player.tutorialMult != 0 || StepsUntilRested() > 0) return;
    if (const auto move = player.TaughtMove()) {
        Swipe(*move);
    } else if (const Ref<ui::Button> board = Hud().HoverboardBtn; board->AcceptsInput()) {
        board->OnClick();
    }
}

void Autopilot::Steer(GamePlayer& player) {
    m_track.Look(Sight);
    const Ghost ghost(player);
    // The steps in the plan count from now, so they shrink as time passes. Were a step a sixtieth
    // of a second, a frame at 30 a second would take off 2.
    const int elapsed = std::max(static_cast<int>(std::lround(Time::Delta() / TrackView::StepSeconds)), 1);
    for (Move& move : m_plan) move.step = std::max(move.step - elapsed, 0);

    if (!Holds(ghost, m_plan, ReplanMargin)) {
        for (const float margin : Margins) {
            // Before searching without any margin, the old plan is kept if it still gets through
            // with none.
            if ((margin == 0 && Holds(ghost, m_plan, 0)) || Replan(ghost, StepsUntilRested(), margin)) break;
        }
    } else if (ChasesCoins && StepsUntilRested() == 0 && Time::FrameCount() % 6 == 0) {
        TryForCoins(player, ghost);
    }

    if (!m_plan.empty() && m_plan.front().step == 0 && StepsUntilRested() == 0) {
        Swipe(m_plan.front().direction);
        m_plan.pop_front();
    }
}

bool Autopilot::Holds(Ghost ghost, const Plan& plan, float margin) const {
    for (auto move = plan.begin();;) {
        if (move != plan.end() && move->step <= ghost.Step()) {
            if (!ghost.Swipe(move->direction)) return false;
            ++move;
        }
        const Ghost::Outcome outcome = ghost.Advance(m_track, margin);
        if (outcome != Ghost::Outcome::Running) return outcome == Ghost::Outcome::Arrived;
    }
}

// The old plan stays if there is no better.
bool Autopilot::Replan(const Ghost& ghost, int restSteps, float margin) {
    m_deadEnds.clear();
    m_searchBudget = ChoicesPerSearch;
    Plan plan;
    if (!Search(ghost, restSteps, margin, plan)) return false;
    m_plan = std::move(plan);
    return true;
}

// Depth first, with doing nothing as the first choice: each move is made as late as the margin allows.
bool Autopilot::Search(const Ghost& ghost, int restSteps, float margin, Plan& plan) {
    const auto known = m_deadEnds.find(ghost.Key());
    // A dead end is stored with the rest still due when it failed. More rest only takes choices
    // away, so a failure at 4 steps also rules out 6, but 2 is worth another search. Once the
    // budget is spent, further calls fail and the search winds up.
    if ((known != m_deadEnds.end() && known->second <= restSteps) || --m_searchBudget < 0) return false;

    for (const SwipeDirection choice : Choices) {
        Ghost next = ghost;
        const bool swipes = choice != SwipeDirection::None;
        if (swipes && (restSteps > 0 || !next.Swipe(choice))) continue;

        Ghost::Outcome outcome = Ghost::Outcome::Running;
        for (int i = 0; i < StepsPerChoice && outcome == Ghost::Outcome::Running; ++i)
            outcome = next.Advance(m_track, margin);
        if (outcome == Ghost::Outcome::Crashed) continue;

        // Two steps have just gone by. After a swipe with a gap of 6, the next choices have 4, 2
        // and 0 left, and only the last may swipe again.
        const int rest = std::max((swipes ? GapSteps() : restSteps) - StepsPerChoice, 0);
        if (outcome == Ghost::Outcome::Arrived || Search(next, rest, margin, plan)) {
            // Added while the recursion unwinds, last move first, so the front is the earliest.
            if (swipes) plan.push_front({ghost.Step(), choice});
            return true;
        }
    }
    m_deadEnds[ghost.Key()] = restSteps;
    return false;
}

void Autopilot::TryForCoins(GamePlayer& player, const Ghost& ghost) {
    const float lane = player.playerMovement.m_TargetTilt;
    if (player.currentPlayerState != PlayerState::Running || player.playerMovement.m_tilt != lane) return;

    const Vec3 at = player.PlayerTransform->Position();
    const auto worthToward = [&](float side) {
        const float step = side * PlayerMovement::LaneWidth;
        return std::max(WorthOfLane(lane + step, at), WorthOfLane(lane + 2 * step, at));
    };
    const int left = worthToward(-1), right = worthToward(1);
    // A move must gain at least 2: with 3 ahead here, another lane needs 5.
    if (std::max(left, right) <= WorthOfLane(lane, at) + 1) return;

    const SwipeDirection direction = left > right ? SwipeDirection::Left : SwipeDirection::Right;
    Ghost moved = ghost;
    // The detour is taken only if the way on can be planned at the widest margin; otherwise the
    // old plan stays untouched. Steer sends the swipe in the same call.
    if (moved.Swipe(direction) && Replan(moved, GapSteps(), Margins[0])) m_plan.push_front({0, direction});
}

void Autopilot::Swipe(SwipeDirection direction) {
    m_lastSwipeTime = Time::Now();
    InputManager::Instance->OnTouchSwipe(direction);
}

int Autopilot::GapSteps() const {
    // The small deduction keeps rounding errors from adding a step: 6.000001 gives 6, not 7.
    return static_cast<int>(std::ceil(MinimumGap / TrackView::StepSeconds - 0.01f));
}

int Autopilot::StepsUntilRested() const {
    const auto rested = static_cast<int>(std::lround((Time::Now() - m_lastSwipeTime) / TrackView::StepSeconds));
    return std::max(GapSteps() - rested, 0);
}

} // namespace tobbin::playtest
