/*
 * Maps a tutorial tile's name to a step, and the way through that step to a pace for the run and
 * to the one swipe it teaches. A Moment built from TileOf's answer feeds both PaceAt and LessonAt,
 * and nothing is kept between calls. The pace ranges and the lesson windows are set apart from
 * each other over the same `t`, so a change to one needs a look at the other, or the run could
 * hold where no swipe is allowed.
 */
#include "game/player/tutorial_script.h"

#include "game/player/run_context.h"

namespace tobbin::TutorialScript {
namespace {

constexpr std::pair<std::string_view, Tile> TileNames[] = {
    {" Slow A Jumping", Tile::Jump},        {" Slow B Sliding", Tile::Slide},     {" Slow C Swipe Left", Tile::Left},
    {" Slow D Swipe Right", Tile::Right},   {" Slow G Jumping", Tile::LeftAgain}, {" Grind", Tile::Grind},
    {" Slow H DoubleTap", Tile::DoubleTap}, {" J FreeMove", Tile::LastFreeMove},
};

struct Window {
    Tile tile;
    double from, to;
    Lesson lesson;
    bool firstVariantOnly = false;
};

constexpr Window Windows[] = {
    {Tile::Jump, 0.4, 0.43, {SwipeDirection::Up, "Jump"}},
    {Tile::Slide, 0.35, 0.45, {SwipeDirection::Down, "Slide"}},
    {Tile::Left, 0.25, 0.45, {SwipeDirection::Left, "Left"}},
    {Tile::Right, 0.1, 0.2, {SwipeDirection::Right, "Right"}, true},
    {Tile::Right, 0.34, 0.38, {SwipeDirection::Up, "JumpAgain"}},
    {Tile::Right, 0.5, 0.55, {SwipeDirection::Right, "JumpRight"}},
    {Tile::LeftAgain, 0.4, 0.45, {SwipeDirection::Left, "LeftAgain"}, true},
};

} // namespace

Tile TileOf(std::string_view name) {
    if (!name.starts_with("Tut")) return Tile::Other;
    // The first part found wins, so an entry whose text contains another's must come before it.
    for (const auto& [part, tile] : TileNames) {
        if (Contains(name, part)) return tile;
    }
    return Tile::Other;
}

Pace PaceAt(const Moment& moment) {
    const double t = moment.t;
    const auto within = [t](double from, double to) { return t > from && t < to; };
    // Bounds are exclusive. For Jump, 0.39 keeps the pace, 0.41 holds and 0.44 resumes; for Left,
    // 0.37 is past keepBefore but short of the hold, so it resumes.
    const auto holdWithin = [&](double from, double to, double keepBefore) {
        return within(from, to) ? Pace::Hold : t <= keepBefore ? Pace::Keep : Pace::Resume;
    };

    switch (moment.tile) {
    case Tile::Jump: return holdWithin(0.4, 0.43, 0.4);
    case Tile::Slide: return holdWithin(0.4, 0.45, 0.4);
    case Tile::Left: return holdWithin(0.39, 0.41, 0.35);
    case Tile::Right:
        if (within(0.1, 0.2)) return moment.isFirstVariant ? Pace::Hold : Pace::Keep;
        if (within(0.21, 0.34)) return Pace::Slow;
        if (within(0.35, 0.37)) return Pace::Hold;
        return within(0.5, 0.55) ? Pace::Freeze : Pace::Resume;
    case Tile::LeftAgain:
        if (!within(0.4, 0.5)) return Pace::Resume;
        if (!moment.isFirstVariant) return Pace::Keep;
        // Only where the swipe that releases it is still allowed.
        return moment.isInRightLane && t < 0.45 ? Pace::Hold : Pace::Resume;
    case Tile::Grind: return Pace::Resume;
    case Tile::DoubleTap: return moment.isFirstVariant && within(0, 0.06) ? Pace::Hold : Pace::Keep;
    default: return Pace::Keep;
    }
}

std::optional<Lesson> LessonAt(const Moment& moment) {
    if (moment.tile == Tile::LeftAgain && !moment.isInRightLane) return std::nullopt;
    for (const Window& window : Windows) {
        // At 0.15 on Right the first variant gets a swipe to the right and the second none; at
        // 0.36 both get JumpAgain.
        const bool applies = window.tile == moment.tile && (moment.isFirstVariant || !window.firstVariantOnly);
        if (applies && moment.t > window.from && moment.t < window.to) return window.lesson;
    }
    return std::nullopt;
}

bool IsCompletedByMove(std::string_view name) {
    // Endings must match to the last character, so each name with a 2 needs an entry of its own.
    constexpr std::string_view Endings[] = {"Swipe Right", "Swipe Left", "Swipe Left 2", "Sliding",
                                            "Sliding 2",   "Jumping",    "Jumping 2",    "Grind"};
    return name.starts_with("Tutorial") &&
           std::ranges::any_of(Endings, [name](std::string_view ending) { return name.ends_with(ending); });
}

} // namespace tobbin::TutorialScript
