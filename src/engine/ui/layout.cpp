/*
 * Arranges children by writing their anchors, sizes and positions. Both Arrange methods gather the
 * items, measure the block they form, resize the group's own rectangle if asked, and only then ask
 * BlockCorner for the start, because it reads that rectangle's size. Offsets inside a group run
 * down from the top left, and Place turns them into y up.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"

namespace tobbin::ui {

namespace {

Vec2 PreferredSizeOf(const RectTransform& item) {
    const Ref<LayoutElement> element = item.Self().Get<LayoutElement>();
    const Vec2 size = item.Size();
    if (!element) return size;
    // Picks per axis: a preferred size of (-1, 40) on a 100 by 100 rectangle gives (100, 40). Zero
    // counts as set.
    return glm::mix(size, element->preferredSize, glm::greaterThanEqual(element->preferredSize, Vec2(0)));
}

Vec2 Total(const Insets& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

/// Leaves the other axis exactly as it is, so that rounding does not make the layout stale again.
void FitAxis(RectTransform& rect, int axis, float length) {
    Vec2 delta = rect.SizeDelta();
    const float change = length - rect.Size()[axis];
    if (std::abs(change) < 0.01f) return;
    // The change is added to the delta, not assigned, because the size also contains the span
    // between the anchors.
    delta[axis] += change;
    rect.SetSizeDelta(delta);
}

} // namespace

void LayoutGroup::OnEnable() {
    Canvas::InvalidateLayout();
}

// The span views m_items, so the next call overwrites what an earlier one returned.
std::span<RectTransform* const> LayoutGroup::GatherItems() {
    m_items.clear();
    for (const Object* child : Self().Children()) {
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        if (rect && child->IsActiveSelf() && !child->IsBeingDestroyed() && !(element && element->ignored)) {
            m_items.push_back(rect.Get());
        }
    }
    return m_items;
}

Vec2 LayoutGroup::BlockCorner(Vec2 blockSize) const {
    const Vec2 spare = RectOf(*this).Size() - Total(padding) - blockSize;
    // Align has y up and the corner y down, hence 1 - align.y. A block larger than the room makes
    // the spare negative, and a centred one then sticks out equally at both ends.
    return Vec2(padding.left, padding.top) + spare * Vec2(align.x, 1 - align.y);
}

void LayoutGroup::Place(RectTransform& item, Vec2 corner, Vec2 size) {
    const Vec2 pivot = item.Pivot();
    item.SetAnchor(Anchor::TopLeft).SetSizeDelta(size);
    // With corner (10, 20), size (100, 50) and a centred pivot this gives (60, -45), the pivot
    // seen from the parent's top left.
    item.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

void StackLayout::Arrange() {
    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    const auto items = GatherItems();
    RectTransform& rect = RectOf(*this);

    // Starting at -spacing cancels the gap added after the last item: three items of 50 with gaps
    // of 10 make 170.
    float length = items.empty() ? 0 : -spacing;
    for (const RectTransform* item : items) length += PreferredSizeOf(*item)[along] + spacing;
    if (fitsContent) FitAxis(rect, along, length + Total(padding)[along]);

    float travelled = 0;
    for (RectTransform* item : items) {
        Vec2 size = PreferredSizeOf(*item);
        if (stretchesAcross) size[across] = (rect.Size() - Total(padding))[across];
        Vec2 block = size;
        block[along] = length;
        // Worked out for each item, since each aligns across by its own size while all share the
        // same length along.
        Vec2 corner = BlockCorner(block);
        corner[along] += travelled;
        Place(*item, corner, size);
        travelled += size[along] + spacing;
    }
}

void GridLayout::Arrange() {
    const auto items = GatherItems();
    const int count = static_cast<int>(items.size());
    const auto linesFor = [count](int perLine) { return (count + perLine - 1) / perLine; };
    const Vec2 step = cellSize + spacing;
    RectTransform& rect = RectOf(*this);

    int columns = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedRowCount) columns = linesFor(columns);
    if (constraint == Constraint::Flexible && step.x > 0) {
        // N columns need one gap fewer than N steps, so one is added back: 320 wide with cells of
        // 100 and gaps of 10 gives 330.01 / 110, or 3. The 0.01 keeps rounding from losing a
        // column.
        columns = static_cast<int>((rect.Size().x - Total(padding).x + spacing.x + 0.01f) / step.x);
    }
    // At least one column, as it is a divisor below, and no more than there are items, so that a
    // short row is aligned by its real width.
    columns = std::clamp(columns, 1, std::max(count, 1));

    const Vec2 block = Vec2(columns, linesFor(columns)) * step - spacing;
    const int growing = constraint == Constraint::FixedRowCount ? 0 : 1;
    if (fitsContent) FitAxis(rect, growing, (block + Total(padding))[growing]);
    const Vec2 corner = BlockCorner(block);
    for (int index = 0; index < count; ++index) {
        Place(*items[index], corner + Vec2(index % columns, index / columns) * step, cellSize);
    }
}

} // namespace tobbin::ui
