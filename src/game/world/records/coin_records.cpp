/*
 * Turns the settings of coin rows and jump arcs into lists of coin positions, and writes the
 * records as JSON. In rows and arcs the positions are derived data: a setter that changes a value
 * goes through Reshaped, which lays the coins out again before it tells any listener, while Init
 * lays them out silently. Each row and arc also registers for OnCoinSettingsChanged when it is
 * built, so raising that event after a change to the shared settings brings them all up to date.
 */
#include "game/world/records/coin_records.h"

#include "game/foundation/qv_utility.h"
#include "game/foundation/text/json.h"
#include "game/world/coins/coin_curve_generator.h"
#include "game/world/records/track_json.h"

namespace tobbin {

using namespace REUtility::JSONParsing;

namespace {

/// The key's value, read as `SafeParse` reads it. Throws TrackFormatError when it lies outside `min` to `max`.
template <class Number>
Number WithinLimits(const JsonNode& node, std::string_view key, Number fallback, Number min, Number max) {
    const Number value = SafeParse(node, key, fallback);
    // Both ends are allowed: with a maximum of 100, a count of 100 passes and 101 throws.
    if (value < min || value > max) {
        throw TrackFormatError(fmt::format(R"("{}" cannot be "{}": it goes from {} to {})", key, node[key].Text(),
                                           NumberText(static_cast<float>(min)), NumberText(static_cast<float>(max))));
    }
    return value;
}

} // namespace

void RECoinData::SetPosition(Vec3 position) {
    if (Change(m_position, position)) SubscribedEditorCoins.Tell(&RECoinListener::OnCoinDataPositionChanged, position);
}

std::string RECoinData::ConstructJSONString() const {
    return Vec3ToJSON(m_position);
}

RECoinSetData::RECoinSetData() {
    RECoinSettings::OnCoinSettingsChanged.Add(this, &RECoinSetData::OnGlobalCoinSettingsChanged);
    UpdateCoinPositions();
}

// Delegating to the default constructor makes the copy register its own settings handler. The
// listeners of the source are not carried over.
RECoinSetData::RECoinSetData(const RECoinSetData& toCopy) : RECoinSetData() {
    Init(toCopy.m_position, toCopy.m_curved, toCopy.XOffset(), toCopy.YOffset(), toCopy.ZOffset(),
         toCopy.m_coinNumOffset);
}

RECoinSetData::RECoinSetData(const JsonNode& node) : RECoinSetData() {
    // Init stores the offset as it was read, without the fallback to 0 that SetCoinNumOffset
    // applies, so a saved row may end up with no coins.
    Init(SafeParse(node, "Position", Vec3(0)), SafeParse(node, "Curved", false), SafeParse(node, "XOffset", 0.0f),
         SafeParse(node, "YOffset", 0.0f), SafeParse(node, "ZOffset", 0.0f),
         WithinLimits(node, "CoinNumOffset", 0, -RECoinSettings::CoinCountLimit, RECoinSettings::CoinCountLimit));
}

void RECoinSetData::Init(Vec3 pos, bool isCurved, float laneOffset, float yOffset, float zOffset, int coinNumOffset) {
    m_position = pos;
    m_curved = isCurved;
    m_endOffset = {laneOffset, yOffset, zOffset};
    m_coinNumOffset = coinNumOffset;
    UpdateCoinPositions();
}

void RECoinSetData::SetPosition(Vec3 position) {
    if (Change(m_position, position)) Reshaped(&RECoinSetListener::OnCoinSetDataPositionChanged);
}

void RECoinSetData::SetCurved(bool curved) {
    if (Change(m_curved, curved)) Reshaped(&RECoinSetListener::OnCoinSetDataCurveChanged);
}

void RECoinSetData::SetXOffset(float offset) {
    if (Change(m_endOffset.x, offset)) Reshaped(&RECoinSetListener::OnCoinSetDataLaneOffsetChanged);
}

void RECoinSetData::SetYOffset(float offset) {
    if (Change(m_endOffset.y, offset)) Reshaped(&RECoinSetListener::OnCoinSetDataYOffsetChanged);
}

void RECoinSetData::SetZOffset(float offset) {
    if (Change(m_endOffset.z, offset)) Reshaped(&RECoinSetListener::OnCoinSetDataZOffsetChanged);
}

void RECoinSetData::SetCoinNumOffset(int offset) {
    // The sum is taken in 64 bits so that an extreme offset cannot overflow. With 4 coins per
    // spawn, an offset of -3 leaves one coin and is kept, while -4 would leave none and becomes 0,
    // giving 4 coins.
    if (std::int64_t{offset} + RECoinSettings::CoinNumberPerSpawn <= 0) offset = 0;
    // A new count takes the same path as a change of the shared settings, because the previews
    // have to be rebuilt and not just moved.
    if (Change(m_coinNumOffset, offset)) OnGlobalCoinSettingsChanged();
}

void RECoinSetData::OnGlobalCoinSettingsChanged() {
    // The previews are rebuilt first, so the position handlers that follow act on the new set of
    // coins.
    Reshaped(&RECoinSetListener::RebuildPreviews);
    SubscribedEditorCoinSets.Tell(&RECoinSetListener::OnCoinSetDataPositionChanged);
}

void RECoinSetData::OnCoinNumOffsetChanged() {
    // This only tells the listeners; the positions are not laid out again here.
    SubscribedEditorCoinSets.Tell(&RECoinSetListener::OnCoinSetDataCoinNumOffsetChanged);
}

void RECoinSetData::Reshaped(void (RECoinSetListener::*handler)()) {
    // The layout comes first, so a handler that reads CoinPositions() sees the new shape.
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Tell(handler);
}

void RECoinSetData::UpdateCoinPositions() {
    const Vec3 start = m_position;
    // The end offset is added to the standard length: with a CoinLength of 8 and a ZOffset of 2,
    // the row ends 10 units ahead of its start.
    const Vec3 end = start + m_endOffset + Axis::Forward * RECoinSettings::CoinLength;
    const float height = RECoinSettings::CoinHeightCurve;
    // The two inner points lift the curve. They take their share of the slope from the Lerp, and
    // the second one also gets the whole YOffset on top. With a height of 0.8 and a YOffset of 1,
    // they lie 0.33 + 0.8 = 1.13 and 0.66 + 1.8 = 2.46 above the start, and the end lies 1 above
    // it.
    const std::array arch{start, Lerp(start, end, 0.33f) + Axis::Up * height,
                          Lerp(start, end, 0.66f) + Axis::Up * (height + YOffset()), end};

    // The offset can outweigh the shared count, for instance after CoinNumberPerSpawn is lowered.
    // An offset of -3 with 2 per spawn gives -1, which is clamped to an empty row.
    const auto count = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{m_coinNumOffset} + RECoinSettings::CoinNumberPerSpawn, 0, std::numeric_limits<int>::max()));
    m_coinPositions.clear();
    for (int i = 0; i < count; ++i) {
        const float t = SpreadEvenly(i, count);
        m_coinPositions.push_back(m_curved ? QVUtility::Bezier(arch, t) : Lerp(start, end, t));
    }
}

