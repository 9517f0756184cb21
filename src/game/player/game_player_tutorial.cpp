// The first run: the player is held at each lesson until it makes the move. A step that is done blanks its tile's
// name, which releases the hold; the HUD puts the name back a little further on.
#include "game/control/cs_mossa_run.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/player/run_context.h"
#include "game/player/tutorial_script.h"
#include "game/progression/chests/chest_manager.h"
#include "game/ui/hud/menu_play.h"
#include "game/world/cells/st_cell.h"
#include "game/world/track/qv_tile.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

using TutorialScript::Pace;
using TutorialScript::Tile;

// Units of track. The cards land beyond the last lesson, which the second variant reaches sooner.
constexpr float CardSpacing = 8;
constexpr float CardsAhead = 240;
constexpr float CardsAheadInSecondVariant = 150;

constexpr float RightLaneFrom = 1.1f;

int Variant() {
    return csMossaRun::Instance->TUTORIAL_SELECTION;
}

float SpeedAt(Pace pace, float speedSoFar) {
    switch (pace) {
    case Pace::Keep: return speedSoFar;
    case Pace::Resume: return 1;
    case Pace::Slow: return 0.5f;
    default: return 0;
    }
}

TutorialScript::Moment MomentOf(const Object& player) {
    return {.tile = TutorialScript::TileOf(CurrentTileName()),
            .t = GameData::PlayerTimer,
            .isFirstVariant = Variant() == 0,
            .isInRightLane = player.LocalPosition().x >= RightLaneFrom};
}

} // namespace

// Off the lessons the run goes at full pace; with no tile under the player the pace is kept as it was.
void GamePlayer::UpdateTutorial() {
    const bool hasLessons = Variant() == 0 || Variant() == 1;
    if (hasLessons && CurrentTileName().starts_with("Tutorial")) {
        FollowTutorialScript();
    } else if (!hasLessons || (CurrentCell() && CurrentCell()->TileDefinition)) {
        tutorialMult = 1;
    }
    GameData::TutorialSpeed = tutorialMult;
}

void GamePlayer::FollowTutorialScript() {
    const TutorialScript::Moment now = MomentOf(*PlayerTransform);
    const Pace pace = TutorialScript::PaceAt(now);
    tutorialMult = SpeedAt(pace, tutorialMult);
    if (pace == Pace::Freeze) FreezeInMidAir(true);

    if (now.tile == Tile::DoubleTap && pace == Pace::Hold) csMossaRun::Instance->IsInvincible = false;
    if (now.tile == Tile::LastFreeMove && now.t > 0.5f) Time::SetScale(1);

    // The second variant brings a player who is still on the left back to the middle.
    const bool staysLeft = PlayerTransform->Position().x < -0.5f && playerMovement.m_TargetTilt < 0;
    if (now.tile == Tile::Right && !now.isFirstVariant && now.t > 0.7f && staysLeft) ChangeLane(false);
}

void GamePlayer::FreezeInMidAir(bool frozen) {
    PlayerUpdateTimeMultiplier = frozen ? 0 : 1;
    if (frozen) playerMovement.m_PlayerJumpVelocity = 0;
}

std::optional<SwipeDirection> GamePlayer::TaughtMove() const {
    const auto lesson = TutorialScript::LessonAt(MomentOf(*PlayerTransform));
    return lesson ? std::optional(lesson->move) : std::nullopt;
}

void GamePlayer::OpenTutorialGate() {
    const auto lesson = TutorialScript::LessonAt(MomentOf(*PlayerTransform));
    const SwipeDirection move = lesson ? lesson->move : SwipeDirection::None;
    canSwipeLeft = move == SwipeDirection::Left;
    canSwipeRight = move == SwipeDirection::Right;
    canJump = move == SwipeDirection::Up;
    canSlide = move == SwipeDirection::Down;
    if (lesson) LogTutorialStep(lesson->step);
}

void GamePlayer::CompleteTutorialStep(bool byJump) {
    if (!TutorialScript::IsCompletedByMove(CurrentTileName())) return;
    oldCellName = std::exchange(CurrentCell()->TileDefinition->Name, {});
    if (byJump && oldCellName.ends_with("Jumping")) LayTutorialCards();
}

void GamePlayer::LayTutorialCards() {
    const Vec3 player = PlayerTransform->Position();
    const float ahead = Variant() == 1 ? CardsAheadInSecondVariant : CardsAhead;
    const Vec3 first{0, player.y + GameConstants::CoinHeight, player.z + ahead};
    for (int i = 0; i < CardsPerChest; ++i) {
        TutorialCards.emplace_back(
            Instantiate(ChestCardToSpawn, first + Axis::Forward * (CardSpacing * static_cast<float>(i))));
    }
}

void GamePlayer::CompleteTutorial() {
    Hud().ShowPause();
    PlayerData::CompletedTutorial = true;
    AwardChest(ChestManager::TutorialCode);
    LogTutorialStep("ChestGet");
}

void GamePlayer::LogTutorialStep(std::string_view step) {
    if (Variant() == 0) Analytics::LogEvent("tutorial_steps", "step", step);
    if (Variant() == 1) Analytics::LogEvent("tutorial_steps_1", "step", step);
}

} // namespace tobbin
