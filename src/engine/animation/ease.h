#pragma once

namespace tobbin {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    BackIn,  ///< Draws back before it sets off.
    BackOut, ///< Overshoots and settles.
    BounceOut,
    ElasticOut,
    Step,   ///< Holds, and jumps at the end.
    Smooth, ///< In a clip, a curve through the neighbouring keys; elsewhere InOut.
};

/// Maps 0..1 to a progress that starts at 0 and ends at 1.
float Eased(Ease ease, float t);

} // namespace tobbin
