#pragma once

#include "engine/prelude.h"

#include <span>

namespace tobbin::QVUtils::UI {

// How far from its top or left a scroll view must go to centre an item, from 0 to 1; 0 for an item that is not in it.
float ScrollRect_GetVerticalNormalizedCentre(Ref<ui::RectTransform> item, const ui::ScrollView& scrollRect);
float ScrollRect_GetHorizontalNormalizedCentre(Ref<ui::RectTransform> item, const ui::ScrollView& scrollRect);

/// Moves each element's anchors onto its corners, stopping at one that is missing or has no parent rectangle.
void AnchorsToCorners(std::span<const Ref<ui::RectTransform>> elements);
void AnchorsToCornersAllChildren(Ref<ui::RectTransform> element);

Rect GetScreenCoordinates(const ui::RectTransform& element);

/// Of the outermost canvas above the object; null when there is none.
Ref<ui::RectTransform> GetCanvasRectTransform(const Object& object);

} // namespace tobbin::QVUtils::UI
