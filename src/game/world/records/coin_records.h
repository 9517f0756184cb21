#pragma once

#include "engine/core/event.h"
#include "game/world/records/record_listeners.h"

#include <string>

// The three ways the editor places coins. Positions are from the tile, or from the obstacle that carries the row.
namespace tobbin {

class JsonNode;
class JSONObjectWriter;

/// What every coin row is measured from.
struct RECoinSettings {
    static inline int CoinNumberPerSpawn = 4;
    static inline float CoinLength = 8;
    static inline float CoinHeightCurve = 0.8f;

    // What a row or an arc may ask for, wherever it comes from: each coin is built, with its preview.
    static constexpr int CoinCountLimit = 100;  ///< "Coins Per Set", "Coin Num Offset" either way, an arc's two counts.
    static constexpr float CurveSpeedLimit = 1; ///< The speed of an arc's preview; a run goes up to 0.6.

    /// To be raised after changing any of them.
    static inline Event<> OnCoinSettingsChanged;
};

inline constexpr Vec3 NewCoinPosition{0, 0.6f, 0};

/// A single coin. It is saved as a row of one.
class RECoinData {
public:
    Vec3 Position() const { return m_position; }
    void SetPosition(Vec3 position);
    std::string ConstructJSONString() const;

    Subscribers<RECoinListener> SubscribedEditorCoins;

private:
    Vec3 m_position = NewCoinPosition;
};

/// A straight or arched row of coins.
class RECoinSetData : public Tracked {
public:
    RECoinSetData();
    RECoinSetData(const RECoinSetData& toCopy);
    /// Throws TrackFormatError when its count is beyond the limits.
    explicit RECoinSetData(const JsonNode& node);

    /// Sets everything at once, telling nobody.
    void Init(Vec3 pos, bool isCurved, float laneOffset, float yOffset, float zOffset, int coinNumOffset);

    Vec3 Position() const { return m_position; } ///< Of the first coin.
    bool Curved() const { return m_curved; }
    float XOffset() const { return m_endOffset.x; }
    float YOffset() const { return m_endOffset.y; }
    float ZOffset() const { return m_endOffset.z; } ///< Added to the settings' length.
    int CoinNumOffset() const { return m_coinNumOffset; }
    void SetPosition(Vec3 position);
    void SetCurved(bool curved);
    void SetXOffset(float offset);
    void SetYOffset(float offset);
    void SetZOffset(float offset);

    /// An offset that would leave no coins is taken as 0.
    void SetCoinNumOffset(int offset);

    const std::vector<Vec3>& CoinPositions() const { return m_coinPositions; }
    void OnGlobalCoinSettingsChanged();
    void OnCoinNumOffsetChanged();

    /// Its coins' positions between commas, for the run.
    std::string ConstructJSONString() const;

    /// Its settings, for the editor.
    std::string ConstructEditorJSONString() const;

    Subscribers<RECoinSetListener> SubscribedEditorCoinSets;

private:
    void UpdateCoinPositions();
    void Reshaped(void (RECoinSetListener::*handler)());

    Vec3 m_position = NewCoinPosition;
    bool m_curved = false;
    Vec3 m_endOffset;
    int m_coinNumOffset = 0;
    std::vector<Vec3> m_coinPositions;
};

/// Coins along a jump. A run lays them out for its own speed; the positions here are the editor's preview.
class RECoinCurveData : public Tracked {
public:
    RECoinCurveData();
    RECoinCurveData(const RECoinCurveData& toCopy);
    /// Throws TrackFormatError when its counts or its speed are beyond the limits.
    explicit RECoinCurveData(const JsonNode& node);

    /// STANDARD unless the node names another.
    static CoinJumpType ParseJumpType(const JsonNode& node);

    /// Sets everything at once, telling nobody.
    void Init(Vec3 pos, float currentSpeed, int minCoins, int maxCoins, CoinJumpType jumpType, bool fromCenter);

    Vec3 Position() const { return m_position; } ///< Of its start, or of its centre.
    float CurrentSpeed() const { return m_currentSpeed; }
    int MinCoins() const { return m_minCoins; }
    int MaxCoins() const { return m_maxCoins; }
    CoinJumpType JumpType() const { return m_jumpType; }
    bool FromCenter() const { return m_fromCenter; }
    void SetPosition(Vec3 position);
    void SetCurrentSpeed(float speed);
    void SetMinCoins(int coins);
    void SetMaxCoins(int coins);
    void SetJumpType(CoinJumpType type);
    void SetFromCenter(bool fromCenter);

    const std::vector<Vec3>& CoinPositions() const { return m_coinPositions; }
    void OnGlobalCoinSettingsChanged();
    std::string ConstructJSONString() const;

    Subscribers<RECoinCurveListener> SubscribedEditorCoinSets;

private:
    void UpdateCoinPositions();
    void Reshaped(void (RECoinCurveListener::*handler)() = &RECoinCurveListener::OnCoinSetDataPositionChanged);

    Vec3 m_position = NewCoinPosition;
    float m_currentSpeed = 0.375f;
    int m_minCoins = 6;
    int m_maxCoins = 12;
    CoinJumpType m_jumpType = CoinJumpType::STANDARD;
    bool m_fromCenter = false;
    std::vector<Vec3> m_coinPositions;
};

/// Adds the "CoinLocations" and "CoinSetData" of a tile or an obstacle.
void AppendCoinRows(const std::vector<std::shared_ptr<RECoinSetData>>& rows, JSONObjectWriter& object);

} // namespace tobbin
