#pragma once

#include "game/foundation/text/json.h"
#include "game/world/records/track_json.h"

namespace tobbin {

/// Reads the keys of one object of a track file. A key that is absent or empty gives the fallback where there is one.
/// Without one, and for any text that does not parse, it throws a TrackFormatError that names the key.
class TrackFields {
public:
    explicit TrackFields(JsonNode node) : m_node(std::move(node)) {}

    std::string Text(std::string_view key) const { return m_node[key].Text(); }
    std::vector<JsonNode> Items(std::string_view key) const { return m_node[key].Children(); }

    float Number(std::string_view key, std::optional<float> fallback = {}) const;
    int Integer(std::string_view key, std::optional<int> fallback = {}) const;
    bool Flag(std::string_view key, std::optional<bool> fallback = {}) const;
    Vec3 Vector(std::string_view key, std::optional<Vec3> fallback = {}) const;
    std::vector<Vec3> Vectors(std::string_view key) const;

    template <class Enum>
    Enum Name(std::string_view key, std::optional<Enum> fallback = {}) const {
        return Read(key, fallback, ParseEnum<Enum>);
    }

    /// `parse` gives nothing for a text that it cannot read.
    template <class Value, class Parse>
    Value Read(std::string_view key, std::optional<Value> fallback, Parse parse) const {
        const std::string text = Text(key);
        const std::optional<Value> value = text.empty() ? fallback : parse(text);
        if (!value) Refuse(key, text);
        return *value;
    }

private:
    [[noreturn]] static void Refuse(std::string_view key, std::string_view text);

    JsonNode m_node;
};

} // namespace tobbin
