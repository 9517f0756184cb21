#pragma once

#include "tools/sound_studio/sound.h"

#include <string>

namespace tobbin::studio {

/// What becomes one file: one channel, or a left and a right.
struct Recording {
    std::string name;
    std::vector<Sound> channels;
    double loudness; ///< What its loudest tenth of a second is brought to, of full scale as heard.
};

std::vector<Recording> Effects();
Recording Ambience();
Recording Music();

} // namespace tobbin::studio
