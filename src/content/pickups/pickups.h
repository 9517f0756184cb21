#pragma once

#include "engine/resources/handles.h"
#include "game/world/track_vocabulary.h"

// What the player gathers on the track. Each is centred on its origin.
namespace tobbin::content {

/// Registers the textures "Letters/A" to "Letters/Z", in either case.
void RegisterPickups();

TemplatePtr CoinTemplate();

/// Null for Random, and for DailyTaskLetter, which the word hunt places itself.
TemplatePtr PowerupTemplate(PowerUpType kind);

/// The word hunt's letter, with its LetterMaterial.
TemplatePtr LetterTemplate();

} // namespace tobbin::content
