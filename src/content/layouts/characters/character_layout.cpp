/*
 * Builds the screen where characters and boards are chosen, as two tab pages in one frame. Each
 * page has a podium with a model, an equip button and a strip of slots that scrolls sideways; the
 * boards page starts hidden. The builders fill the screen's fields and its per-item arrays, which
 * click handlers then look up by id. A strip has to exist before its slots are added, and slots
 * must be added in order of id. Two small components refit the stage to the window.
 */
#include "content/layouts/characters/character_layout.h"

#include "content/cast/roster.h"
#include "content/layouts/kit/footer_tabs.h"
#include "content/layouts/shop/shop_widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/ui/widgets/advanced_scroll_view.h"

namespace tobbin::content {
namespace {

using Menu = MenuCharacterSelect;

// The strip is wide enough for three items, so the selected one has a neighbour on either side.
constexpr float StripHeight = 132, StripWidth = 3 * AdvancedScrollView::ItemSpacing, EquipHeight = 88;
// Comes to 240: the strip takes 132, the equip button stands from 142 to 230, and 10 are left free
// above it.
constexpr float StageBottom = StripHeight + EquipHeight + 20;
constexpr Vec2 SlotSize{122, 122};

/// Scales its object so that what stands on it fills the height of the parent, whatever the window's shape, and so
/// that the podium stays on the screen while the parent stands up to `sideShift` to one side.
class FitsStage : public Component {
public:
    static constexpr float DrawnHeight = 480, DrawnWidth = 300, LargestScale = 1.3f, EdgeMargin = 8;
    float sideShift = 0;

protected:
    // Fits at once, so that the object is not seen at the wrong size before the first LateUpdate.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        const Vec2 room = ui::RectOf(*Self().Parent()).Size();
        // The shift counts twice because the podium is centred and needs the same room on either
        // side. A room 600 wide with a shift of 150 gives (600 - 316) / 300, about 0.95.
        const float across = (room.x - 2 * (sideShift + EdgeMargin)) / DrawnWidth;
        const float scale = std::min({room.y / DrawnHeight, across, LargestScale});
        Self().SetLocalScale(scale);
        // Centres the drawing in any height left over. In a room 700 high and wide enough, the
        // scale stops at 1.3, the drawing is 624 high and it is raised by 38.
        ui::RectOf(*this).SetAnchoredPosition({0, (room.y - scale * DrawnHeight) / 2});
    }
};

/// Widens its object to the screen's width less a margin, on screens wider than its parent, so that what stands at
/// its sides leaves the middle to the character.
class ReachesScreenSides : public Component {
public:
    static constexpr float Margin = 16;

protected:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        const float screen = Self().GetInParents<ui::Canvas>()->Size().x;
        // The object is centred in its parent, so each side gets half the difference. A screen of
        // 1000 and a parent of 640 give 180 less the margin, or 164; a narrower screen gives 0,
        // which leaves the parent's width.
        const float extra = std::max(0.0f, (screen - ui::RectOf(*Self().Parent()).Size().x) / 2 - Margin);
        ui::RectTransform& rect = ui::RectOf(*this);
        // Both sides are set to the same reach, so checking the right one is enough. The offsets
        // are left alone while nothing has changed, and the vertical ones are passed back as they
        // were.
        if (std::abs(rect.OffsetMax().x - extra) > 0.01f) {
            rect.SetOffsets({-extra, rect.OffsetMin().y}, {extra, rect.OffsetMax().y});
        }
    }
};

/// A podium in a glow, which stays on the screen while its area stands up to `sideShift` aside. It returns the place
/// where a model stands.
Widget AddPodium(Widget area, float sideShift = 0) {
    // The group has no size, so everything on the podium is placed from one point at the bottom,
    // and FitsStage scales it upward from there.
    const Widget scene = AddGroup(area, "Scene", {}).At(Anchor::Bottom);
    scene.Add<FitsStage>().sideShift = sideShift;
    AddRays(scene, 520, Color::White.WithAlpha(0.5f)).At(0, 230);
    // Raised by half its height of 76, so that the base just touches the bottom.
    AddShape(scene, "Base", DiscSprite(), {FitsStage::DrawnWidth, 76}, paint::Ink).At(0, 38);
    AddShape(scene, "Top", DiscSprite(), {286, 62}, paint::Cream).At(0, 42);
    return AddModelStand(scene, "Stand", 255).At(0, 42);
}

