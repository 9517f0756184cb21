#pragma once

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace tobbin::ui {

/// Tells the layout group above how to treat this object. After changing one, call Canvas::InvalidateLayout.
class LayoutElement : public Component {
public:
    bool ignored = false;
    Vec2 preferredSize{-1}; ///< Replaces the rectangle's size on an axis where it is not negative.
};

/// Places its active children, again whenever one is added, shown, hidden, reordered or resized.
/// After changing its settings in a running scene, call Canvas::InvalidateLayout.
class LayoutGroup : public Component {
public:
    Insets padding;
    Vec2 align = Anchor::Center; ///< Where the children sit when there is room to spare.
    bool fitsContent = false;    ///< Resizes its own rectangle to the children, in the direction it grows.

    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
    std::span<RectTransform* const> GatherItems();

    /// The top left corner of a block of that size, from the rectangle's own top left corner.
    Vec2 BlockCorner(Vec2 blockSize) const;
    static void Place(RectTransform& item, Vec2 corner, Vec2 size);

private:
    std::vector<RectTransform*> m_items;
};

/// A row from left to right, or a column from top to bottom.
class StackLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    explicit StackLayout(Direction along, float gap = 0) : direction(along), spacing(gap) {}

    Direction direction;
    float spacing;
    bool stretchesAcross = false; ///< Makes a column's children as wide as it is, or a row's as high.

    void Arrange() override;
};

/// Equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
};

} // namespace tobbin::ui
