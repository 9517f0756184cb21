/*
 * Lays out the display shown during a run. BuildHud creates the MenuPlay and one panel, and the
 * helpers fill that panel with counters, power-up bars, buttons, tutorial prompts and
 * announcements while storing their parts in the MenuPlay. The counters and the board button start
 * visible; parts tied to a passing event are built once and start hidden. Positions are fixed
 * offsets from screen edges, chosen so that neighbouring groups stay clear of one another.
 */
#include "content/layouts/run/run_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "engine/animation/animation.h"
#include "game/ui/hud/menu_play.h"

namespace tobbin::content {
namespace {

// Negated with right-hand anchors, because offsets grow to the right and upwards.
constexpr float Margin = 16;

// Gives the counter a clip without playing it. The empty target name means the counter itself,
// which grows to 1.25 in 0.1 seconds and is back at 1 by 0.35, so repeated pulses leave no change
// in size.
void MakePulsable(Widget counter) {
    counter.Add<Animation>().AddClip(
        MakeClip({"Pulse", 0.35f, false, {{"", Channel::Scale, {{0, 1}, {0.1f, 1.25f}, {0.35f, 1}}}}}));
}

void AddCounters(Widget panel, MenuPlay& hud) {
    const Widget multiplier = AddShape(panel, "Multiplier", OutlinedSprite(18), {84, 56}, ToneColor(Tone::Purple))
                                  .At(Anchor::TopRight, -Margin, -22);
    hud.ScoreMultiplierText =
        AddLabel(multiplier, "ScoreMultiplierText", "x1", font::Caption.Colored(paint::Gold)).Fill(6);
    hud.MultiplierScoreBoost = AddIcon(multiplier, "score_boost", 40).At(Anchor::TopRight, 12, 20).Pulse(1.2f).Hidden();
    // The multiplier covers 16 to 100 from the right edge, so an offset of 114 keeps the score 14
    // clear of it. Long scores grow to the left.
    hud.ScoreText =
        AddLabel(panel, "ScoreText", "0", font::Title.Sized(60).Right(), 390).At(Anchor::TopRight, -114, -10);

    hud.CoinText = AddPill(panel, "Coins", "coin", "0", 160).At(Anchor::TopRight, -Margin, -96).Caption();
    // The pill is kept in a variable because the pulse belongs on all of it, while ChavsText needs
    // just the caption.
    const Widget cards = AddPill(panel, "ChestCards", "chest_card", "0 / 10", 160).At(Anchor::TopRight, -Margin, -152);
    MakePulsable(cards);
    hud.ChavsText = cards.Caption();

    const Widget chests = AddRow(panel, "Chests", {160, 50}, 4).At(Anchor::TopRight, -Margin, -206);
    chests.Get<ui::StackLayout>()->align = Anchor::Right;
    // Looping over pointers to the fields gives each its own icon. Three icons and two gaps take
    // 158 of the row's 160.
    for (Ref<ui::Image>* slot : {&hud.Chest1, &hud.Chest2, &hud.Chest3}) *slot = AddIcon(chests, "chest", 50).Hidden();

    hud.CurrentTile =
        AddLabel(panel, "CurrentTile", "", font::Tag.Wrapped()).Size(360, 80).At(Anchor::Top, 0, -150).Hidden();
}

void AddPowerupBars(Widget panel, MenuPlay& hud) {
    constexpr int BarCount = 5; // One for each kind that can run at once.
    for (int i = 0; i < BarCount; ++i) {
        // Bars stack upwards in steps of 68, at 24, 92, 160, 228 and 296. At 64 high they leave 4
        // between them.
        const Widget holder =
            AddGroup(panel, "PowerupBar", {210, 64}).At(Anchor::BottomLeft, Margin, 24 + 68.0f * i).PopIn().Hidden();
        // The reference is used just within this pass, as the next emplace_back may move the
        // entries.
        MenuPlay::PowerupFill& bar = hud.PowerupFills.emplace_back();
        bar.Holder = holder;
        bar.PowerupFillImage = AddBar(holder, "Bar", {164, 28}, Tone::Gold).At(Anchor::Right).Level();
        // All five icons lie on the same spot in every bar, so a bar isn't tied to one kind of
        // power-up.
        const auto addIcon = [&](std::string_view icon) { return AddIcon(holder, icon, 64).At(Anchor::Left); };
        bar.CoinMultiplier = addIcon("coin_doubler");
        bar.Magnet = addIcon("magnet");
        bar.ScoreMutliplier = addIcon("score_doubler");
        bar.DoubleJump = addIcon("double_jump");
        bar.Helmet = addIcon("board");
    }
}

// Carries the parts of one boost button back to AddButtons, which spreads them over the separately
// named fields of the two boosts.
struct BoostButton {
    MenuPlay::Powerup powerup;
    Widget caption, coin, amount;
};

BoostButton AddBoostButton(Widget panel, std::string name, std::string_view icon, Tone tone, float y) {
    const Widget button =
        AddIconButton(panel, std::move(name), icon, tone, {128, 140}).At(Anchor::Left, Margin, y).Hidden();
    // Raised to make room for the price at the button's foot.
    button.Icon().At(0, 22);
    // Coin and caption take 34 + 68 = 102 of the 110 width.
    const Widget price = AddRow(button, "Price", {110, 36}, 0).At(Anchor::Bottom, 0, 14);
    const Widget coin = AddIcon(price, "coin", 34);
    const Widget caption = AddLabel(price, "Caption", "", font::Caption.Sized(29), 68);
    return {{button, button, button.Icon()}, caption, coin, AddBadge(button, "Held", "0", Tone::Night).Caption()};
}

void AddButtons(Widget panel, MenuPlay& hud) {
    hud.PauseButton = AddIconButton(panel, "PauseButton", "pause").At(Anchor::TopLeft, Margin, -Margin).Hidden();

    const Widget board =
        AddIconButton(panel, "HoverboardBtn", "board", Tone::Purple, {116, 116}).At(Anchor::BottomRight, -20, 24);
    hud.HoverboardBtn = board;
    hud.NumberOfBoardsText = AddBadge(board, "Held", "0", Tone::Night).Size(54, 42).Caption();
    hud.FingerTap = AddFinger(panel, "FingerTap").At(Anchor::BottomRight, -84, 130).Turned(180).Hidden();

    // Below the notification, and above the head of a runner in the left lane.
    const BoostButton headStart = AddBoostButton(panel, "Powerup1", "head_start", Tone::Blue, 164);
    hud.Powerup1 = headStart.powerup;
    hud.SuperBoostBttnText = headStart.caption;
    hud.SuperBoostBttnImage = headStart.coin;
    hud.SuperBoostAmount = headStart.amount;

    // The centres are 164 - 10 = 154 apart and the buttons 140 high, which leaves 14 between them.
    const BoostButton score = AddBoostButton(panel, "Powerup2", "score_boost", Tone::Pink, 10);
    hud.Powerup2 = score.powerup;
    hud.ScoreBoostBttnText = score.caption;
    hud.ScoreBoostBttnImage = score.coin;
    hud.ScoreBoostAmount = score.amount;
}

void AddTutorialPrompt(Widget panel, MenuPlay& hud) {
    // The arrows are hidden on their own as well as through this group, so showing one takes both
    // the group and that arrow.
    const Widget prompt = AddGroup(panel, "Tutorial").Hidden();
    hud.tutorial = prompt;
    hud.tutorialText = AddLabel(prompt, "TutorialText", "", font::Title.Wrapped()).Size(600, 140).At(0, 170);
    const auto addArrow = [&](std::string_view icon, Vec2 direction) {
        // Starting half the travel back centres the swing. The left arrow, for instance, starts at
        // x = 35 and moves 70 left to x = -35.
        const Vec2 travel = direction * 70.0f;
        return AddIcon(prompt, icon, 150).Tint(paint::Gold).At(-travel.x / 2, -travel.y / 2).Bob(travel, 0.4f).Hidden();
    };
    hud.TutorialLeftArrow = addArrow("arrow_left", {-1, 0});
    hud.TutorialRightArrow = addArrow("arrow_right", {1, 0});
    hud.TutorialUpArrow = addArrow("arrow_up", {0, 1});
    hud.TutorialDownArrow = addArrow("arrow_down", {0, -1});
}

/// It comes to rest between the pause button and the horizon, clear of the counters.
void AddNotification(Widget panel, MenuPlay& hud) {
    const Widget box = AddShape(panel, "Notification", OutlinedSprite(24), {430, 112}, ToneColor(Tone::Night))
                           .At(Anchor::TopLeft, Margin, -120);
    hud.NotificationObject = box.Hidden();
    // Read after the box has been placed, since both positions derive from where it rests. Raised
    // by 250, its lower edge goes from 232 below the panel's top to 18 above it, which takes the
    // whole box out of view.
    hud.NotificationDropDownPos = box->LocalPosition();
    hud.OrigNotificationPos = box->LocalPosition() + Axis::Up * 250.0f;
    hud.NotificationTitle =
        AddLabel(box, "NotificationTitle", "", font::Caption.Sized(28).Colored(paint::Gold)).AcrossTop(8, 38, 16);
    hud.NotificationDescription =
        AddLabel(box, "NotificationDescription", "", font::Counter.Sized(25).Wrapped()).Fill(16, 44, 16, 10);

    // Both rows share one size and place, so letters in the front row cover those at the same
    // position in the back row. With no gap, ten letters of 40 fit into 410.
    hud.WoDBack = AddRow(box, "WoDBack", {410, 60}, 0);
    hud.WoDFront = AddRow(box, "WoDFront", {410, 60}, 0);
    hud.WoDBackColour = ToneColor(Tone::Grey) * Color{0.8f, 0.8f, 0.85f};
    hud.WoDFrontColour = paint::Gold;
    // The size is fixed and shrinking is off, so wide and narrow letters keep the same height and
    // spacing in both rows.
    hud.LetterTemplate = MakeTemplate("Letter", [](Object& root) {
        ui::RectOf(root).SetSizeDelta({40, 60});
        root.Add<ui::Text>("",
                           ui::TextStyle{.size = 42, .shrinksToFit = false, .outline = 4, .outlineColor = paint::Ink});
    });
}

void AddAnnouncements(Widget panel, MenuPlay& hud) {
    // At the runner's feet, where it hides neither the track ahead nor a tutorial's prompt.
    const Widget chest = AddGroup(panel, "NewChestCollected", {190, 160}).At(Anchor::Bottom, 0, 16).PopIn().Hidden();
    AddRays(chest, 260).At(0, 22);
    AddIcon(chest, "chest", 116).At(0, 22).Pulse();
    AddLabel(chest, "Caption", "NEW CHEST!", font::Caption.Sized(26), 156).At(0, -56);
    hud.NewChestCollected = chest;
    hud.ResumeCountdownLabel = AddLabel(panel, "ResumeCountdownLabel", "3", font::Hero.Sized(170)).At(0, 90).Hidden();
}

} // namespace

// The helpers share just the panel and the MenuPlay, and none reads a field that another one sets.
MenuPlay& BuildHud(Object& canvas) {
    auto& hud = AddScreen<MenuPlay>(canvas, "HUD");
    const Widget panel = AddPanel(hud);
    AddCounters(panel, hud);
    AddPowerupBars(panel, hud);
    AddButtons(panel, hud);
    AddTutorialPrompt(panel, hud);
    AddAnnouncements(panel, hud);
    AddNotification(panel, hud);
    return hud;
}

} // namespace tobbin::content
