/*
 * Implements the scene tree and the transforms in it. Parents and children are linked by bare
 * pointers, with top-level objects listed in Lifecycle. The local position, rotation and scale are
 * what is stored; the world matrix is a cache that setters mark stale for the whole branch and
 * LocalToWorld rebuilds on demand. Activity is likewise stored as the object's own switch and a
 * derived flag, and changes to the flag are passed to Lifecycle, which calls the components.
 */
#include "engine/scene/object.h"

#include "engine/routine/routines.h"
#include "engine/scene/lifecycle.h"

namespace tobbin {

namespace {

/// 1 / value, but 0 where the value is: nothing can undo a scale of zero.
Vec3 SafeInverse(Vec3 value) {
    return {value.x != 0 ? 1 / value.x : 0, value.y != 0 ? 1 / value.y : 0, value.z != 0 ? 1 / value.z : 0};
}

} // namespace

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Ref<Object> parent) {
    Object& object = Lifecycle::NewObject(std::move(name));
    if (parent) {
        // The parent is set before Siblings is asked, since that decides which list the object
        // joins.
        object.m_parent = parent.Get();
        object.m_layer = parent->m_layer;
        object.m_activeInHierarchy = parent->m_activeInHierarchy;
    }
    object.Siblings().push_back(&object);
    return object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = Create(std::move(name), this);
    // Written straight to the field, because a new object's pose starts out stale.
    child.m_localPosition = localPosition;
    return child;
}

void Object::Destroy() {
    Lifecycle::Doom(*this);
}

void Destroy(Ref<Object> object) {
    if (object) object->Destroy();
}

void Object::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (Object* child : m_children) child->SetLayerRecursively(layer);
}

void Object::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    // Nothing to do when the derived flag is right already, as when a child is switched off under
    // an inactive parent.
    if (m_activeInHierarchy == (m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy))) return;
    // The whole branch changes before any component hears of it, so OnEnable finds its children active.
    SpreadActive();
    NotifyActive();
}

// Children whose own switch is off are skipped: their flag is false whatever the parent's is.
// Routines are stopped here, before any OnDisable is called.
void Object::SpreadActive() {
    m_activeInHierarchy = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    if (!m_activeInHierarchy) {
        for (const auto& component : m_components) Routines::StopAllOf(*component);
    }
    for (Object* child : m_children) {
        if (child->m_activeSelf) child->SpreadActive();
    }
}

// Visits every child, changed or not, as RefreshLive ignores components whose state is the same.
// By index, since handlers may add to either list.
void Object::NotifyActive() {
    for (std::size_t index = 0; index < m_components.size(); ++index) Lifecycle::RefreshLive(*m_components[index]);
    for (std::size_t index = 0; index < m_children.size(); ++index) m_children[index]->NotifyActive();
}

std::vector<Object*>& Object::Siblings() const {
    return m_parent ? m_parent->m_children : Lifecycle::Roots();
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
    if (parent.Get() == m_parent) return;
    // A cycle would make the walks up and down the tree endless. IsUnder is true for the object
    // itself, so that case is refused too.
    if (parent && parent->IsUnder(*this)) throw std::invalid_argument(m_name + " cannot be put under itself");
    // The world pose has to be read before the link changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Siblings follows m_parent, so this call gives the old list and the one after the assignment
    // gives the new.
    std::erase(Siblings(), this);
    m_parent = parent.Get();
    Siblings().push_back(this);
    InvalidatePose();
    NotifyMovedInTree();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a world scale of 3 under a parent of 2 the local scale becomes 1.5. On an axis
        // where the parent's is 0 it becomes 0.
        SetLocalScale(m_parent ? scale * SafeInverse(m_parent->WorldScale()) : scale);
    }
    // Comes last, so that OnEnable and OnDisable find the object in its final place and pose.
    RefreshActive();
}

void Object::NotifyMovedInTree() {
    for (const auto& component : m_components) component->OnMovedInTree();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[static_cast<std::size_t>(index)] : nullptr;
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped to the size after removal: among 4 siblings 3 are left, so an index of 4 or more
    // puts the object last. BringToFront relies on this.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NotifyMovedInTree();
}

void Object::BringToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// For "Holder/Label" it looks for a child Holder and searches that for Label. If that fails it
// goes on to the next child of the same name.
Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Depth first, so a match deep under the first child comes before a second child that has the name
// itself.
Ref<Object> Object::FindDescendant(std::string_view name) const {
    for (Object* child : m_children) {
        if (child->m_name == name) return child;
        if (const Ref<Object> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

// Setting the value it already has leaves the cache and the pose version alone, as in the other
// local setters.
void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_localPosition, position) != position) InvalidatePose();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_localRotation, rotation) != rotation) InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_localScale, scale) != scale) InvalidatePose();
}

void Object::SetOriginInParent(Vec2 origin) {
    if (std::exchange(m_originInParent, origin) != origin) InvalidatePose();
}

Quat Object::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

// Multiplied axis by axis, without regard to rotations between the levels.
Vec3 Object::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

// Takes off the origin that LocalToWorld adds. With a plain parent at x = 4, an origin of 1 and a
// target of 10, the local x is 10 - 4 - 1 = 5.
void Object::SetPosition(Vec3 position) {
    SetLocalPosition((m_parent ? m_parent->InverseTransformPoint(position) : position) - Vec3(m_originInParent, 0));
}

// For a unit quaternion the conjugate is the inverse; normalizing keeps rounding errors from
// building up.
void Object::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::normalize(glm::conjugate(m_parent->Rotation()) * rotation) : rotation);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(glm::normalize(turn * Rotation()));
}

void Object::LookAt(Vec3 target, Vec3 up) {
    // At the target itself there is no direction to look in, so the rotation stays.
    if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

// Rebuilds stale ancestors first through the recursion. The version goes up once for each rebuild,
// so several changes between two reads count as one.
const Mat4& Object::LocalToWorld() const {
    if (m_poseStale) {
        const Mat4 local = Compose(m_localPosition + Vec3(m_originInParent, 0), m_localRotation, m_localScale);
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
        m_poseStale = false;
        ++m_poseVersion;
    }
    return m_localToWorld;
}

// Undoes each level from the top down: offset, then rotation, then scale. At position 4 with scale
// 2, a world 10 becomes (10 - 4) / 2 = 3.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    const Vec3 offset = inParent - m_localPosition - Vec3(m_originInParent, 0);
    return glm::conjugate(m_localRotation) * offset * SafeInverse(m_localScale);
}

std::uint32_t Object::PoseVersion() const {
    // Without this a change would not show in the version until somebody read the matrix.
    LocalToWorld();
    return m_poseVersion;
}

// Stopping early holds only because LocalToWorld refreshes ancestors too, so no fresh object lies
// under a stale one.
void Object::InvalidatePose() {
    if (std::exchange(m_poseStale, true)) return; // Whatever is under a stale object is stale already.
    for (Object* child : m_children) child->InvalidatePose();
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Must precede Adopt, which may call OnCreate at once, and that may use Self.
    component->m_object = this;
    Lifecycle::Adopt(*m_components.emplace_back(std::move(component)));
}

void Object::SendMessage(std::string_view name, std::string_view argument) {
    Lifecycle::NotifyMessage(*this, name, argument);
}

} // namespace tobbin
