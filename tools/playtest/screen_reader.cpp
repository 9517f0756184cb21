/*
 * Walks the live UI scene to tell what is drawn, which controls a touch would reach, and at which
 * pixel. Visibility rests on one rectangle per object, cut down by the masks and canvases above
 * it; a tap point is then confirmed by asking the touch router what lies there. The searches over
 * the scene bring the canvas layout up to date first, because the rectangles depend on it.
 * TapPoint does not, so it counts on a search or a frame having done so.
 */
#include "tools/playtest/screen_reader.h"

#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin::playtest {

namespace {

std::string_view MangledName(const Component& component) {
    return typeid(component).name();
}

std::string ClassName(const Component& component) {
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name;
    // "game::Shop" gives "Shop".
    const std::string name = TypeName(typeid(component));
    return name.substr(name.rfind(':') + 1);
}

/// The part of the object's rectangle that the screen and the masks above it leave showing.
Rect ShownArea(Object& object) {
    Rect area = ui::RectOf(object).WorldRect();
    // Starts at the object itself, so its own group, mask or canvas counts too. A group faded out
    // anywhere above gives an empty rectangle, which the callers read as hidden.
    for (Ref<Object> above = object; above; above = above->Parent()) {
        if (const Ref<ui::Group> group = above->Get<ui::Group>(); group && group->Alpha() <= 0) return {};
        if (above->Get<ui::Mask>() || above->Get<ui::Canvas>())
            area = area.Intersection(ui::RectOf(*above).WorldRect());
    }
    return area;
}

bool IsVisible(const ui::Graphic& graphic) {
    if (!graphic.IsLive() || graphic.Alpha() <= 0) return false;
    const Rect area = ShownArea(graphic.Self());
    return area.width > 0 && area.height > 0;
}

template <class T, class Visit>
void ForEachOnScreen(Visit visit) {
    ui::Canvas::UpdateLayout();
    for (const ui::Canvas* canvas : ui::Canvas::All()) canvas->Self().ForEach<T>(visit);
}

bool HasCaption(const Object& control, std::string_view caption) {
    // The text must belong to this control and not to another one nested inside it, or a control
    // that wraps a button would answer to the button's caption.
    return std::ranges::any_of(control.GetAllInChildren<ui::Text>(), [&](const Ref<ui::Text>& text) {
        return text->IsLive() && text->GetText() == caption &&
               &text->Self().GetInParents<ui::Control>()->Self() == &control;
    });
}

// The whole name is tried before it is split, so a name or caption that contains a slash still
// matches. "Shop/Row/Buy" needs a control called "Buy" with a "Row" and a "Shop" above it; each of
// these is sought from the control's parent upwards, with any number of objects between.
bool IsCalled(const Object& control, std::string_view name) {
    if (control.Name() == name || HasCaption(control, name)) return true;
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos || !IsCalled(control, name.substr(slash + 1))) return false;
    Ref<Object> above = control.Parent();
    while (above && above->Name() != name.substr(0, slash)) above = above->Parent();
    return static_cast<bool>(above);
}

} // namespace

std::vector<std::string> ScreenStack() {
    std::vector<std::string> names;
    // Without a menu manager the stack reads as empty and is no error.
    if (!NMenuManager::Manager) return names;
    for (const Ref<IMenu>& screen : NMenuManager::Manager->Stack()) names.push_back(ClassName(*screen));
    return names;
}

bool IsScreenShowing(std::string_view className) {
    ui::Canvas::UpdateLayout();
    const auto isShowing = [className](const Ref<Component>& component) {
        // The quick test on the mangled name spares demangling every component of the scene each frame.
        if (MangledName(*component).find(className) == std::string_view::npos) return false;
        // The quick test also lets longer names through, as "ShopItem" for "Shop", so the exact
        // name decides.
        if (ClassName(*component) != className) return false;
        if (const Ref<IMenu> menu = component.As<IMenu>(); menu && menu->Panel)
            return menu->Panel->IsActiveInHierarchy();
        // Anything that is not a menu with a panel counts as showing once a single graphic in it
        // or below it is visible.
        return std::ranges::any_of(component->Self().GetAllInChildren<ui::Graphic>(),
                                   [](const Ref<ui::Graphic>& graphic) { return IsVisible(*graphic); });
    };
    return std::ranges::any_of(FindComponents<Component>(), isShowing);
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    ForEachOnScreen<ui::Text>([&texts](const ui::Text& text) {
        if (!text.GetText().empty() && IsVisible(text)) texts.push_back(text.GetText());
    });
    return texts;
}

// The words must lie within one text object; a phrase split over two is not found.
bool IsTextShowing(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(),
                               [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<Tappable> TappableControls() {
    std::vector<Tappable> tappable;
    ForEachOnScreen<ui::Control>([&tappable](const ui::Control& control) {
        // Compares with the last entry only, which is enough to drop an object that is visited
        // twice in a row.
        if (!tappable.empty() && tappable.back().object == &control.Self()) return;
        if (const auto pixel = TapPoint(control.Self())) tappable.push_back({control.Self(), *pixel});
    });
    return tappable;
}

// Includes controls that are hidden, covered or disabled; whoever wants to touch one must still
// ask TapPoint.
std::vector<Ref<Object>> ControlsCalled(std::string_view name) {
    std::vector<Ref<Object>> controls;
    ForEachOnScreen<ui::Control>([&](const ui::Control& control) {
        if (IsCalled(control.Self(), name)) controls.emplace_back(control.Self());
    });
    return controls;
}

// The object must carry a control itself, as the result of Get is used without a test.
std::optional<Vec2> TapPoint(Object& control) {
    const Rect area = ShownArea(control);
    if (area.width <= 0 || area.height <= 0 || !control.Get<ui::Control>()->AcceptsInput()) return std::nullopt;
    const Ref<ui::Canvas> canvas = control.GetInParents<ui::Canvas>();
    // Tries fifteen points, starting at the centre. The rows close to the upper and lower edges
    // find a control whose middle is covered by something else.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            const Vec2 pixel = canvas->CanvasToScreen(area.Min() + area.Size() * Vec2(x, y));
            // The router takes y from the bottom while scripts count from the top, so only the
            // returned point is flipped: on a screen 1000 pixels high, y 300 becomes 700.
            if (ui::TouchRouter::ControlAt(pixel) == &control) return Vec2(pixel.x, Screen::Size().y - pixel.y);
        }
    }
    return std::nullopt;
}

} // namespace tobbin::playtest
