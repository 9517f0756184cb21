#pragma once

#include "engine/prelude.h"

namespace tobbin {
class MenuMain;
class MenuMain2;
} // namespace tobbin

namespace tobbin::content {

MenuMain2& BuildHub(Object& canvas);

/// Apart from the hub, since it also shows over the house screen.
void BuildHouseUnlockedPopup(Object& canvas, MenuMain2& hub);

/// No part of the main scene, since it puts its own models in the world.
MenuMain& BuildTitleMenu(Object& canvas);

} // namespace tobbin::content
