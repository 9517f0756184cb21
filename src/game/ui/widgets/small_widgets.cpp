/*
 * Fits grids, layout elements and the canvas to the space they are given, fades graphics, and
 * plays menu sounds on showing and hiding. The two fitters check their sizes every frame but
 * invalidate the canvas layout only after changing a size themselves. The fade keeps its own copy
 * of the graphic's colour, which is both where a fade may start and what it writes back.
 */
#include "game/ui/widgets/small_widgets.h"

#include "engine/core/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/game_audio_controller.h"

namespace tobbin {
namespace {

template <class T>
int CountActive(const Component& root) {
    int count = 0;
    root.Self().ForEach<T>([&](const T&) { ++count; });
    return count;
}

float LinesNeeded(int items, float perLine) {
    // Never below one, since callers divide by it: 7 items at 3 a line need 3 lines, and no items
    // still count as 1.
    return std::max(1.0f, std::ceil(static_cast<float>(items) / perLine));
}

} // namespace

TweenSpriteAlpha& TweenSpriteAlpha::Begin(Object& object, float duration, float alpha) {
    return Begin(object, duration, object.GetOrAdd<TweenSpriteAlpha>().alpha(), alpha);
}

TweenSpriteAlpha& TweenSpriteAlpha::Begin(Object& object, float duration, float alphaFrom, float alphaTo) {
    auto& tween = Tween::Begin<TweenSpriteAlpha>(object, duration);
    tween.from = alphaFrom;
    tween.to = alphaTo;
    tween.FinishIfInstant();
    return tween;
}

void TweenSpriteAlpha::OnCreate() {
    m_graphic = Self().Get<ui::Graphic>();
    if (m_graphic) m_color = m_graphic->GetColor();
}

void TweenSpriteAlpha::SetAlpha(float alpha) {
    // The other channels are those read in OnCreate, so a tint given to the graphic since then is
    // overwritten.
    m_color.a = alpha;
    if (m_graphic) m_graphic->SetColor(m_color);
}

void UIScaleManager::Start() {
    // A 9:20 screen, at 0.45, falls in this range; a 9:16 one, at 0.5625, does not.
    const bool veryTall = Screen::Aspect() >= 0.4f && Screen::Aspect() <= 0.5f;
    Self().Get<ui::Canvas>()->SetMatch(veryTall ? 0.0f : 1.0f);
}

void GridFit::Update() {
    const int activeElements = CountActive<ui::LayoutElement>(*grid);
    // Only the rectangle's size and the active count are watched. A new spacing or constraint
    // takes effect when one of these next changes.
    if (rectTransform->Size() == m_size && activeElements == gridActiveChildren) return;
    m_size = rectTransform->Size();
    gridActiveChildren = activeElements;

    using enum ui::GridLayout::Constraint;
    if (grid->constraint == Flexible) return;
    grid->cellSize = grid->constraint == FixedRowCount ? CellSizeForRows() : CellSizeForColumns();
    ui::Canvas::InvalidateLayout();
}

Vec2 GridFit::CellSizeForRows() const {
    const auto rows = static_cast<float>(grid->constraintCount);
    const float columns = LinesNeeded(gridActiveChildren, rows);
    // Cells are square, so the tighter axis decides. With 5 children in 2 rows there are 3
    // columns, and a width of 320 at spacing 10 allows (320 - 20) / 3 = 100.
    return Vec2(std::min((m_size.x - (columns - 1) * grid->spacing.x) / columns, (m_size.y - grid->spacing.y) / rows));
}

Vec2 GridFit::CellSizeForColumns() const {
    const auto columns = static_cast<float>(grid->constraintCount);
    const float rows = LinesNeeded(CountActive<ui::RectTransform>(*grid), columns);
    const float width = (m_size.x - grid->spacing.x) / columns;
    // The width always fills the columns; the height equals it unless the rows would then not fit.
    return {width, std::min(width, (m_size.y - (rows - 1) * grid->spacing.y) / rows)};
}

void LayoutElementCorrection::Update() {
    const SpritePtr& sprite = Self().Get<ui::Image>()->sprite;
    if (!sprite) return;
    const int matched = matchWidth ? 0 : 1, other = 1 - matched;
    const float aspectRatio = sprite->size[matched] / sprite->size[other];
    const Vec2 size = ui::RectOf(*this).Size();
    // The left side is the length the sprite's proportions ask of the other axis. A 200 by 100
    // sprite matched by width in a rectangle 300 wide asks for 150, so a height of 149 or more is
    // left alone.
    if (size[matched] / aspectRatio <= size[other] + 1) return;
    preferredSize[matched] = size[other] / aspectRatio;
    ui::Canvas::InvalidateLayout();
}

void PlayerSoundOnEnable::OnEnable() {
    if (EnableSound) GameAudioController::PlayMenuForward();
}

void PlayerSoundOnEnable::OnDisable() {
    if (DisableSound) GameAudioController::PlayMenuBack();
}

} // namespace tobbin