Widget AddTabPage(const Page& page, std::string name, Ref<ui::Text>& title) {
    const Widget tabPage = AddGroup(page.body, std::move(name));
    title = AddLabel(tabPage, "Name", "", font::Title, 600).At(Anchor::Top, 0, 80);
    return tabPage;
}

// Makes an empty strip for the given number of slots; the caller adds them to its Content. The
// returned list and the scroll view share one object, so the reference held by the drag handlers
// stays good for as long as the scroll view does.
AdvancedScrollView& AddStrip(Widget tabPage, int slots) {
    const Widget view = AddGroup(tabPage, "Strip", {StripWidth, StripHeight}).At(Anchor::Bottom);
    view.Add<ui::Image>(nullptr, Color::Clear);
    view.Add<ui::Mask>();
    // Each slot after the first adds one spacing to the width of the window, so the first and the
    // last can both reach the middle. Five slots make a content seven spacings wide.
    const float travel = AdvancedScrollView::ItemSpacing * static_cast<float>(slots - 1);
    const Widget content = AddGroup(view, "Content", {StripWidth + travel, StripHeight});
    content.Rect().SetAnchor(Anchor::Left).SetPivot(Anchor::Left).SetAnchoredPosition({});
    AddGroup(content, "LeftEnd", {});
    AddGroup(content, "RightEnd", {});

    auto& list = view.Add<AdvancedScrollView>();
    list.Content = content;
    auto& scroll = view.Add<ui::ScrollView>();
    scroll.content = content;
    scroll.horizontal = true;
    // Without inertia the content stops where the finger lets go, and EndDragging decides where it
    // comes to rest.
    scroll.vertical = scroll.inertia = false;
    scroll.onBeginDrag.Add(&list, [&list](const ui::Pointer&) { list.Dragging(); });
    scroll.onEndDrag.Add(&list, [&list](const ui::Pointer&) { list.EndDragging(); });

    // A child of the view and not of the content, so it stays in the middle while the slots pass.
    // Index 0 puts it before the content.
    AddShape(view, "Cursor", OutlinedSprite(18), Vec2(StripHeight), paint::Gold)->SetSiblingIndex(0);
    return list;
}

struct Slot {
    Widget button, padlock, tick;
};

Slot AddSlot(const AdvancedScrollView& list, int position, std::string_view name, SpritePtr picture) {
    // Slot 0 is in the middle of the strip while the content is at rest; moving the content left
    // by one spacing brings the next slot there.
    const float x = (StripWidth - SlotSize.x) / 2 + AdvancedScrollView::ItemSpacing * static_cast<float>(position);
    const Widget card = MakeButton(AddCard(*list.Content, std::string(name), SlotSize)).At(Anchor::Left, x, 0);
    AddImage(card, "Picture", std::move(picture), Vec2(104)).At(0, 4);
    // The padlock and the tick take the same corner, so the screen is to show one of them at most.
    return {card, AddIcon(card, "lock", 44).Named("Padlock").At(Anchor::BottomRight, -2, 6),
            AddIcon(card, "check", 44).Named("Tick").At(Anchor::BottomRight, -2, 6)};
}

// The arrows of both tabs call the same two methods, so the screen itself has to know which strip
// to move.
Widget AddArrow(Menu& screen, Widget tabPage, std::string name, bool left) {
    return AddIconButton(tabPage, std::move(name), left ? "arrow_left" : "arrow_right", Tone::Blue, {84, 108})
        .At(left ? Anchor::BottomLeft : Anchor::BottomRight, 0, 12)
        .OnClick(screen, left ? &Menu::ScrollLeftOnClick : &Menu::ScrollRightOnClick);
}

