#pragma once

#include "game/world/records/coin_records.h"
#include "game/world/records/re_obstacle_data.h"
#include "game/world/records/re_powerup_data.h"

namespace tobbin {

/// The editor's record of a tile. Adding or removing content tells the subscribers and marks the tile dirty.
class RETileData {
public:
    template <class Record>
    using List = std::vector<std::shared_ptr<Record>>;

    /// A clean record. Throws TrackFormatError when one of its obstacles or power-ups cannot be read.
    static std::shared_ptr<RETileData> CreateFromJSONNode(const JsonNode& node);

    /// Gives `dest` the type, camera effect and very content records of `source`.
    static void Copy(const RETileData& source, RETileData& dest);

    enCellType Type() const { return m_type; }
    void SetType(enCellType type);
    void SendTileTypeChanged() const;

    std::shared_ptr<RECoinData> CreateNewCoin() { return DuplicateCoin({}); }
    std::shared_ptr<RECoinSetData> CreateNewCoinSet() { return DuplicateCoinSet({}); }
    std::shared_ptr<RECoinCurveData> CreateNewCoinCurve() { return DuplicateCoinCurve({}); }
    std::shared_ptr<REObstacleData> CreateNewObstacle() { return DuplicateObstacle({}); }
    std::shared_ptr<REPowerupData> CreateNewPowerup() { return DuplicatePowerup({}); }

    std::shared_ptr<RECoinData> DuplicateCoin(const RECoinData& src);
    std::shared_ptr<RECoinSetData> DuplicateCoinSet(const RECoinSetData& src);
    std::shared_ptr<RECoinCurveData> DuplicateCoinCurve(const RECoinCurveData& src);
    std::shared_ptr<REObstacleData> DuplicateObstacle(const REObstacleData& src);
    std::shared_ptr<REPowerupData> DuplicatePowerup(const REPowerupData& src);

    void RemoveCoin(std::shared_ptr<RECoinData> coin);
    void RemoveCoinSet(std::shared_ptr<RECoinSetData> coin);
    void RemoveCoinCurve(std::shared_ptr<RECoinCurveData> coin);
    void RemoveObstacle(std::shared_ptr<REObstacleData> obs);
    void RemovePowerup(std::shared_ptr<REPowerupData> pow);

    std::string ConstructJSONString() const;

    std::string Name;
    std::string CameraEffect;
    bool IsDirty = true; ///< Changed since it was read or last uploaded.
    List<REPowerupData> Powerups;
    List<REObstacleData> Obstacles;
    List<RECoinData> CoinData;
    List<RECoinSetData> CoinSetData;
    List<RECoinCurveData> CoinCurveData;
    Subscribers<RETileListener> SubscribedTiles;

private:
    template <class Record>
    using Handler = void (RETileListener::*)(const std::shared_ptr<Record>&);

    template <class Record>
    std::shared_ptr<Record> Append(List<Record>& list, const Record& src, Handler<Record> created);
    template <class Record>
    void Remove(List<Record>& list, const std::shared_ptr<Record>& record, Handler<Record> removed);

    enCellType m_type = enCellType::StartTile;
};

} // namespace tobbin
