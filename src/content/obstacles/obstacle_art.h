#pragma once

#include "content/kit/model.h"

namespace tobbin::content {

/// The colours of the things that all themes share the shapes of: ramps, rails, scaffolds, pipes.
struct Trim {
    Paint frame;
    Paint deck;
    Paint warning; ///< Striped with `pale`.
    Paint pale;
    Paint rail;
};

/// The obstacles that are a theme's own. Each is drawn standing on its origin, facing -z, and fills the box that
/// obstacle_shapes.h gives its kinds. The kinds of a role take the drawings of its list in turn.
struct ObstacleArt {
    /// A vehicle has a level roof and any length from 3.5 to 6. `livery` counts up from 0 and picks its colours.
    using Vehicle = std::function<void(const MeshBuilder&, float length, int livery)>;

    Trim trim;
    Vehicle coach;    ///< Leads the long vehicles, and runs alone.
    Vehicle carriage; ///< Follows a coach or a ramp.
    Vehicle truck;
    std::vector<Drawing> talls;       ///< 1.3 wide, 2.1 high, 1.2 long.
    std::vector<Drawing> longHurdles; ///< 0.7 high, 2 long.
    std::vector<Drawing> hurdles;     ///< 0.7 high, 0.6 long.
    std::vector<Drawing> bars;        ///< Clear up to 0.85, solid up to 1.6.
    std::vector<Drawing> lowBars;     ///< Clear up to 0.55, solid up to 0.75.

    Paint enemyCoat;
    Drawing enemyHat; ///< Its origin is the top of the head.
};

} // namespace tobbin::content
