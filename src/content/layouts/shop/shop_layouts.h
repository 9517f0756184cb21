/*
 * Entry points that build the shop screen and its two popups.
 */
#pragma once

#include "engine/prelude.h"

namespace tobbin::content {

void BuildShopScreen(Object& canvas);
void BuildBoostPopup(Object& canvas);
void BuildHoverboardPopup(Object& canvas);

} // namespace tobbin::content
