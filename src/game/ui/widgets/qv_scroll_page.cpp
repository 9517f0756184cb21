/*
 * Slides its own object sideways, so that a page shows when the object's local x is minus the
 * page's. A touch kept in m_drag steers it; after a scroll it coasts at the last swipe speed, and
 * at other times a snap eases it to a page. Lifting the finger starts a coast or counts as a tap,
 * and both end in SnapTo. Update closes each frame by comparing the nearest page with the last one
 * reported.
 */
#include "game/ui/widgets/qv_scroll_page.h"

#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace tobbin {
namespace {

/// The objects under a pixel, nearest first.
std::vector<Ref<Object>> ObjectsUnder(Vec2 pixel) {
    constexpr float Reach = 100, StepInside = 0.001f;
    const Ray ray = Camera::Main()->ScreenPointToRay(pixel);
    std::vector<Ref<Object>> objects;
    RayHit hit;
    // Each cast restarts a little beyond the last hit, or it could find the same surface again and
    // again.
    for (float gone = 0; gone < Reach && Physics::Raycast(ray.At(gone), ray.direction, hit, Reach - gone);) {
        objects.emplace_back(hit.collider->Self());
        gone += hit.distance + StepInside;
    }
    return objects;
}

/// Where a pixel lies at the depth of a point.
float WorldXAt(Vec2 pixel, Vec3 point) {
    const Camera& camera = *Camera::Main();
    const Ray ray = camera.ScreenPointToRay(pixel);
    const Vec3 forward = camera.Self().Forward();
    // Stretches the ray until its depth along the camera's forward axis equals the point's, so
    // finger movement comes out in world units at the pages' depth.
    return ray.At(glm::dot(point - ray.origin, forward) / glm::dot(ray.direction, forward)).x;
}

} // namespace

void QVScrollPage::OnEnable() {
    onEnableTime = Time::Now();
}

void QVScrollPage::LayOut() {
    // Whichever of Update and MoveToIndex comes first does the layout, once. At a spacing of 2.8
    // the pages stand at 0, 2.8 and 5.6.
    if (std::exchange(hasStarted, true)) return;
    float x = 0;
    for (const Ref<Object>& page : selectableObjects) page->SetLocalPosition({std::exchange(x, x + objSpacing), 0, 0});
}

void QVScrollPage::Update() {
    constexpr float SettleSeconds = 0.2f; // Lets the touch that opened it pass.
    if (selectableObjects.empty()) return;
    LayOut();
    if (!EnableScroll || Time::Now() - onEnableTime < SettleSeconds) return;

    if (!Input::Touches().empty()) {
        FollowTouch(Input::Touches().front().position);
    } else if (m_drag) {
        EndTouch();
    }
    if (autoScrollActive) Coast();
    if (!m_drag && !autoScrollActive) AdvanceSnap();

    const int nearest = NearestPage();
    if (std::exchange(previousClosestObj, nearest) != nearest)
        NearestObjectChanged(*selectableObjects[nearest], nearest);
}

void QVScrollPage::FollowTouch(Vec2 pixel) {
    constexpr float MaxSpeed = 0.65f;
    const float fingerX = WorldXAt(pixel, Self().Position());
    // Where a touch begins settles whether it counts. A rejected one still fills m_drag, so
    // sliding onto the region later starts nothing.
    if (!m_drag) {
        const bool onRegion = std::ranges::count(ObjectsUnder(pixel), Ref<Object>(draggableRegion->Self())) > 0;
        m_drag = Drag{onRegion, false, Time::Now(), X(), fingerX, fingerX, pixel};
    }
    Drag& drag = *m_drag;
    if (!drag.touchAccepted) return;
    autoScrollActive = false;
    lastSwipeSpeed = std::clamp(fingerX - std::exchange(drag.lastX, fingerX), -MaxSpeed, MaxSpeed);
    drag.lastPixel = pixel;
    // Once set this stays set, so bringing the finger back to its origin does not turn a scroll
    // into a tap.
    drag.touchHasScrolled |=
        std::abs(fingerX - drag.originX) >= distanceToScroll || Time::Now() - drag.touchTimeBegun >= timeToScroll;
    if (!drag.touchHasScrolled) return;

    // Past either end it follows only half as far.
    const float x = drag.previousLayerXPos + fingerX - drag.originX;
    // Within the ends the clamp changes nothing and the mean is x itself. Beyond them the excess
    // is halved: 1 past the first page's 0 gives 0.5.
    SetX((x + std::clamp(x, LastPageX(), XThatShows(0))) / 2);
}

void QVScrollPage::EndTouch() {
    const Drag drag = std::exchange(m_drag, std::nullopt).value_or(Drag{});
    if (!drag.touchAccepted) return;
    autoScrollActive = drag.touchHasScrolled;
    if (drag.touchHasScrolled) return;

    SnapTo(NearestPage()); // The tap may have stopped it between two pages.
    for (const Ref<Object>& object : ObjectsUnder(drag.lastPixel)) {
        const auto page = std::ranges::find(selectableObjects, object);
        if (page != selectableObjects.end())
            return ObjectSelected(*object, static_cast<int>(page - selectableObjects.begin()));
    }
}

void QVScrollPage::Coast() {
    SetX(X() + lastSwipeSpeed);
    lastSwipeSpeed = MoveTowards(lastSwipeSpeed, 0, swipeResistance * Time::Delta());
    // A positive speed heads for the first page and a negative one for the last, so only the end
    // ahead is tested.
    const bool pastEnd = lastSwipeSpeed >= 0 ? X() > XThatShows(0) + maxOverScroll : X() < LastPageX() - maxOverScroll;
    if (pastEnd || std::abs(lastSwipeSpeed) <= speedBeforeSnap) SnapTo(NearestPage());
}

void QVScrollPage::SnapTo(int index) {
    autoScrollActive = false;
    animationOriginXPosition = X();
    targetXPosition = XThatShows(index);
    animateTimePlayed = 0;
}

void QVScrollPage::AdvanceSnap() {
    // The time played starts at Infinity, so nothing moves until SnapTo resets it.
    if (animateTimePlayed >= animationTime) return;
    animateTimePlayed += Time::Delta();
    // The sine starts fast and slows to rest: half the time covers about 71% of the way.
    SetX(
        Lerp(animationOriginXPosition, targetXPosition, std::sin(Clamp01(animateTimePlayed / animationTime) * Pi / 2)));
}

void QVScrollPage::MoveToIndex(int index, bool animated) {
    LayOut();
    // Disowns a finger that is still down, so that it can neither drag nor tap. m_drag stays
    // filled, so an animated move waits for the finger to lift.
    if (m_drag) m_drag->touchAccepted = false;
    SnapTo(index);
    if (animated) return;
    SetX(targetXPosition);
    animateTimePlayed = Infinity;
}

int QVScrollPage::NearestPage() const {
    // Zero when the page is centred: an object at -5 is 0.6 away from a page at 5.6. On a tie the
    // earlier page wins.
    const auto distance = [this](const Ref<Object>& page) { return std::abs(X() + page->LocalPosition().x); };
    return static_cast<int>(std::ranges::min_element(selectableObjects, {}, distance) - selectableObjects.begin());
}

void QVScrollPage::SetX(float x) {
    const Vec3 position = Self().LocalPosition();
    Self().SetLocalPosition({x, position.y, position.z});
}

} // namespace tobbin