std::string RECoinSetData::ConstructJSONString() const {
    std::string text;
    // The separator goes before every position but the first. There are no enclosing brackets, and
    // a row without coins gives an empty string.
    for (const Vec3& position : m_coinPositions) text.append(text.empty() ? "" : ",").append(Vec3ToJSON(position));
    return text;
}

std::string RECoinSetData::ConstructEditorJSONString() const {
    // These keys are the ones the JsonNode constructor reads, so a renamed key must change in both
    // places.
    return JSONObjectWriter()
        .Add("Position", m_position)
        .Add("Curved", m_curved)
        .Add("XOffset", TwoDecimals(XOffset()))
        .Add("YOffset", TwoDecimals(YOffset()))
        .Add("ZOffset", TwoDecimals(ZOffset()))
        .Add("CoinNumOffset", std::to_string(m_coinNumOffset))
        .Finish();
}

void AppendCoinRows(const std::vector<std::shared_ptr<RECoinSetData>>& rows, JSONObjectWriter& object) {
    std::vector<std::string> positions, settings;
    // Both arrays are filled in the same order, so entry i of each describes the same row.
    for (const auto& row : rows) {
        positions.push_back(row->ConstructJSONString());
        settings.push_back(row->ConstructEditorJSONString());
    }
    object.AddArray("CoinLocations", positions).AddArray("CoinSetData", settings);
}

RECoinCurveData::RECoinCurveData() {
    RECoinSettings::OnCoinSettingsChanged.Add(this, &RECoinCurveData::OnGlobalCoinSettingsChanged);
    UpdateCoinPositions();
}