Widget AddEquipButton(Widget tabPage, std::string name) {
    const Widget button = AddButton(tabPage, std::move(name), "Equip", Tone::Green, {StripWidth, EquipHeight});
    // The margin of 70 at the sides is the room that AddButtonIcon takes: 18 in from the edge plus
    // an icon of 52.
    button.Caption().Fill(70, 6, 70, 14).Get<ui::Text>()->style.wraps = true;
    return button.At(Anchor::Bottom, 0, StripHeight + 10);
}

// The icons of a button all take this one place and start hidden, for the screen to show the one
// that fits.
Widget AddButtonIcon(Widget button, std::string_view icon) {
    return AddIcon(button, icon, 52).At(Anchor::Left, 18, 4).Hidden();
}

void AddPowerPanel(Menu& screen, Widget stage) {
    // A row's place here is its index in PowerupRows, so the order must match the one the screen
    // uses.
    constexpr std::array<std::pair<const char*, const char*>, 5> Rows{{
        {"magnet", "Magnet"},
        {"double_jump", "Double Jump"},
        {"score_doubler", "Doubler"},
        {"glider", "Glider"},
        {"bolt", "Boost"},
    }};
    const Widget panel = AddCard(stage, "powerPanel", {256, 316}).At(Anchor::TopRight).Hidden().PopIn();
    screen.powerPanel = panel;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const Widget row =
            AddGroup(panel, Rows[i].second, {228, 56}).At(Anchor::Top, 0, -12 - 57 * static_cast<float>(i));
        AddIcon(row, Rows[i].first, 48).At(Anchor::Left);
        AddLabel(row, "Title", Rows[i].second, font::Note.Sized(21).Left(), 172).At(Anchor::TopRight);
        const Pips pips = AddPips(row, "Levels", 7, 172);
        pips.row.At(Anchor::BottomRight, 0, 4).Get<ui::StackLayout>()->align = Anchor::Left;
        // Each lit pip is a child of its empty one, so the parent's image is the empty level. The
        // two lists stay in step, one entry in each for every level.
        for (const Widget& lit : pips.lit) {
            screen.PowerupRows[i].FullLevels.push_back(lit);
            screen.PowerupRows[i].EmptyLevels.push_back(lit->Parent()->Get<ui::Image>());
        }
    }
    // Stands in the same corner as the panel, which starts hidden.
    screen.showStats = AddIconButton(stage, "showStats", "stats", Tone::Purple, Vec2(80)).At(Anchor::TopRight);
}

void AddOutfitToggles(Menu& screen, Widget stage) {
    const Widget outfits = AddColumn(stage, "Outfits", {80, 170}, 8).At(Anchor::BottomLeft, 0, 36);
    screen.Outfits = outfits;
    const auto addToggle = [&](std::string name, void (Menu::*onPress)()) -> Menu::OutfitToggle {
        // Showing the outfit plays its own sound.
        const Widget button = AddButton(outfits, std::move(name), "", Tone::Night, Vec2(80)).OnClick(screen, onPress);
        return {button, AddImage(button, "Picture", nullptr, Vec2(64)).At(0, 4)};
    };
    // Braces evaluate from left to right, so the first outfit's button is also the first in the
    // column.
    screen.OutfitToggles = {addToggle("Outfit1", &Menu::Outfits1_OnToggle),
                            addToggle("Outfit2", &Menu::Outfits2_OnToggle)};
}

// CharacterTicks and CharacterDataArray are indexed by id, so this must run for ids 0, 1, 2 and so
// on without a gap. The place on the strip comes from ListPositionOf and may differ from the id.
void AddCharacterSlot(Menu& screen, int id) {
    const Slot slot = AddSlot(*screen.CharacterScroll, Menu::ListPositionOf(id), Roster[id].name, CharacterFace(id));
    // Looks the entry up when pressed: it does not exist yet at this point, and a reference into
    // the array could be lost as later slots are added.
    slot.button.OnClick(screen, [&screen, id] { screen.CharacterDataArray[id].CharacterButtonOnPress(); });
    screen.CharacterTicks.push_back(slot.tick);

    std::vector<SpritePtr> costumes;
    // The index in this list is the costume's number, with costume 0 as the first picture.
    for (int costume = 0; costume < Roster[id].costumes; ++costume) costumes.push_back(CharacterFace(id, costume));
    screen.CharacterDataArray.push_back({id, slot.button, slot.padlock, Roster[id].costumes, std::move(costumes)});
}

