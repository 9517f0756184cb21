/*
 * Turns the lists of moves into finished clips for characters and boards, each set built once on
 * first use and then handed out by reference for the rest of the run.
 */
#include "content/cast/clips/moves.h"

namespace tobbin::content {

namespace {

/// Floats nose up and turns, to show off its top.
Move BoardOnDisplay() {
    return Looped(Sampled("SelectScreenIdle", 5, 20, [](float t) {
        return Pose{.shift{0, 0.5f + 0.04f * Wave(2 * t), 0}, .bank{55, 28 * Wave(t), 0}};
    }));
}

} // namespace

const std::vector<AnimationClipPtr>& CharacterClips() {
    static const std::vector<AnimationClipPtr> clips = [] {
        std::vector<AnimationClipPtr> all;
        // The idle moves must stay at the front, since the first clip is promised to be an idle.
        for (const auto moves : {IdleMoves, RunningMoves, CrashMoves, BoardMoves}) {
            for (const Move& move : moves()) all.push_back(CharacterClip(move));
        }
        return all;
    }();
    return clips;
}

const std::vector<AnimationClipPtr>& BoardClips() {
    static const std::vector<AnimationClipPtr> clips = [] {
        std::vector<AnimationClipPtr> all{BoardClip(BoardOnDisplay())};
        for (const Move& move : BoardMoves()) all.push_back(BoardClip(move));
        return all;
    }();
    return clips;
}

} // namespace tobbin::content
