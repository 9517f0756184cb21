#pragma once

#include "engine/core/math.h"
#include "game/world/track_vocabulary.h"

#include <stdexcept>
#include <string>
#include <vector>

// The text forms of the tiles and segments files.
namespace tobbin {

class JsonNode;

/// A value of a track file that cannot be read.
struct TrackFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole of each file, from the texts of its objects.
std::string WriteTilesFile(const std::vector<std::string>& tiles);
std::string WriteSegmentsFile(const std::vector<std::string>& segments);

/// Writes one compact object, with its keys in the order they are given.
class JSONObjectWriter {
public:
    template <class Value>
    JSONObjectWriter& Add(std::string_view key, const Value& value);

    /// Each item is JSON already; empty ones are left out.
    JSONObjectWriter& AddArray(std::string_view key, const std::vector<std::string>& items);

    std::string Finish() const { return m_text + '}'; }

private:
    void BeginPair();

    std::string m_text = "{";
};

namespace REUtility::JSONParsing {

// Each appends "key":value, with no separator. Numbers are bare; everything else is in quotes.
void AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, Vec3 value, std::string& builder);

std::string Quote(std::string_view text);

/// At most seven significant digits.
std::string NumberText(float value);
std::string TwoDecimals(float value);

/// With its quotes.
std::string Vec3ToJSON(Vec3 vector);

/// From "x,y,z". Throws TrackFormatError.
Vec3 JSONToVec3(std::string_view text);

// Each gives nothing for a text that is not of its form. Numbers are finite, and flags are read in any case.
std::optional<bool> ParseFlag(std::string_view text);
std::optional<Vec3> ParseVector(std::string_view text);

// The default when the key is absent. A number that does not parse is 0, and a vector that does not throws.
bool SafeParse(const JsonNode& node, std::string_view key, bool fallback);
int SafeParse(const JsonNode& node, std::string_view key, int fallback);
float SafeParse(const JsonNode& node, std::string_view key, float fallback);
Vec3 SafeParse(const JsonNode& node, std::string_view key, Vec3 fallback);

} // namespace REUtility::JSONParsing

template <class Value>
JSONObjectWriter& JSONObjectWriter::Add(std::string_view key, const Value& value) {
    BeginPair();
    if constexpr (std::is_enum_v<Value>) {
        REUtility::JSONParsing::AppendKeyValueJSONPair(key, EnumName(value), m_text);
    } else {
        REUtility::JSONParsing::AppendKeyValueJSONPair(key, value, m_text);
    }
    return *this;
}

} // namespace tobbin
