/*
 * Loads a tile with its power-ups, obstacles and coins from JSON, writes it back, and carries out
 * edits to its lists. The methods that add or remove a record go through Append and Remove, which
 * change the list first, then tell the subscribers, then set IsDirty. Records are held by shared
 * pointer, and that pointer is what identifies them to Remove. Single coins are kept apart in
 * memory, but writing turns each into a row.
 */
#include "game/world/records/re_tile_data.h"

#include "game/foundation/text/json.h"
#include "game/world/records/track_json.h"

namespace tobbin {
namespace {

template <class Record>
void ReadAll(const JsonNode& items, RETileData::List<Record>& list) {
    for (const JsonNode& item : items.Children()) list.push_back(std::make_shared<Record>(item));
}

template <class Record>
std::vector<std::string> WriteAll(const RETileData::List<Record>& list) {
    std::vector<std::string> items;
    for (const auto& record : list) items.push_back(record->ConstructJSONString());
    return items;
}

/// The file has no place for a single coin.
std::shared_ptr<RECoinSetData> AsRowOfOne(const RECoinData& coin) {
    auto row = std::make_shared<RECoinSetData>();
    // The last argument is what brings CoinNumberPerSpawn to 1 when the two are added: if that
    // were 5, it would be -4.
    row->Init(coin.Position(), false, 0, 0, 0, 1 - RECoinSettings::CoinNumberPerSpawn);
    return row;
}

} // namespace

std::shared_ptr<RETileData> RETileData::CreateFromJSONNode(const JsonNode& node) {
    auto tile = std::make_shared<RETileData>();
    tile->Name = node["Name"].Text();
    tile->m_type = ParseEnum<enCellType>(node["Type"].Text()).value_or(enCellType::StartTile);
    tile->CameraEffect = node["CameraEffect"].Text();
    ReadAll(node["Powerups"], tile->Powerups);
    ReadAll(node["Obstacles"], tile->Obstacles);
    ReadAll(node["CoinSetData"], tile->CoinSetData);
    ReadAll(node["CoinCurveData"], tile->CoinCurveData);
    // A new record starts out dirty, so one that has just been read must be cleared.
    tile->IsDirty = false;
    return tile;
}

std::string RETileData::ConstructJSONString() const {
    // This copies the pointers, not the rows, so converted coins can be appended without changing
    // the tile. Reading fills no CoinData, so a single coin does not come back as one.
    List<RECoinSetData> rows = CoinSetData;
    for (const auto& coin : CoinData) rows.push_back(AsRowOfOne(*coin));

    JSONObjectWriter object;
    object.Add("Name", Name).Add("Type", m_type);
    object.AddArray("Powerups", WriteAll(Powerups)).AddArray("Obstacles", WriteAll(Obstacles));
    AppendCoinRows(rows, object);
    return object.AddArray("CoinCurveData", WriteAll(CoinCurveData)).Add("CameraEffect", CameraEffect).Finish();
}

void RETileData::Copy(const RETileData& source, RETileData& dest) {
    // The setter is used so that the listeners of dest hear of a new type.
    dest.SetType(source.m_type);
    dest.CameraEffect = source.CameraEffect;
    // Only pointers are copied, so both tiles share the records afterwards. Editing a shared
    // power-up shows in both, while adding or removing one alters a single tile's list.
    dest.Powerups = source.Powerups;
    dest.Obstacles = source.Obstacles;
    dest.CoinData = source.CoinData;
    dest.CoinSetData = source.CoinSetData;
    dest.CoinCurveData = source.CoinCurveData;
}

void RETileData::SetType(enCellType type) {
    if (!Change(m_type, type)) return;
    SendTileTypeChanged();
    IsDirty = true;
}

void RETileData::SendTileTypeChanged() const {
    SubscribedTiles.Tell(&RETileListener::OnTileTypeChanged);
}

// Append and Remove are private templates called from this file alone, so their bodies can stay
// out of the header.
template <class Record>
std::shared_ptr<Record> RETileData::Append(List<Record>& list, const Record& src, Handler<Record> created) {
    // The local pointer is a copy, not a reference into the list, so it stays valid if a handler
    // makes the list grow.
    const auto record = list.emplace_back(std::make_shared<Record>(src));
    SubscribedTiles.Tell(created, record);
    IsDirty = true;
    return record;
}

template <class Record>
void RETileData::Remove(List<Record>& list, const std::shared_ptr<Record>& record, Handler<Record> removed) {
    // Pointers are compared, not contents, so another record with equal values stays. A record
    // that is not in the list brings no call.
    if (std::erase(list, record) > 0) SubscribedTiles.Tell(removed, record);
    IsDirty = true;
}

std::shared_ptr<RECoinData> RETileData::DuplicateCoin(const RECoinData& src) {
    return Append(CoinData, src, &RETileListener::OnCoinCreated);
}

// The pointer is taken by value, as in the other removers. A reference to an element of CoinData
// itself would be changed or destroyed by the erase before the listeners are told.
void RETileData::RemoveCoin(std::shared_ptr<RECoinData> coin) {
    Remove(CoinData, coin, &RETileListener::OnCoinRemoved);
}

std::shared_ptr<RECoinSetData> RETileData::DuplicateCoinSet(const RECoinSetData& src) {
    return Append(CoinSetData, src, &RETileListener::OnCoinSetCreated);
}

void RETileData::RemoveCoinSet(std::shared_ptr<RECoinSetData> coin) {
    Remove(CoinSetData, coin, &RETileListener::OnCoinSetRemoved);
}

std::shared_ptr<RECoinCurveData> RETileData::DuplicateCoinCurve(const RECoinCurveData& src) {
    return Append(CoinCurveData, src, &RETileListener::OnCoinCurveCreated);
}

void RETileData::RemoveCoinCurve(std::shared_ptr<RECoinCurveData> coin) {
    Remove(CoinCurveData, coin, &RETileListener::OnCoinCurveRemoved);
}

std::shared_ptr<REObstacleData> RETileData::DuplicateObstacle(const REObstacleData& src) {
    return Append(Obstacles, src, &RETileListener::OnObstacleCreated);
}

void RETileData::RemoveObstacle(std::shared_ptr<REObstacleData> obs) {
    Remove(Obstacles, obs, &RETileListener::OnObstacleRemoved);
}

std::shared_ptr<REPowerupData> RETileData::DuplicatePowerup(const REPowerupData& src) {
    return Append(Powerups, src, &RETileListener::OnPowerupCreated);
}

void RETileData::RemovePowerup(std::shared_ptr<REPowerupData> pow) {
    Remove(Powerups, pow, &RETileListener::OnPowerupRemoved);
}

} // namespace tobbin
