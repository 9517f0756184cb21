/*
 * Exercises the reusable interface widgets on a bare engine, without booting the game. Tests build
 * a small tree under a canvas or spawn a component directly, then advance time and compare
 * positions, sizes or recorded calls. Layout results are read after at least one step, since sizes
 * are worked out as frames run. The scrolling tests share a list of fixed size, so their expected
 * fractions can be worked out by hand.
 */
#include "content/layouts/kit/widgets.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/ui/widgets/advanced_scroll_view.h"
#include "game/ui/widgets/auto_scroll.h"
#include "game/ui/widgets/button_event_handler.h"
#include "game/ui/widgets/qv_scroll_page.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/ui_utils.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

using namespace content;
using testing::ElementsAre;

class Widgets : public EngineTest {
protected:
    static Widget Canvas() { return Spawn<ui::Canvas>(); }

    /// Ten items of 100 in a view of 400.
    static ScrollList AddTenItems() {
        const ScrollList list = AddScrollList(AddGroup(Canvas(), "Frame", Vec2(400)), "List", 0);
        // Without padding the content is exactly 1000 long, which leaves 600 to scroll, and the
        // fractions expected by the tests rest on that.
        list.content.Get<ui::StackLayout>()->padding = {};
        for (int i = 0; i < 10; ++i) AddGroup(list.content, "Item", Vec2(100));
        Step();
        return list;
    }
};