RECoinCurveData::RECoinCurveData(const RECoinCurveData& toCopy) : RECoinCurveData() {
    Init(toCopy.m_position, toCopy.m_currentSpeed, toCopy.m_minCoins, toCopy.m_maxCoins, toCopy.m_jumpType,
         toCopy.m_fromCenter);
}

RECoinCurveData::RECoinCurveData(const JsonNode& node) : RECoinCurveData() {
    using Limits = RECoinSettings;
    // The fallbacks are 0, not the member defaults of 0.375, 6 and 12 that a newly made arc has.
    Init(SafeParse(node, "Position", Vec3(0)), WithinLimits(node, "CurrentSpeed", 0.0f, 0.0f, Limits::CurveSpeedLimit),
         WithinLimits(node, "MinCoins", 0, 0, Limits::CoinCountLimit),
         WithinLimits(node, "MaxCoins", 0, 0, Limits::CoinCountLimit), ParseJumpType(node),
         SafeParse(node, "FromCenter", false));
}

CoinJumpType RECoinCurveData::ParseJumpType(const JsonNode& node) {
    // A name that does not parse falls back quietly, whereas a number beyond its limits throws.
    return ParseEnum<CoinJumpType>(node["JumpType"].Text()).value_or(CoinJumpType::STANDARD);
}

void RECoinCurveData::Init(Vec3 pos, float currentSpeed, int minCoins, int maxCoins, CoinJumpType jumpType,
                           bool fromCenter) {
    m_position = pos;
    m_currentSpeed = currentSpeed;
    m_minCoins = minCoins;
    m_maxCoins = maxCoins;
    m_jumpType = jumpType;
    m_fromCenter = fromCenter;
    UpdateCoinPositions();
}

void RECoinCurveData::SetPosition(Vec3 position) {
    if (Change(m_position, position)) Reshaped();
}

void RECoinCurveData::SetCurrentSpeed(float speed) {
    if (Change(m_currentSpeed, speed)) Reshaped();
}

void RECoinCurveData::SetMinCoins(int coins) {
    if (Change(m_minCoins, coins)) Reshaped();
}

void RECoinCurveData::SetMaxCoins(int coins) {
    if (Change(m_maxCoins, coins)) Reshaped();
}

void RECoinCurveData::SetJumpType(CoinJumpType type) {
    if (Change(m_jumpType, type)) Reshaped(&RECoinCurveListener::OnJumpTypeChanged);
}

void RECoinCurveData::SetFromCenter(bool fromCenter) {
    if (Change(m_fromCenter, fromCenter)) Reshaped(&RECoinCurveListener::OnFromCenterChanged);
}

void RECoinCurveData::OnGlobalCoinSettingsChanged() {
    Reshaped();
}

void RECoinCurveData::Reshaped(void (RECoinCurveListener::*handler)()) {
    UpdateCoinPositions();
    // Previews are rebuilt on every change, since the speed and the two counts all feed into the
    // number of coins. The specific handler runs afterwards.
    SubscribedEditorCoinSets.Tell(&RECoinCurveListener::RebuildPreviews);
    SubscribedEditorCoinSets.Tell(handler);
}

void RECoinCurveData::UpdateCoinPositions() {
    // The speed sets the length of the arc as well as entering into the coin count, so a faster
    // arc is longer.
    const CoinArc arc(m_position, m_currentSpeed * CoinArc::LengthPerSpeed, m_jumpType, m_fromCenter);
    const int count = CoinArc::CoinCount(m_currentSpeed, m_minCoins, m_maxCoins);
    m_coinPositions.clear();
    for (int i = 0; i < count; ++i) m_coinPositions.push_back(arc.PointAt(SpreadEvenly(i, count)));
}

std::string RECoinCurveData::ConstructJSONString() const {
    // Only the settings are written. The positions depend on the speed of the run, which lays out
    // its own.
    return JSONObjectWriter()
        .Add("Position", m_position)
        .Add("CurrentSpeed", NumberText(m_currentSpeed))
        .Add("MinCoins", std::to_string(m_minCoins))
        .Add("MaxCoins", std::to_string(m_maxCoins))
        .Add("JumpType", m_jumpType)
        .Add("FromCenter", m_fromCenter)
        .Finish();
}

} // namespace tobbin
