/*
 * Builds a mission's well and wires its icon, text and progress bar into a MissionTabObject on
 * that same well.
 */
#include "content/layouts/run/run_widgets.h"

#include "content/layouts/kit/widgets.h"
#include "game/screens/missions/mission_tab_object.h"

namespace tobbin::content {

MissionTabObject& AddMissionWell(Widget parent, float width) {
    constexpr float TextInset = 132, Margin = 16;
    // The tile ends at 16 + 100 = 116, a margin short of the text at 132. The bar reaches 14 + 36
    // = 50 from the bottom, just below the text's inset of 54.
    const Widget well = AddWell(parent, "Mission", {width, 132});
    auto& tab = well.Add<MissionTabObject>();
    tab.ParentObject = well;
    tab.Icon = IconSprite("missions");
    tab.IconSlot = AddIconTile(well, "missions", Tone::Blue, 100).At(Anchor::Left, Margin, 0).Icon();
    tab.Description = AddLabel(well, "Description", "", font::Body.Left()).Fill(TextInset, 8, Margin, 54);
    const Widget bar = AddBar(well, "Progress", {width - TextInset - Margin, 36}).At(Anchor::BottomRight, -Margin, 14);
    tab.ProgressFill = bar.Level();
    tab.Progress = AddLabel(bar, "Caption", "", font::Tag).Fill();
    return tab;
}

} // namespace tobbin::content
