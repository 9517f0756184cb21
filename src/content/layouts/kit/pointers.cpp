/*
 * Builds the pointing finger and the spotlight that dims the screen around a target. The dimmers,
 * finger and hint are all children of the hole, so moving and resizing that one widget carries
 * them along. AddSpotlight returns a hidden root whose Spotlight component refits the hole
 * whenever the target's rectangle changes.
 */
#include "content/layouts/kit/widgets.h"

// What tutorials point with.
namespace tobbin::content {
namespace {

/// Keeps a hole in the dimming over its target, and the finger and hint on whichever side has room.
class Spotlight : public Component {
public:
    Ref<ui::RectTransform> target, hole, hint;
    Ref<Object> finger;

protected:
    void LateUpdate() override {
        constexpr float Margin = 8, HintGap = 165;
        if (!target) return;
        // Layout is brought up to date first, or the target's rectangle could be that of an
        // earlier arrangement.
        ui::Canvas::UpdateLayout();
        const Rect lit = target->WorldRect();
        if (lit == m_lit) return;
        m_lit = lit;

        hole->SetSizeDelta(lit.Size() + 2 * Margin);
        hole->Self().SetPosition(Vec3(lit.Center(), 0));
        // Zero is the middle of the screen, so a target in the lower half gets its finger and hint
        // above. With its centre at -300 and a height of 100, the edge is at 50, the finger at 40
        // and the hint at 215, all measured from the hole's centre.
        const float side = lit.Center().y < 0 ? 1 : -1;
        const float edge = side * lit.height / 2;
        finger->SetLocalPosition({0, edge - side * 10, 0});
        finger->SetLocalEulerAngles({0, 0, side > 0 ? 180 : 0});
        // Cancels the hole's own x, which keeps the hint in the middle of the screen however far
        // to the side the target lies.
        hint->SetAnchoredPosition({-lit.Center().x, edge + side * HintGap});
    }

private:
    Rect m_lit;
};

void DimAround(Widget hole, Color shade) {
    constexpr float Far = 2000;
    struct Side {
        Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // The top and bottom strips run the full width, while the left and right ones are just as high
    // as the hole. Without overlap the translucent shade is nowhere laid twice.
    constexpr Side Sides[] = {
        {Anchor::TopLeft, Anchor::TopRight, {-Far, 0}, {Far, Far}},
        {Anchor::BottomLeft, Anchor::BottomRight, {-Far, -Far}, {Far, 0}},
        {Anchor::BottomLeft, Anchor::TopLeft, {-Far, 0}, {0, 0}},
        {Anchor::BottomRight, Anchor::TopRight, {0, 0}, {Far, 0}},
    };
    for (const Side& side : Sides) {
        AddDimmer(hole)
            .Tint(shade)
            .Rect()
            .SetAnchors(side.anchorMin, side.anchorMax)
            .SetOffsets(side.offsetMin, side.offsetMax);
    }
}

} // namespace

Widget AddFinger(Widget parent, std::string name) {
    const Widget finger = AddGroup(parent, std::move(name), {});
    // The hand hangs below the origin of its empty group, so turning the group by 180 degrees
    // swings it above. Bob comes after At because it starts from the current position.
    AddIcon(finger, "hand", 104).At(9, -46).Bob({0, -18}, 0.35f);
    return finger;
}

Widget AddSpotlight(Widget parent, std::string name, Widget target, std::string hint, Color shade) {
    const Widget root = AddGroup(parent, std::move(name)).Hidden();
    const Widget hole = AddShape(root, "Hole", CutoutSprite(), Vec2(100), shade);
    DimAround(hole, shade);

    const Widget bubble = AddCard(hole, "Hint", {520, 96}).Untouchable();
    if (hint.empty()) bubble.Hidden();
    AddLabel(bubble, "Caption", std::move(hint), font::Body.Sized(32)).Fill(20, 8, 20, 14);

    auto& spotlight = root.Add<Spotlight>();
    spotlight.target = target;
    spotlight.hole = hole;
    spotlight.hint = bubble;
    spotlight.finger = AddFinger(hole, "Finger");
    return root;
}

} // namespace tobbin::content
