#pragma once

#include "content/cast/clips/pose.h"

namespace tobbin::content {

std::vector<Move> IdleMoves();
std::vector<Move> RunningMoves();
std::vector<Move> CrashMoves();
std::vector<Move> BoardMoves();

/// Every clip of a character; the first is an idle.
const std::vector<AnimationClipPtr>& CharacterClips();

/// The board's half of each board move, after its own "SelectScreenIdle".
const std::vector<AnimationClipPtr>& BoardClips();

} // namespace tobbin::content
