#pragma once

#include "engine/ui/rect_transform.h"

#include <optional>

namespace tobbin::ui {

/// The root of a UI tree, covering the screen. It goes on a top-level object.
class Canvas : public Component {
public:
    static constexpr Vec2 DesignSize{640, 960};

    /// The live canvases, bottom first.
    static std::span<Canvas* const> All();

    /// Settles anchors and layout groups now. It otherwise happens before touches are read and before drawing.
    static void UpdateLayout();
    static void InvalidateLayout();

    explicit Canvas(int sortOrder = 0) : m_sortOrder(sortOrder) {}

    /// 0 makes the canvas as wide as the design, 1 as high. The whole design always stays on screen, so where the
    /// match would cut some of it off, and when there is none, the canvas grows on the other axis.
    void SetMatch(std::optional<float> match);
    std::optional<float> Match() const { return m_match; }

    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    Vec2 Size() const;

    /// Screen points are pixels from the bottom left corner.
    Vec2 ScreenToCanvas(Vec2 pixel) const;
    Vec2 CanvasToScreen(Vec2 point) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void LayOut(Object& object);

    int m_sortOrder;
    std::optional<float> m_match;
};

/// Clips what is under it, pictures and touches alike, to its rectangle.
class Mask : public Component {};

/// Tints, fades or shuts off everything under it.
class Group : public Tinted {
public:
    bool interactable = true;
    bool takesTouches = true;
};

} // namespace tobbin::ui
