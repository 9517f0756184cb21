/*
 * Declares the views through which the editor shows single coins, rows and arcs. Each view shares
 * its record, listens to it from constructor to destructor, and moves or rebuilds its preview when
 * the record reports a change. Rows and arcs keep their coins under one group object, and the
 * template holds that common part.
 */
#pragma once

#include "game/editor/objects/re_placed_instance.h"
#include "game/editor/objects/re_tile_instance.h"

namespace tobbin {

/// A view of a single coin on a tile.
class RECoinInstance final : public REPlacedInstance<RECoinData, RETileInstance>, private RECoinListener {
public:
    // The listener base is private, so the class has to pass itself to the record, which the
    // constructor does.
    RECoinInstance(RETileInstance& parent, std::shared_ptr<RECoinData> data);
    // The record is shared and may outlive this view, so an entry left in its list would point at
    // a freed object.
    ~RECoinInstance() override { Data->SubscribedEditorCoins.Remove(this); }

    std::string GetHeirarchyName() const override { return NameWithPosition("Coin"); }

private:
    void OnCoinDataPositionChanged(Vec3 position) override { SetPosition(position); }

    Object& BuildPreview() override;
    const char* InspectorTitle() const override { return "Coin Inspector"; }
    void DrawInspector() override;
    void DrawButtonWidgets();
};

/// What the views of rows and arcs share: a coin at each of the record's positions.
template <class Record>
class RECoinGroupInstance : public REPlacedInstance<Record, REBaseInstance> {
public:
    using REPlacedInstance<Record, REBaseInstance>::REPlacedInstance;

    /// The middle of its coins.
    Vec3 GetWorldPosition() const override;

protected:
    void OnCoinsMoved();

private:
    Object& BuildPreview() override;
    const char* InspectorTitle() const override { return "Coin Set Inspector"; }
};

/// A view of a row of coins, on a tile or on an obstacle.
class RECoinSetInstance final : public RECoinGroupInstance<RECoinSetData>, private RECoinSetListener {
public:
    RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<RECoinSetData> data);
    ~RECoinSetInstance() override { Data->SubscribedEditorCoinSets.Remove(this); }

    std::string GetHeirarchyName() const override { return NameWithPosition("Coin Set"); }

private:
    // Builds all the coins again, for changes that OnCoinsMoved can't show, such as a different
    // number of coins.
    void RebuildPreviews() override { Refresh(); }
    void OnCoinSetDataPositionChanged() override { OnCoinsMoved(); }
    void OnCoinSetDataCurveChanged() override { OnCoinsMoved(); }
    void OnCoinSetDataLaneOffsetChanged() override { OnCoinsMoved(); }
    void OnCoinSetDataYOffsetChanged() override { OnCoinsMoved(); }
    void OnCoinSetDataZOffsetChanged() override { OnCoinsMoved(); }
    void OnCoinSetDataCoinNumOffsetChanged() override { OnCoinsMoved(); }

    void UpdateGUIWidgets() override;
    void DrawInspector() override;
    void DrawButtonWidgets();

    REGUIFloatWidget m_XOffsetArea{"X Offset"}, m_YOffsetArea{"Y Offset"}, m_ZOffsetArea{"Z Offset"};
    // The range reaches below zero, so an offset can be negative, unlike the coin bounds of an
    // arc, which start at 0.
    REGUIFloatWidget m_CoinNumOffset{"Coin Num Offset", {-RESettings::CoinCountLimit, RESettings::CoinCountLimit}};
};

/// A view of the coins along a jump.
class RECoinCurveInstance final : public RECoinGroupInstance<RECoinCurveData>, private RECoinCurveListener {
public:
    RECoinCurveInstance(REBaseInstance& parent, std::shared_ptr<RECoinCurveData> data);
    // Data belongs to a base class, so it is still alive when this body runs.
    ~RECoinCurveInstance() override { Data->SubscribedEditorCoinSets.Remove(this); }

    std::string GetHeirarchyName() const override { return NameWithPosition("Coin Curve"); }

private:
    // Does nothing while the view isn't in the scene; AddToScene then builds the coins from the
    // record.
    void RebuildPreviews() override { Refresh(); }
    void OnCoinSetDataPositionChanged() override { OnCoinsMoved(); }
    void OnJumpTypeChanged() override { OnCoinsMoved(); }
    void OnFromCenterChanged() override { OnCoinsMoved(); }

    void UpdateGUIWidgets() override;
    void DrawInspector() override;
    void DrawJumpType();
    void DrawButtonWidgets();

    REGUIFloatWidget m_CurrentSpeed{"Current Speed", {0, RESettings::CurveSpeedLimit}};
    // Float fields that hold counts: they are filled through a cast and read with OnDrawWhole.
    REGUIFloatWidget m_MinCoin{"Min Coins", {0, RESettings::CoinCountLimit}},
        m_MaxCoin{"Max Coins", {0, RESettings::CoinCountLimit}};
    EnumPopup<CoinJumpType> m_JumpTypeDropdown;
};

} // namespace tobbin
