#pragma once

#include "content/layouts/kit/widget.h"

namespace tobbin {
class MissionTabObject;
}

namespace tobbin::content {

/// A well with a mission's picture, text and progress.
MissionTabObject& AddMissionWell(Widget parent, float width);

} // namespace tobbin::content
