#pragma once

#include "engine/resources/handles.h"
#include "engine/scene/component.h"

#include <optional>

namespace tobbin {

/// A shape that physics queries can find, on its object's layer. It is found only while live.
class Collider : public Component {
public:
    /// Rays and overlaps find triggers like any other collider.
    bool isTrigger = false;

    /// Each frame this collider is tested against all others. Where their bounds meet and either is a trigger, both
    /// objects get OnTriggerEnter, and later OnTriggerExit.
    bool reportsContacts = false;

    const Bounds& WorldBounds() const;

protected:
    struct LocalHit {
        float distance; ///< In lengths of the ray's direction.
        Vec3 normal;
    };

    void OnEnable() override;
    void OnDisable() override;
    void ShapeChanged() { m_poseVersion = 0; }

private:
    friend class Physics;

    virtual Bounds LocalBounds() const = 0;
    virtual std::optional<LocalHit> CastLocal(const Ray& ray, float maxDistance) const = 0;
    virtual bool TouchesSphere(Vec3 center, float radius) const = 0;

    mutable Bounds m_worldBounds;
    mutable std::uint32_t m_poseVersion = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 center = {}, Vec3 size = Vec3(1)) : m_center(center), m_size(size) {}

    Vec3 Center() const { return m_center; }
    Vec3 Size() const { return m_size; }
    void SetShape(Vec3 center, Vec3 size);

private:
    Bounds LocalBounds() const override { return Bounds::Around(m_center, m_size); }
    std::optional<LocalHit> CastLocal(const Ray& ray, float maxDistance) const override;
    bool TouchesSphere(Vec3 center, float radius) const override;

    Vec3 m_center;
    Vec3 m_size;
};

/// The front faces of a mesh. Every triangle is tested, so keep it small where the player runs.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh) : m_mesh(std::move(mesh)) {}

    const MeshPtr& GetMesh() const { return m_mesh; }

private:
    Bounds LocalBounds() const override;
    std::optional<LocalHit> CastLocal(const Ray& ray, float maxDistance) const override;
    bool TouchesSphere(Vec3 center, float radius) const override;

    MeshPtr m_mesh;
};

} // namespace tobbin
