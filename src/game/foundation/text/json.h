#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A forgiving view of a place in a JSON document, cheap to copy. Asking for what is not there gives an absent node,
/// which has no children, an empty text and a value of 0. Values convert through their text, so "12" reads as 12.
class JsonNode {
public:
    JsonNode() = default;

    /// Commas with nothing between or after them are skipped. Throws JsonError for anything else that is not JSON.
    static JsonNode Parse(std::string_view text);

    /// Absent where Parse would throw.
    static JsonNode TryParse(std::string_view text);

    /// False for an absent node and for null.
    bool Exists() const;
    explicit operator bool() const { return Exists(); }
    bool IsObject() const;
    bool IsArray() const;

    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }

    // An array's elements, or an object's values in the order they were written.
    JsonNode operator[](int index) const;
    int Count() const;
    std::vector<JsonNode> Children() const;
    std::vector<std::string> Keys() const;

    /// A string's contents, or a number or flag as it is spelled; empty for anything else.
    std::string Text() const;

    // The fallback is for a node that is absent or does not hold such a value.
    int AsInt(int fallback = 0) const; ///< A fraction is dropped.
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    bool AsBool(bool fallback = false) const; ///< Any text but "false", in any case, is true.

    /// This node written as JSON again; empty when it is absent.
    std::string ToJson(bool indented = false) const;

private:
    struct Value;

    explicit JsonNode(std::shared_ptr<const Value> value) : m_value(std::move(value)) {}

    std::shared_ptr<const Value> m_value; ///< Keeps the whole document alive.
};

/// Writes compact JSON from left to right, and supplies the commas:
/// `JsonWriter().BeginObject().Pair("id", 3).Key("tags").BeginArray().Value("a").EndArray().EndObject().Text()`.
class JsonWriter {
public:
    /// A text as a JSON string, quotes included.
    static std::string Quote(std::string_view text);

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);

    JsonWriter& Value(std::string_view text);
    JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
    JsonWriter& Value(bool flag);
    JsonWriter& Value(int number);
    JsonWriter& Value(std::int64_t number);
    JsonWriter& Value(float number);
    JsonWriter& Value(double number);

    /// A value that is JSON already.
    JsonWriter& Raw(std::string_view json);

    template <class T>
    JsonWriter& Pair(std::string_view key, const T& value) {
        return Key(key).Value(value);
    }

    const std::string& Text() const { return m_text; }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);

    std::string m_text;
    bool m_needsComma = false;
};

} // namespace tobbin
