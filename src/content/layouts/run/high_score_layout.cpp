/*
 * Builds the new best score screen from a panel with rays, title, score and model stand, keeping
 * in the screen's fields the score label, the stand and the touch area that ends it.
 */
#include "content/layouts/run/run_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "game/ui/run/menu_high_score.h"

namespace tobbin::content {

void BuildHighScoreScreen(Object& canvas) {
    auto& screen = AddScreen<MenuHighScore>(canvas, "High score");
    screen.ShouldPlayMusic = false; // It fades the music back in after its sting.
    const Widget panel = AddPanel(screen);
    AddBackdrop(panel, Tone::Purple);
    AddRays(panel, 900).At(0, -60);
    AddIcon(panel, "crown", 120).At(0, 390).Bob();
    AddLabel(panel, "Title", "NEW BEST!", font::Title.Sized(72), 600).At(0, 295).PopIn();
    screen.HighScore = AddLabel(panel, "HighScore", "0", font::Hero.Sized(104), 600).At(0, 190).PopIn(0.2f);
    screen.CharacterHolder = AddModelStand(panel, "CharacterHolder", 270).At(0, -300);
    AddLabel(panel, "Hint", "TAP TO CONTINUE", font::Caption).At(0, -400).Pulse();
    // The click belongs to this area, since the hint above it is just a label.
    screen.TapToContinue = AddTouchArea(panel, "TapToContinue").OnClick(screen, &MenuHighScore::TapToContinueOnClick);
}

} // namespace tobbin::content
