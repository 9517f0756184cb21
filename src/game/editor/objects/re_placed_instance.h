/*
 * Gives views of single-position records their shared behaviour. Keys and the position widget
 * write to the record, not to the scene object. A derived view that listens to the record then
 * calls SetPosition, which moves the object and marks the owner dirty.
 */
#pragma once

#include "game/editor/objects/re_base_instance.h"
#include "game/editor/re_utility.h"
#include "game/editor/widgets.h"

namespace tobbin {

/// A view of a record that has one position, on a tile or on an obstacle. The keys move and duplicate it.
template <class Record, class Owner>
class REPlacedInstance : public REBaseInstance {
public:
    REPlacedInstance(Owner& parent, std::shared_ptr<Record> record) : Data(std::move(record)), Parent(parent) {}

    void Update(float seconds) override {
        Data->SetPosition(REUtility::StepLane(Data->Position() + REUtility::HeldMove(seconds)));
        // The owner makes the copy, since it holds the list that the new record joins.
        if (REUtility::DuplicatePressed()) Parent.Duplicate(*Data);
    }
    // On a tile this draws the tile's grid.
    void OnPostRender() const override { Parent.OnPostRender(); }
    void SetDirty() override { Parent.SetDirty(); }

    const std::shared_ptr<Record> Data;
    Owner& Parent;

protected:
    std::string NameWithPosition(std::string_view name) const {
        const Vec3 position = Data->Position();
        return fmt::format("{} ({:.1f}, {:.1f}, {:.1f})", name, position.x, position.y, position.z);
    }

    void UpdateGUIWidgets() override { m_PositionWidget.SetPosition(Data->Position()); }

    void DrawLocationWidget() {
        REUtility::Label("Position:");
        m_PositionWidget.OnDraw();
        REUtility::Space(8);
    }

    void SetPosition(Vec3 position) {
        // Outside a scene there is nothing to move. The position is still in Data for when a
        // preview is built.
        if (GetCurrentTransform()) GetCurrentTransform()->SetLocalPosition(position);
        SetDirty();
    }

private:
    REGUIVector3Widget m_PositionWidget{[this](Vec3 position) { Data->SetPosition(position); }};
};

} // namespace tobbin
