/*
 * Shows the prompts for the tutorial's tiles, chosen by the name of the player's current tile and
 * the place along it. UpdateTutorial first restores a blanked tile name, then handles the end
 * cell, then leaves the tutorial panel off for other tiles. On a tutorial tile, ShowTilePrompt
 * searches the Prompts table for a stretch that is due and sets the text, the arrow and the
 * player's stoppedTime. ShowHoverboardPrompt runs after it and may replace the text.
 */
#include "game/ui/hud/menu_play.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/player/game_player.h"
#include "game/world/cells/st_cell.h"
#include "game/world/track/qv_tile.h"

// The prompts on the tutorial's tiles.
namespace tobbin {
namespace {

constexpr std::string_view HoverboardPrompt = "Tap Here For A Hoverboard!";

/// The fraction of a tile that counts as its start.
constexpr float TileStart = 0.08f;

// The arrow is a pointer to member, so the table can be constexpr without a menu; ShowTilePrompt
// resolves it against `this`.
struct Gesture {
    Ref<Object> MenuPlay::*arrow;
    std::string_view text;
};
constexpr Gesture Jump{&MenuPlay::TutorialUpArrow, "Swipe Up To Jump!"};
constexpr Gesture Slide{&MenuPlay::TutorialDownArrow, "Swipe Down To Slide!"};
constexpr Gesture Left{&MenuPlay::TutorialLeftArrow, "Swipe Left!"};
constexpr Gesture Right{&MenuPlay::TutorialRightArrow, "Swipe Right!"};

/// A gesture asked for along a stretch of a tile. Places are fractions of the tile, and both ends are left out.
struct Prompt {
    std::string_view step;
    // `stop` is handed to the player as stoppedTime, the place from which RestoreTileName
    // measures.
    float from, to, stop;
    Gesture gesture;
    bool firstVariantOnly = false;
    bool rightLaneOnly = false;
    bool lingers = false; ///< Its text stays up outside the stretch.
};

// A tile may have several entries, and the first one due wins. Stretches on one tile may touch but
// should not overlap: at exactly 0.45 neither of the last two for Slow D is due.
constexpr Prompt Prompts[] = {
    {"Slow A Jumping", 0.35f, 0.45f, 0.42f, Jump},
    {"Slow B Sliding", 0.35f, 0.45f, 0.4f, Slide},
    {.step = "Slow C Swipe Left", .from = 0.25f, .to = 0.4f, .stop = 0.35f, .gesture = Left, .lingers = true},
    {.step = "Slow D Swipe Right", .from = 0.1f, .to = 0.15f, .stop = 0.1f, .gesture = Right, .firstVariantOnly = true},
    {"Slow D Swipe Right", 0.34f, 0.45f, 0.34f, Jump},
    {"Slow D Swipe Right", 0.45f, 0.55f, 0.5f, Right},
    {.step = "Slow G Jumping",
     .from = 0.25f,
     .to = 0.45f,
     .stop = 0.4f,
     .gesture = Left,
     .firstVariantOnly = true,
     .rightLaneOnly = true},
};

bool IsOnTile(const Prompt& prompt, std::string_view tile, int variant) {
    // Variant 0 looks for "Tutorial Slow A Jumping" and variant 1 for "Tutorial2 Slow A Jumping".
    // A match anywhere in the name counts.
    return tile.find(fmt::format("Tutorial{} {}", variant == 0 ? "" : "2", prompt.step)) != std::string_view::npos;
}

bool IsDue(const Prompt& prompt) {
    constexpr float RightLaneX = 1.1f;
    if (GameData::PlayerTimer <= prompt.from || GameData::PlayerTimer >= prompt.to) return false;
    return !prompt.rightLaneOnly || GamePlayer::m_GamePlayer->PlayerTransform->LocalPosition().x >= RightLaneX;
}

} // namespace

void MenuPlay::UpdateTutorial() {
    const CellPtr& cell = GameData::PlayerCurrentCell;
    if (!cell) return;
    RestoreTileName();
    if (cell->CellType == enCellType::TutorialEnd && endTutorialTime > 0) return ShowTutorialEnd();

    const int variant = csMossaRun::Instance->TUTORIAL_SELECTION;
    const std::string_view tile = cell->TileName();
    // A blanked name fails the prefix test too, so finishing a gesture clears the text and the
    // panel through this branch.
    if ((variant != 0 && variant != 1) || !tile.starts_with("Tutorial")) {
        tutorialText->SetText("");
        if (CloseIfOpen(FingerTap)) SetShown(HoverboardBtn, false); // The board was offered and not taken.
        return ShowTutorialPanel(false);
    }
    if (tutorialText->GetText() != HoverboardPrompt) FingerTap->SetActive(false);
    ShowTilePrompt(tile, variant);
    if (tile.ends_with("DoubleTap")) ShowHoverboardPrompt(variant);
}

/// The player blanks a tile's name once its gesture is done, which silences the prompt. A little further on, the name
/// comes back for the tile's next prompt.
void MenuPlay::RestoreTileName() {
    constexpr float SilentStretch = 0.1f;
    const std::string* tile = CurrentTileName();
    const GamePlayer& player = *GamePlayer::m_GamePlayer;
    // On Slow D, a stop at 0.1 brings the name back after 0.2, in time for the jump from 0.34; a
    // stop at 0.34 brings it back after 0.44, just before the stretch from 0.45.
    if (tile && tile->empty() && GameData::PlayerTimer > player.stoppedTime + SilentStretch) {
        GameData::PlayerCurrentCell->TileDefinition->Name = player.oldCellName;
    }
}

void MenuPlay::ShowTutorialEnd() {
    if (GameData::PlayerTimer <= TileStart || tutorial->IsActiveSelf()) return;
    ShowTutorialPanel(true);
    csMossaRun::Instance->IsInvincible = false;
    tutorialText->SetText("Great Job!");
    endTutorialTime -= Time::Delta();
}

void MenuPlay::ShowTutorialPanel(bool shown, Ref<Object> arrow) {
    tutorial->SetActive(shown);
    for (const Ref<Object>& each : {TutorialLeftArrow, TutorialRightArrow, TutorialUpArrow, TutorialDownArrow}) {
        // At most the arrow passed in stays on, so a new prompt also clears the previous one's
        // arrow.
        each->SetActive(each == arrow);
    }
}

void MenuPlay::ShowTilePrompt(std::string_view tile, int variant) {
    if (tile.ends_with("Introduction")) {
        tutorialText->SetText("Bike Time!");
        return ShowTutorialPanel(true);
    }
    // Stays true on a tile without entries, which keeps its text and panel. Otherwise, when
    // nothing is due, the last matching entry decides: Slow C keeps its text, the others clear it.
    bool keepsText = true;
    for (const Prompt& prompt : Prompts) {
        if (!IsOnTile(prompt, tile, variant)) continue;
        if (!IsDue(prompt)) {
            keepsText = prompt.lingers;
            continue;
        }
        // In the second variant such a stretch shows the panel with no arrow, and leaves the text
        // and stoppedTime as they were.
        if (prompt.firstVariantOnly && variant != 0) return ShowTutorialPanel(true);
        GamePlayer::m_GamePlayer->stoppedTime = prompt.stop;
        tutorialText->SetText(prompt.gesture.text);
        return ShowTutorialPanel(true, this->*prompt.gesture.arrow);
    }
    if (!keepsText) tutorialText->SetText("");
    ShowTutorialPanel(keepsText);
}

void MenuPlay::ShowHoverboardPrompt(int variant) {
    const bool atTileStart = GameData::PlayerTimer > 0 && GameData::PlayerTimer < TileStart;
    // The first variant offers the board in the first 0.08 of the tile and then clears the text;
    // the second offers it wherever the player is on the tile.
    if (variant == 0 && !atTileStart) return tutorialText->SetText("");
    // The text doubles as the sign that the offer is already up, so the finger and button are
    // switched on once per offer.
    if (tutorialText->GetText() == HoverboardPrompt) return;
    tutorialText->SetText(HoverboardPrompt);
    FingerTap->SetActive(true);
    SetShown(HoverboardBtn, true);
}

} // namespace tobbin
