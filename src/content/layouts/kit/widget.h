#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

#include <type_traits>

namespace tobbin::content {

namespace Anchor = ui::Anchor;

/// A UI object that is being laid out. Its calls chain, and it converts to a Ref of the object or of any component
/// on it, so that one line makes, places and wires a control:
///
///     menu.PlayButton = AddButton(card, "PlayButton", "PLAY", Tone::Green).At(Anchor::Bottom, 0, 30);
///
/// Lengths are canvas units with y up. The canvas is at least 640 x 960; it grows to 720 wide or 1,500 high.
class Widget {
public:
    Widget() = default;
    Widget(Object& object) : m_object(&object) {}
    Widget(const Component& component) : m_object(&component.Self()) {}

    /// Puts its centre so far from the parent's.
    Widget At(float x, float y) const { return At(Anchor::Center, x, y); }

    /// Puts its own corner or edge on the same one of the parent, moved by x and y. It still turns and scales about
    /// its centre.
    Widget At(Vec2 anchor, float x = 0, float y = 0) const;

    /// Keeps the anchored corner or edge where it is.
    Widget Size(float width, float height) const;

    /// Stretches over the parent, but for these margins.
    Widget Fill(float left, float top, float right, float bottom) const;
    Widget Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }

    /// A band across the parent, so far in from its top or bottom edge.
    Widget AcrossTop(float inset, float height, float sideMargin = 0) const;
    Widget AcrossBottom(float inset, float height, float sideMargin = 0) const;

    Widget Named(std::string name) const;
    Widget Hidden() const;
    Widget Tint(Color color) const; ///< Of its own image or text.
    Widget Turned(float degrees) const;
    Widget Untouchable() const; ///< Touches pass through it and everything under it.

    // Motion. Place it first: each moves about the pose it has then.
    Widget PopIn(float delay = 0) const; ///< Each time it is shown.
    Widget Pulse(float scale = 1.07f) const;
    Widget Bob(Vec2 offset = {0, 12}, float seconds = 0.5f) const;
    Widget Spin(float secondsPerTurn = 14) const;

    /// Binds its button to a member function of `owner`, or to any callable, for as long as the owner lives.
    template <class Owner, class Handler>
    Widget OnClick(Owner& owner, Handler handler) const {
        Get<ui::Button>()->onClick.Add(&owner, std::move(handler));
        return *this;
    }

    // The named parts of buttons, pills, badges and bars.
    Widget Caption() const { return Part("Caption"); }
    Widget Icon() const { return Part("Icon"); }
    Widget Level() const { return Part("Level"); } ///< The image whose fill amount a bar shows.
    Widget Part(std::string_view name) const;      ///< A child of that name, or failing that a descendant.

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return m_object->Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    Ref<T> Get() const {
        return m_object->Get<T>();
    }
    ui::RectTransform& Rect() const { return ui::RectOf(*m_object); }
    Object& operator*() const { return *m_object; }
    Object* operator->() const { return m_object; }

    /// Throws when the object has no such component.
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, Object>) {
            return m_object;
        } else {
            return *Get<T>();
        }
    }

private:
    Object* m_object = nullptr;
};

} // namespace tobbin::content
