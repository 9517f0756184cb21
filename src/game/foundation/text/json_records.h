#pragma once

#include "game/foundation/text/json.h"

#include <string>
#include <type_traits>
#include <vector>

// Whole records to and from JSON. A record names its fields once, for both ways:
//
//     static void VisitFields(auto& self, auto visit) {
//         visit("name", self.name);
//         visit("level", self.level);
//     }
//
// A field is a flag, a number, a text, another record, or a vector of any of them.
namespace tobbin {

template <class T>
concept JsonRecord = requires(T& record) {
    T::VisitFields(record, [](std::string_view, auto&) {});
};

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    if constexpr (JsonRecord<T>) {
        writer.BeginObject();
        T::VisitFields(value, [&](std::string_view name, const auto& field) { WriteJson(writer.Key(name), field); });
        writer.EndObject();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        writer.Value(value);
    } else {
        writer.BeginArray();
        for (const auto& element : value) WriteJson(writer, element);
        writer.EndArray();
    }
}

/// What the JSON lacks keeps its value. Throws JsonError where a record or a list is something else.
template <class T>
void ReadJson(const JsonNode& node, T& value) {
    if (!node) return;
    if constexpr (JsonRecord<T>) {
        if (!node.IsObject()) throw JsonError("The JSON is not an object");
        T::VisitFields(value, [&](std::string_view name, auto& field) { ReadJson(node[name], field); });
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.Text();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = node.AsBool(value);
    } else if constexpr (std::is_same_v<T, int>) {
        value = node.AsInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        value = node.AsFloat(value);
    } else {
        if (!node.IsArray()) throw JsonError("The JSON is not an array");
        value.clear();
        for (const JsonNode& element : node.Children()) ReadJson(element, value.emplace_back());
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.Text();
}

/// Throws JsonError.
template <class T>
T FromJsonNode(const JsonNode& node) {
    T value{};
    ReadJson(node, value);
    return value;
}

/// Lists, as the member "Items" of an object or, in a batch, as a bare array. Reading throws JsonError.
class JsonHelper {
public:
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return FromJsonNode<std::vector<T>>(JsonNode::Parse(json)["Items"]);
    }
    template <class T>
    static std::vector<T> FromJsonBatch(std::string_view json) {
        return FromJsonNode<std::vector<T>>(JsonNode::Parse(json));
    }
    template <class T>
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
        const std::string json = JsonWriter().BeginObject().Key("Items").Raw(ToJsonText(list)).EndObject().Text();
        return prettyPrint ? JsonNode::Parse(json).ToJson(true) : json;
    }
    template <class T>
    static std::string ToJsonBatch(const std::vector<T>& list) {
        return ToJsonText(list);
    }
};

namespace Brisvane {

class JsonHelper {
public:
    /// The list under "slots"; empty for a text that is not such a feed.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        try {
            return FromJsonNode<std::vector<T>>(JsonNode::Parse(json)["slots"]);
        } catch (const JsonError&) {
            return {};
        }
    }
};

} // namespace Brisvane
} // namespace tobbin
