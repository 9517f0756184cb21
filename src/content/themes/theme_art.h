#pragma once

#include "content/kit/model.h"
#include "content/obstacles/obstacle_art.h"
#include "engine/render/sky.h"

#include <optional>

namespace tobbin::content {

/// Scenery is drawn in stretches, from z 0 to this; two make a tile.
inline constexpr float StretchLength = 20;
inline constexpr int StretchesInDistrict = 6;

/// Something that moves for ever, in a loop.
struct Mover {
    int stretch = 0; ///< Which of its district's stretches it is in.
    Drawing draw;
    Vec3 position;
    float seconds = 4;
    Vec3 sway;   ///< Goes this far either way.
    Vec3 travel; ///< Goes this far and starts again, growing in and shrinking away at the ends.
    Vec3 spin;   ///< Degrees in one loop.
};

/// Specks adrift in the air: snow, petals, sparks.
struct Weather {
    std::vector<Color> colors;
    float rate = 20; ///< A second, over each stretch.
    float size = 0.12f;
    Vec3 drift{0, -1, 0}; ///< Units a second.
};

/// One kind of surroundings: a sub-theme's scenery.
struct District {
    /// Everything flat, on both sides, out to the horizon.
    Drawing ground;

    /// What stands to the right of the track; the left is another lot, mirrored. Lots are numbered from 0 to 11.
    std::function<void(const MeshBuilder&, int lot)> side;

    /// What is painted on the track in some stretches only.
    std::function<void(const MeshBuilder&, int stretch)> markings;

    /// What spans the track, hung between 4.8 and 6.4 high, below a glider. It fades when in the camera's way.
    std::function<void(const MeshBuilder&, int stretch)> across;

    std::vector<Mover> movers;
    std::optional<Weather> weather;
};

/// Bright on every side, with the sun behind the runner and on the front of the player's house.
inline Sky Daylight(Paint zenith, Paint horizon, Color sun = {0.42f, 0.38f, 0.3f},
                    Color shade = {0.73f, 0.74f, 0.82f}) {
    return {.zenith = zenith.low,
            .horizon = horizon.low,
            .towardSun = {0.38f, 0.68f, -0.62f},
            .sunLight = sun,
            .skyLight = shade,
            .groundLight = shade * Color{0.92f, 0.86f, 0.84f}};
}

/// All that makes a theme look like itself.
struct ThemeArt {
    std::string title; ///< Written over the start tile.
    Sky sky;
    Drawing backdrop; ///< See panorama.h.
    Paint yard;       ///< The ground under the player's house.

    District inner;
    std::optional<District> outer;
    std::optional<District> park;
    District tunnel;
    Drawing portal; ///< The tunnel's mouth, at z 0.

    ObstacleArt obstacles;
};

ThemeArt CityArt();
ThemeArt SuburbsArt();
ThemeArt ParkArt();
ThemeArt SubwayArt();
ThemeArt FutureArt();
ThemeArt WildWestArt();
ThemeArt IslandsArt();
ThemeArt ArcticArt();

} // namespace tobbin::content