TEST_F(Widgets, AButtonRelayCallsItsSubscribersInOrderAndARemovalTakesTheLatestOnly) {
    struct Listener : Tracked {
        std::vector<int>* calls;
        int id;
        void Heard(ButtonEventHandler&) { calls->push_back(id); }
        // Records a negative id, so a call to the wrong method would show up in the list.
        void Unheard(ButtonEventHandler&) { calls->push_back(-id); }
    };
    const Widget card = AddCard(Canvas(), "Card", Vec2(200));
    auto& relay = card.Add<ButtonEventHandler>();
    std::vector<int> calls;
    Listener first{{}, &calls, 1}, second{{}, &calls, 2};
    for (Listener* each : {&first, &second, &first}) relay.onTouchUpInside.Add(*each, &Listener::Heard);
    Step();
    Tap(*card);
    EXPECT_THAT(calls, ElementsAre(1, 2, 1));

    calls.clear();
    // The subscriptions are first, second, first. Removing first drops the later of its two, which
    // leaves 1, 2 and not 2, 1.
    relay.onTouchUpInside.Remove(first, &Listener::Heard);
    // This method was never subscribed, so the removal must do nothing, even though the same
    // listener has another one registered.
    relay.onTouchUpInside.Remove(second, &Listener::Unheard);
    Tap(*card);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(Widgets, AFadeStartsFromTheCurrentAlphaAndKeepsTheColour) {
    const Widget label = AddLabel(Canvas(), "Label", "Text").Tint({1, 0, 0, 0.8f});
    TweenSpriteAlpha::Begin(*label, 1, 0);
    Wait(0.5f);
    // Halfway from 0.8 to 0 is 0.4. A fade that started from full alpha would be at 0.5 here.
    EXPECT_NEAR(label.Get<ui::Text>()->GetColor().a, 0.4f, 0.03f);
    // A fade with no duration takes over from the one still running and lands exactly on its final
    // alpha.
    TweenSpriteAlpha::Begin(*label, 0, 0, 0.25f);
    Step(5);
    EXPECT_EQ(label.Get<ui::Text>()->GetColor(), (Color{1, 0, 0, 0.25f}));
}

TEST_F(Widgets, SevenCellsInTwoRowsAreSquareAndFit) {
    const Widget frame = AddGroup(Canvas(), "Frame", {400, 200});
    const Widget grid = AddGrid(frame, "Grid", Vec2(1), 2, 10);
    for (int i = 0; i < 7; ++i) AddGroup(grid, "Cell", {}).Add<ui::LayoutElement>();
    auto& fit = frame.Add<GridFit>();
    fit.grid = grid;
    fit.rectTransform = frame;
    fit.grid->constraint = ui::GridLayout::Constraint::FixedRowCount;
    Step(2);
    // Seven cells in two rows need four columns. The width allows (400 - 3 * 10) / 4 = 92.5 and
    // the height (200 - 10) / 2 = 95, and the smaller of them becomes the side of the square.
    EXPECT_EQ(fit.grid->cellSize, Vec2(92.5f));
}

TEST_F(Widgets, AStripSnapsToTheNearestItemAndStopsShortOfItsPadding) {
    auto& strip = Spawn<AdvancedScrollView>();
    const Widget content = AddGroup(Canvas(), "Content", {});
    strip.Content = content;
    for (int i = 0; i < 6; ++i) AddGroup(content, "Item", {});
    strip.Dragging();
    content->SetLocalPosition({-200, 0, 0});
    Step();
    strip.EndDragging();
    Wait(1);
    // Items lie 135 apart, so -200 is nearer to the second item at -135 than to the third at -270.
    EXPECT_NEAR(content->LocalPosition().x, -135, 0.01f);
    strip.SelectCharacter(9);
    Step();
    // An index past the end is clamped. Six children give a last index of 3, not 5, because two of
    // them count as padding.
    EXPECT_EQ(strip.IndexSelected, 3);
}

TEST_F(Widgets, AnAutomaticScrollSweepsThereAndBack) {
    auto& pager = AddTenItems().view.Add<AutoScroll>();
    pager.scrollView = Widget(pager);
    pager.NumberOfScrollSections = 2;
    pager.TimeBetweenScrolls = 1;
    // Offsets the samples from the scrolls: each reading comes about 0.8 seconds after a scroll
    // begins, when the movement has finished. Two sections make each scroll cover half of the
    // range.
    Wait(0.8f);
    for (const float fromTop : {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}) {
        Wait(1);
        // NormalizedPosition is 1 at the top, so it is turned round to measure the distance
        // travelled.
        EXPECT_NEAR(1 - pager.scrollView->NormalizedPosition().y, fromTop, 0.001f);
    }
}

TEST_F(Widgets, AnAutomaticScrollWaitsAfterTheWheelToo) {
    auto& pager = AddTenItems().view.Add<AutoScroll>();
    pager.scrollView = Widget(pager);
    pager.NumberOfScrollSections = 2;
    pager.TimeBetweenScrolls = 1;
    const auto fromTop = [&] { return 1 - pager.scrollView->NormalizedPosition().y; };
    Wait(0.5f);
    pager.scrollView->OnWheel(-1);
    Step();
    const float left = fromTop();
    EXPECT_GT(left, 0);
    // This reaches about 1.3 seconds, past the moment when the first scroll was due. The list has
    // not moved, so the wheel has restarted the wait.
    Wait(0.8f);
    EXPECT_NEAR(fromTop(), left, 0.001f);
    Wait(1);
    EXPECT_NEAR(fromTop(), 0.5f, 0.001f);
}

TEST_F(Widgets, AListCanBeToldWhereAnItemIsCentred) {
    const ScrollList list = AddTenItems();
    // The fraction counts from the top. Item 3 has its middle at 350, so the view must start at
    // 350 - 200 = 150, and 150 / 600 = 0.25. Items 0 and 9 would need -150 and 750, which are
    // clamped to the ends.
    const auto centre = [&](int item) {
        return QVUtils::UI::ScrollRect_GetVerticalNormalizedCentre(Widget(*list.content->Child(item)),
                                                                   *list.view.Get<ui::ScrollView>());
    };
    EXPECT_EQ(centre(0), 0);
    EXPECT_NEAR(centre(3), 0.25f, 0.001f);
    EXPECT_EQ(centre(9), 1);
}

TEST_F(Widgets, PagesFollowASwipeOnTheirRegionAndReportATap) {
    auto& camera = Spawn<Camera>();
    camera.orthographicSize = 4;
    camera.Self().SetPosition({0, 0, -10});
    auto& pager = Spawn<QVScrollPage>();
    // The region lies nearer to the camera than the pages and covers only a band across the
    // middle, so a swipe near the screen's edge misses it.
    pager.draggableRegion = Spawn<BoxCollider>(Vec3(0, 0, -2), Vec3(20, 2, 0.1f));
    for (int i = 0; i < 3; ++i) {
        Object& page = Spawn<BoxCollider>().Self();
        page.SetParent(pager.Self());
        pager.selectableObjects.emplace_back(page);
    }
    std::vector<int> nearest, tapped;
    pager.nearestObjectChanged.Add(&pager, [&](Object&, int page) { nearest.push_back(page); });
    pager.objectSelected.Add(&pager, [&](Object&, int page) { tapped.push_back(page); });
    Wait(0.3f);

    // An orthographic size of 4 shows 8 units from top to bottom, so a quarter of the screen's
    // height in pixels is two units.
    const Vec2 middle = Screen::Size() / 2.0f, twoUnits(Screen::Size().y / 4, 0);
    Drag({middle.x, 10}, Vec2(middle.x, 10) - twoUnits);
    Wait(1);
    EXPECT_EQ(pager.Self().LocalPosition().x, 0);
    Drag(middle, middle - twoUnits);
    Wait(1);
    // Pages lie 2.8 apart, and a swipe of 2 units is past the halfway point of 1.4, so the pager
    // settles on the second page.
    EXPECT_NEAR(pager.Self().LocalPosition().x, -2.8f, 0.001f);
    Tap(middle);
    Step(2);
    // The opening page is not reported, and neither is the swipe outside the region.
    EXPECT_THAT(nearest, ElementsAre(1));
    EXPECT_THAT(tapped, ElementsAre(1));
}

} // namespace
} // namespace tobbin
