#pragma once

#include "content/layouts/kit/widget.h"

namespace tobbin {
class MissionTabObject;
}

namespace tobbin::content {

/// A card, 608 wide, with room for a button at its right.
MissionTabObject& AddMissionTab(Widget parent, std::string name);
Widget AddMissionButton(const MissionTabObject& tab, std::string name, std::string_view icon, std::string caption,
                        bool isReward = false);

/// The missions and awards screen, and the one for after a run.
void BuildMissionScreens(Object& canvas);

} // namespace tobbin::content