void AddCharactersPage(Menu& screen, const Page& page) {
    const Widget tabPage = AddTabPage(page, "CharactersBackground", screen.SelectedName);
    screen.CharactersBackground = tabPage;
    const Widget stage = AddGroup(tabPage, "Stage").Fill(0, 0, 0, StageBottom).Add<ReachesScreenSides>();
    const Widget character = AddGroup(stage, "Character");
    screen.characterRT = character;
    // The podium is sized for the shifted position from the start, so it still fits when the
    // character moves aside.
    screen.CharacterStage = AddPodium(character, Menu::StatsShift);
    screen.MultiplierText =
        AddLabel(character, "MultiplierText", "", font::Caption.Colored(paint::Gold), 320).At(Anchor::Bottom, 0, -8);
    AddOutfitToggles(screen, stage);
    AddPowerPanel(screen, stage);

    const Widget equip = AddEquipButton(tabPage, "EquipButton");
    screen.EquipButton = equip;
    screen.EquipText = equip.Caption();
    screen.EquippedTick = AddButtonIcon(equip, "check");
    screen.CoinIcon = AddButtonIcon(equip, "coin");
    screen.KeyCurrencyIcon = AddButtonIcon(equip, "key");
    screen.PremiumCurrencyIcon = AddButtonIcon(equip, "token");

    screen.CharacterScroll = AddStrip(tabPage, CharacterId::Count);
    // Starts on character 0, wherever that one stands in the list.
    screen.CharacterScroll->IndexSelected = Menu::ListPositionOf(0);
    for (int id = 0; id < CharacterId::Count; ++id) AddCharacterSlot(screen, id);
    screen.ScrollLeft = AddArrow(screen, tabPage, "ScrollLeft", true);
    screen.ScrollRight = AddArrow(screen, tabPage, "ScrollRight", false);
}

/// The board hovers and turns, tipped toward the player.
Object& AddTurntable(Widget stand) {
    // The tilt has an object of its own because the tween drives the turntable's rotation. The
    // board thus spins about the tipped axis.
    Object& tilt = stand->AddChild("Tilt", {0, 0.7f, 0});
    tilt.SetLocalEulerAngles({28, 0, 0});
    tilt.SetLocalScale(1.15f);
    Object& turntable = tilt.AddChild("Turntable");
    auto& turn = turntable.Add<TweenRotation>();
    turn.from = {0, 50, 0};
    // One full turn on from 50 degrees, so the loop starts again at the same pose without a jump.
    turn.to = {0, 410, 0};
    turn.duration = 9;
    turn.style = Tween::Style::Loop;
    return turntable;
}

void AddBoardsPage(Menu& screen, const Page& page) {
    // Hidden because the characters tab is the one marked as active in AddFrame.
    const Widget tabPage = AddTabPage(page, "HoverboardObject", screen.HoverboardName).Hidden();
    screen.HoverboardObject = tabPage;
    screen.BoardStage = AddTurntable(AddPodium(AddGroup(tabPage, "Stage").Fill(0, 0, 0, StageBottom)));

    const Widget equip = AddEquipButton(tabPage, "EquipButtonHoverboard");
    screen.EquipButtonHoverboard = equip;
    screen.EquipTextHoverboard = equip.Caption();
    screen.HoverboardEquippedTick = AddButtonIcon(equip, "check");
    screen.HBCoinIcon = AddButtonIcon(equip, "coin");
    screen.HBGemIcon = AddButtonIcon(equip, "gem");

    screen.BikeScroll = AddStrip(tabPage, BoardCount);
    for (int id = 0; id < BoardCount; ++id) {
        // Boards stand on the strip in order of id, so no ListPositionOf is needed, and the arrays
        // are again indexed by id.
        const Slot slot = AddSlot(*screen.BikeScroll, id, BoardNames[id], BoardPicture(id));
        screen.BikeDataArray.push_back({id, slot.button, slot.padlock});
        screen.HoverboardTicks.push_back(slot.tick);
        slot.button.OnClick(screen, [&screen, id] { screen.BikeDataArray[id].BikeButtonOnPress(); });
    }
    screen.ScrollLeftHoverboard = AddArrow(screen, tabPage, "ScrollLeftHoverboard", true);
    screen.ScrollRightHoverboard = AddArrow(screen, tabPage, "ScrollRightHoverboard", false);
}

