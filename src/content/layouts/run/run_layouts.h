#pragma once

#include "engine/prelude.h"

namespace tobbin {
class MenuDeath;
class MenuOptions;
class MenuPlay;
} // namespace tobbin

namespace tobbin::content {

MenuPlay& BuildHud(Object& canvas);

/// The HUD fills its row of letters.
void BuildPauseScreen(Object& canvas, MenuPlay& hud);
void BuildReviveScreen(Object& canvas);
MenuDeath& BuildDeathScreen(Object& canvas);
void BuildHighScoreScreen(Object& canvas);
MenuOptions& BuildOptionsScreen(Object& canvas);

} // namespace tobbin::content
