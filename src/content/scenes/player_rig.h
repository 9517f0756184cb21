#pragma once

namespace tobbin {

class BMXCharaceBikeManager;
class GamePlayer;

namespace content {

/// Builds the main camera with its music source, the input, and the player with its effects.
GamePlayer& BuildPlayerRig(BMXCharaceBikeManager& registry);

} // namespace content
} // namespace tobbin