void AddFrame(Menu& screen, const Page& page) {
    // The page's currency counters are turned into buttons here, while their captions are kept
    // apart for the amounts.
    screen.Coins = MakeButton(page.currencies.coins.Named("Coins"));
    screen.Gems = MakeButton(page.currencies.gems.Named("Gems"));
    screen.CoinsText = page.currencies.coins.Caption();
    screen.GemsText = page.currencies.gems.Caption();
    const Widget records = AddGroup(page.body, "Records").Add<ReachesScreenSides>();
    screen.HighScoreText = AddPill(records, "Best", "trophy", "0", 170).At(Anchor::TopLeft, 6, -6).Caption();
    const Widget multiplier = AddMultiplierBox(records, "Multiplier").At(Anchor::TopLeft, 6, -62);
    screen.CurMultiplier = multiplier.Caption();
    screen.MultiplierScoreDropdown = multiplier;

    // Both fields refer to the page's one back button, so hiding LowerButtons hides that button as
    // well.
    screen.BackButton = page.back.Named("BackButton");
    screen.LowerButtons = page.back;
    screen.InbetweenRunLowerButtons = AddRunButton(page).OnClick(screen, &Menu::RunFromCharSelect);
    const Widget characters = AddFooterTab(page, 0, "Characters", "character", "CREW", true);
    const Widget boards = AddFooterTab(page, 1, "Bikes", "board", "BOARDS");
    // Each tab is kept in two fields that lead to the same widget; a change through one shows in
    // the other.
    screen.Characters = characters;
    screen.CharactersTab = characters;
    screen.Bikes = boards;
    screen.BikesTab = boards;
    screen.Awards = AddFooterTab(page, 2, "Awards", "missions", "MISSIONS");
    // Kept so that the screen can swap the look of tabs and equip buttons without asking for
    // sprites again.
    screen.idleTabSprite = TabSprite(false);
    screen.activeTabSprite = TabSprite(true);
    screen.equipSprite = ButtonSprite(Tone::Green);
    screen.nothingToDoSprite = ButtonSprite(Tone::Night);
}

void AddCantAffordPopup(Menu& screen, Widget panel) {
    const Popup popup = AddPopup(panel, "cantAffordPopUp", "NOT ENOUGH COINS!", {540, 320});
    // The field holds the whole panel and not just the card, so that showing or hiding it takes
    // everything in the popup along.
    screen.cantAffordPopUp = popup.panel;
    AddLabel(popup.card, "cantAffordText", "Collect more as you run, or watch a video.", font::Body)
        .Size(460, 100)
        .At(0, 34);
    AddPriceButton(popup.card, "NoCoinsButton", "video", "FREE COINS", Tone::Green, {320, 88})
        .At(Anchor::Bottom, 0, 30)
        .OnClick(screen, &Menu::NoCoinsOnClick);
    AddCloseButton(popup.card, "cantAffordCloseBtn").OnClick(screen, &Menu::CloseCantAffordPopUp);
}

} // namespace

void BuildCharacterScreen(Object& canvas) {
    auto& screen = AddScreen<Menu>(canvas, "MenuCharacterSelect");
    screen.showBanner = true;
    // Looked up once, so the manager has to be in the scene before this screen is built.
    screen.CharacterBikeManager = FindComponent<BMXCharaceBikeManager>();
    const Page page = AddPage(screen, "", Tone::Teal);
    AddCharactersPage(screen, page);
    AddBoardsPage(screen, page);
    AddFrame(screen, page);
    // Goes on the panel after the pages and the frame, so it follows them in the order of
    // children.
    AddCantAffordPopup(screen, page.panel);
}

} // namespace tobbin::content
