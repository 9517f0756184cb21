/*
 * Turns raw finger touches into press, drag, release and click calls on the controls beneath them.
 * A list of gestures, kept between frames, records what each finger first touched. Dispatch first
 * advances those gestures and drops the finished ones, then opens new ones for touches that have
 * just begun, and last offers wheel movement to the controls under the mouse. Hit tests search the
 * canvases from last to first for the topmost graphic that takes touches, and from there a climb
 * through the parents finds a control to answer.
 */
#include "engine/ui/touch_router.h"

#include "engine/core/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

#include <ranges>

namespace tobbin::ui {

namespace {

/// In canvas units. A finger that moves less is still tapping.
constexpr float DragThreshold = 14;

/// One finger, from its press on the UI to its release.
struct Gesture {
    int finger;
    Ref<Canvas> canvas;
    Ref<Object> touched;
    Ref<Object> pressed; ///< Null once a drag has taken over.
    Ref<Object> dragged;
    Vec2 pressPosition;
};

std::vector<Gesture>& Gestures() {
    static std::vector<Gesture> gestures;
    return gestures;
}

bool Covers(Object& object, Vec2 point) {
    const Vec3 scale = object.WorldScale();
    if (scale.x == 0 || scale.y == 0) return false;
    return RectOf(object).LocalRect().Contains(Vec2(object.InverseTransformPoint({point, object.Position().z})));
}

// Children are tried before the object itself, last one first, so the deepest and latest match
// wins. An inactive object, a group that refuses touches or a live mask that misses the point
// rules out the whole subtree.
Ref<Object> TopmostAt(Object& object, Vec2 point) {
    if (!object.IsActiveSelf()) return nullptr;
    if (const Ref<Group> group = object.Get<Group>(); group && !group->takesTouches) return nullptr;
    if (const Ref<Mask> mask = object.Get<Mask>(); mask && mask->IsLive() && !Covers(object, point)) return nullptr;
    for (Object* child : object.Children() | std::views::reverse) {
        if (const Ref<Object> found = TopmostAt(*child, point)) return found;
    }
    const bool takesTouches = std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->IsLive() && graphic->takesTouches;
    });
    return takesTouches && Lifecycle::IsRunning(object) && Covers(object, point) ? &object : nullptr;
}

/// By index, since a handler may add components.
template <class Call>
void ForEachControl(Ref<Object> object, Call call) {
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        auto* control = dynamic_cast<Control*>(object->Components()[index].get());
        if (control && control->IsLive()) Guarded(typeid(*control), "a touch", [&] { call(*control); });
    }
}

template <class Method, class... Args>
void Tell(Ref<Object> object, Method method, const Args&... args) {
    ForEachControl(object, [&](Control& control) {
        if (control.AcceptsInput()) (control.*method)(args...);
    });
}

/// The first object, from this one upward, with a control that passes the test.
template <class Test>
Ref<Object> NearestWith(Ref<Object> object, Test test) {
    for (; object; object = object->Parent()) {
        bool passed = false;
        // Every live control on the object is tested even after one has passed. The wheel relies
        // on this, since its test is also the call that delivers the notches.
        ForEachControl(object, [&](Control& control) { passed = test(control) || passed; });
        if (passed) break;
    }
    return object;
}

void Release(Gesture& gesture, const Pointer& pointer) {
    // Emptying the field first makes a second release of the same gesture do nothing. AcceptsInput
    // is not asked, so a live control that has stopped taking input since its press still hears
    // the release.
    ForEachControl(std::exchange(gesture.pressed, nullptr), [&](Control& control) { control.OnRelease(pointer); });
}

void Press(const Touch& touch) {
    const Ref<Object> touched = TouchRouter::ObjectAt(touch.position);
    if (!touched) return;
    const Ref<Canvas> canvas = touched->GetInParents<Canvas>();
    const Vec2 position = canvas->ScreenToCanvas(touch.position);
    const Ref<Object> pressed = TouchRouter::ControlAt(touch.position);
    Gestures().push_back({touch.finger, canvas, touched, pressed, nullptr, position});
    Tell(pressed, &Control::OnPress, Pointer{position, {}, position});
}

void Move(Gesture& gesture, const Pointer& pointer) {
    // From a press at (100, 100), a move to (110, 110) covers about 14.1 units and starts the
    // search for a control to drag. The press is given up only when one is found; otherwise it
    // stands and can still become a click.
    if (!gesture.dragged && glm::distance(pointer.position, gesture.pressPosition) >= DragThreshold) {
        gesture.dragged = NearestWith(
            gesture.touched, [&](Control& control) { return control.AcceptsInput() && control.WantsDrag(pointer); });
        if (gesture.dragged) Release(gesture, pointer);
        Tell(gesture.dragged, &Control::OnBeginDrag, pointer);
    }
    Tell(gesture.dragged, &Control::OnDrag, pointer);
}

/// False once the finger has gone.
bool Follow(Gesture& gesture, const Touch* touch) {
    if (!gesture.canvas) return false;
    // A finger that has vanished from the touch list has no position any more, so its release
    // reports the place of the press, and no click follows.
    Pointer pointer{gesture.pressPosition, {}, gesture.pressPosition};
    if (touch) {
        pointer.position = gesture.canvas->ScreenToCanvas(touch->position);
        pointer.delta = touch->delta / gesture.canvas->ScaleFactor();
        if (touch->delta != Vec2(0)) Move(gesture, pointer);
        if (!touch->IsOver()) return true;
    }

    // Copied after Move, which may have cleared it for a drag, and before Release, which clears
    // it. The click is also decided before the release handlers can change what lies under the
    // finger.
    const Ref<Object> pressed = gesture.pressed;
    const bool isClick =
        touch && touch->phase == TouchPhase::Ended && pressed == TouchRouter::ControlAt(touch->position);
    Release(gesture, pointer);
    ForEachControl(gesture.dragged, [&](Control& control) { control.OnEndDrag(pointer); });
    if (isClick) Tell(pressed, &Control::OnClick);
    return false;
}

} // namespace

Ref<Object> TouchRouter::ObjectAt(Vec2 pixel) {
    Canvas::UpdateLayout();
    for (const Canvas* canvas : Canvas::All() | std::views::reverse) {
        if (const Ref<Object> found = TopmostAt(canvas->Self(), canvas->ScreenToCanvas(pixel))) return found;
    }
    return nullptr;
}

Ref<Object> TouchRouter::ControlAt(Vec2 pixel) {
    return NearestWith(ObjectAt(pixel), [](Control&) { return true; });
}

void TouchRouter::Dispatch() {
    const std::span<const Touch> touches = Input::Touches();
    std::erase_if(Gestures(), [touches](Gesture& gesture) {
        const auto touch = std::ranges::find(touches, gesture.finger, &Touch::finger);
        return !Follow(gesture, touch == touches.end() ? nullptr : &*touch);
    });
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) Press(touch);
    }
    if (const float notches = Input::WheelDelta(); notches != 0) {
        // The test does the work here: a control whose OnWheel returns false lets the notches
        // travel on to the parents.
        NearestWith(ObjectAt(Input::MousePosition()),
                    [notches](Control& control) { return control.AcceptsInput() && control.OnWheel(notches); });
    }
}

void TouchRouter::Reset() {
    Gestures().clear();
}

} // namespace tobbin::ui
