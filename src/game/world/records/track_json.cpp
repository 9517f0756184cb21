/*
 * Builds the text of the tiles and segments files by appending to a string, and parses single
 * values back. JSONObjectWriter supplies braces, brackets and commas, while the
 * AppendKeyValueJSONPair overloads settle how each type of value is spelled. Array items arrive as
 * finished JSON, so a file is put together from the inside out. On the reading side, ParseFlag and
 * ParseVector answer bad text with nothing, and JSONToVec3 turns that into an exception.
 */
#include "game/world/records/track_json.h"

#include "game/foundation/text/json.h"
#include "game/foundation/text/text.h"

#include <fmt/core.h>

#include <utility>

namespace tobbin {
namespace {

/// The objects of a file each begin a line, so that changes to it can be reviewed.
std::vector<std::string> OnOwnLines(std::vector<std::string> objects) {
    for (std::string& object : objects) object.insert(0, 1, '\n');
    return objects;
}

void AppendPair(std::string_view key, std::string_view json, std::string& builder) {
    builder.append(JsonWriter::Quote(key)).append(":").append(json);
}

} // namespace

std::string WriteTilesFile(const std::vector<std::string>& tiles) {
    // Tiles A and B give {"Version":1,"Tiles":[ on the first line, then A, on the second and B]}
    // on the third.
    return JSONObjectWriter().Add("Version", 1).AddArray("Tiles", OnOwnLines(tiles)).Finish();
}

std::string WriteSegmentsFile(const std::vector<std::string>& segments) {
    JSONObjectWriter file;
    return file.Add("Version", 1).Add("Level", "default").AddArray("Segments", OnOwnLines(segments)).Finish();
}

JSONObjectWriter& JSONObjectWriter::AddArray(std::string_view key, const std::vector<std::string>& items) {
    BeginPair();
    AppendPair(key, "[", m_text);
    const char* separator = "";
    for (const std::string& item : items) {
        // The separator is empty until an item has been written, and a skipped item does not use
        // it up: a, an empty one and b give [a,b].
        if (!item.empty()) m_text.append(std::exchange(separator, ",")).append(item);
    }
    m_text += ']';
    return *this;
}

void JSONObjectWriter::BeginPair() {
    // A text of one character is just the opening brace, so the first pair gets no comma.
    if (m_text.size() > 1) m_text += ',';
}

namespace REUtility::JSONParsing {

void AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& builder) {
    AppendPair(key, Quote(value), builder);
}

// Without this overload a string literal would become a bool, since C++ prefers that built-in
// conversion to constructing a string_view, and "default" would be written as "True".
void AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& builder) {
    AppendPair(key, Quote(value), builder);
}

void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder) {
    AppendPair(key, NumberText(value), builder);
}

void AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder) {
    AppendPair(key, std::to_string(value), builder);
}

void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder) {
    AppendPair(key, Quote(value ? "True" : "False"), builder);
}

void AppendKeyValueJSONPair(std::string_view key, Vec3 value, std::string& builder) {
    // Vec3ToJSON brings its own quotes, so Quote must not be applied again.
    AppendPair(key, Vec3ToJSON(value), builder);
}

std::string Quote(std::string_view text) {
    return JsonWriter::Quote(text);
}

std::string NumberText(float value) {
    return FormatNumber(value);
}

std::string TwoDecimals(float value) {
    const std::string text = fmt::format("{:.2f}", value);
    // A small negative such as -0.004 rounds to "-0.00". Dropping the sign gives zero a single
    // spelling.
    return text == "-0.00" ? "0.00" : text;
}

std::string Vec3ToJSON(Vec3 vector) {
    return fmt::format(R"("{},{},{}")", TwoDecimals(vector.x), TwoDecimals(vector.y), TwoDecimals(vector.z));
}

Vec3 JSONToVec3(std::string_view text) {
    if (const std::optional<Vec3> vector = ParseVector(text)) return *vector;
    throw TrackFormatError(fmt::format(R"("{}" is not a vector)", text));
}

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = ToLower(text);
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<Vec3> ParseVector(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    // Parts after the third are ignored, so "1,2,3,4" gives (1, 2, 3).
    if (parts.size() < 3) return std::nullopt;
    const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
    // This tests for a part that did not parse, not for zero, so "0,0,0" is accepted.
    if (!x || !y || !z) return std::nullopt;
    return Vec3(*x, *y, *z);
}

bool SafeParse(const JsonNode& node, std::string_view key, bool fallback) {
    return node.Has(key) ? node[key].AsBool() : fallback;
}

int SafeParse(const JsonNode& node, std::string_view key, int fallback) {
    return node.Has(key) ? node[key].AsInt() : fallback;
}

float SafeParse(const JsonNode& node, std::string_view key, float fallback) {
    // Text that does not parse gives 0 whatever the fallback is, where TrackFields::Number would
    // throw.
    return node.Has(key) ? ParseFloat(node[key].Text()).value_or(0) : fallback;
}

Vec3 SafeParse(const JsonNode& node, std::string_view key, Vec3 fallback) {
    // A key that is present with an empty text does not get the fallback: it throws.
    return node.Has(key) ? JSONToVec3(node[key].Text()) : fallback;
}

} // namespace REUtility::JSONParsing
} // namespace tobbin
