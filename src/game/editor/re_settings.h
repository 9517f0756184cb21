#pragma once

#include "engine/core/math.h"
#include "game/world/records/coin_records.h"
#include "platform/input_event.h"

namespace tobbin {

/// How a label or a button's caption is written.
struct RETextStyle {
    Color color;
    bool isBold = false;
};

/// The editor's sizes, speeds and limits, with the coin settings that the records share.
struct RESettings : RECoinSettings {
    // In pixels.
    static constexpr float HierarchyWidth = 240;
    static constexpr float HeirarchyTabSize = 20;
    static constexpr float InspectorWidth = 270, InspectorHeight = 700;
    static constexpr float ToolboxWidth = 75;
    static constexpr float ExplorerWidth = 400, ExplorerHeight = 400;
    static constexpr float DialogWidth = 400, DialogHeight = 150;
    static constexpr float CoinDialogWidth = 200;

    static constexpr float CameraHeightDamping = 20, CameraDistanceDamping = 20, CameraRotationDamping = 20;
    static constexpr float CameraDefaultHeight = 30, CameraDefaultDistance = 30;
    static constexpr float CameraRotationSpeed = 140; ///< Degrees a second.
    static constexpr float CameraZoomSpeed = 1;

    // Units, or degrees, a second.
    static constexpr float ObjectMoveSpeedX = 4, ObjectMoveSpeedY = 2, ObjectMoveSpeedZ = 8;
    static constexpr float ObjectMoveSpeedRot = 50;

    static constexpr float LaneWidth = 1.5f;
    static constexpr float TileLength = 39.95f;

    // Triangles in so many tiles in a row.
    static constexpr int NumTilesToCheckForLimits = 3;
    static constexpr int PolyCountWarning = 25'000, PolyCountError = 30'000;

    static constexpr std::size_t MaxDebugLogs = 5000;
    static constexpr Key CreateAndSelectModifier = Key::LeftShift;

    static constexpr float GridStepDefault = 1.5f, MinGridStep = 0.1f;
    static inline float Gridstep = GridStepDefault;

    static constexpr Vec3 LineLift{0, 0.01f, 0}; ///< Keeps lines out of the ground.
    static constexpr Color GridColor{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr Color LineObstaclePositionColor{1, 1, 0.5f};
    static constexpr Color BoundsColor{0, 1, 0.5f};
    static constexpr Color ErrorColor{1, 0.35f, 0.3f}; ///< A red that can be read on the dark panels.

    static constexpr RETextStyle LabelSelectedStyle{.isBold = true};
    static constexpr RETextStyle ButtonRedStyle{.color = ErrorColor};

    /// The paths of the obstacles' models.
    struct ResourceData;
};

} // namespace tobbin
