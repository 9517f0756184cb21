/*
 * Turns JSON text into a tree of values that can be read but not changed, and writes such trees or
 * single values back as JSON. Parse blanks stray commas, then lets nlohmann's event parser drive a
 * Builder, which fills the tree that the returned node owns. Nodes made from that node point into
 * the same tree and share its ownership. Scalars are stored as text and converted when asked for,
 * so a conversion that fails gives the caller's fallback. Writing goes through JsonWriter, whose
 * single comma flag is kept by Raw, Key, Open and Close.
 */
#include "game/foundation/text/json.h"

#include "game/foundation/text/text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tobbin {

struct JsonNode::Value {
    enum class Kind { Null, Bare, String, Array, Object };

    Kind kind = Kind::Null;
    std::string key;  ///< Its name, when it is a member of an object.
    std::string text; ///< A string's contents, or a bare number or flag as it is spelled.
    // Elements or members in the order they were written. Empty for the other kinds, so a scalar
    // has a Count of 0.
    std::vector<Value> children;

    class Builder;
    void WriteTo(JsonWriter& writer) const;
};

/// Grows the tree from the parser's events. Unlike the library's own tree, it keeps members in their order and numbers
/// in their spelling, and takes linear time whatever a server sends.
class JsonNode::Value::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(Value& root) : m_root(root) {}

    bool null() override { return Add(Kind::Null); }
    bool boolean(bool flag) override { return Add(Kind::Bare, flag ? "true" : "false"); }
    bool number_integer(std::int64_t number) override { return Add(Kind::Bare, std::to_string(number)); }
    bool number_unsigned(std::uint64_t number) override { return Add(Kind::Bare, std::to_string(number)); }
    // Keeps the source spelling, so 1.50 stays "1.50". An integer too large for 64 bits also
    // arrives here, and so keeps its digits.
    bool number_float(double, const std::string& spelling) override { return Add(Kind::Bare, spelling); }
    bool string(std::string& text) override { return Add(Kind::String, text); }
    bool binary(binary_t&) override { return Add(Kind::Null); }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        m_key = name;
        return true;
    }

    // Throws rather than returning false, so Parse need not look at the parser's result. The
    // position also fits the caller's text, since blanking commas does not change its length.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError("The JSON is malformed near character " + std::to_string(position));
    }

private:
    static constexpr std::size_t MaxDepth = 100;

    Value& Append(Kind kind) {
        // The first value becomes the root; later ones go into the innermost open container. The
        // pointers in m_open stay valid because only that container's children can grow, while the
        // vectors that hold it and its ancestors stand still until it closes.
        Value& value = m_open.empty() ? m_root : m_open.back()->children.emplace_back();
        value.kind = kind;
        // Taking the key empties it, so the elements of an array that is itself a member do not
        // inherit its name.
        value.key = std::exchange(m_key, {});
        return value;
    }

    bool Add(Kind kind, std::string text = {}) {
        Append(kind).text = std::move(text);
        return true;
    }

    bool Open(Kind kind) {
        // The root counts as one level: 100 nested containers pass and the 101st throws. This also
        // bounds the recursion of WriteTo.
        if (m_open.size() == MaxDepth) throw JsonError("The JSON is nested too deeply");
        m_open.push_back(&Append(kind));
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    Value& m_root;
    std::vector<Value*> m_open;
    std::string m_key;
};

// Recurses through the children in order, and leaves the commas to the writer. Members that share
// a name are all written.
void JsonNode::Value::WriteTo(JsonWriter& writer) const {
    switch (kind) {
    case Kind::Null: writer.Raw("null"); break;
    case Kind::Bare: writer.Raw(text); break;
    case Kind::String: writer.Value(text); break;
    case Kind::Array:
        writer.BeginArray();
        for (const Value& element : children) element.WriteTo(writer);
        writer.EndArray();
        break;
    case Kind::Object:
        writer.BeginObject();
        for (const Value& member : children) member.WriteTo(writer.Key(member.key));
        writer.EndObject();
        break;
    }
}

namespace {

/// Blanks out every comma that does not stand between two values.
std::string WithoutStrayCommas(std::string_view json) {
    std::string text(json);
    char* previous = nullptr; // The last character outside a string that was not a blank.
    const auto follows = [&](std::string_view any) {
        return previous && any.find(*previous) != std::string_view::npos;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Drops a comma after an opening bracket or another comma. With the next step, "[1,,2,]"
        // becomes "[1, 2 ]": the second comma goes when it is met, the last one when the bracket
        // shows that nothing follows it.
        if (c == ',' && follows(",[{")) text[i] = ' ';
        if ((c == ']' || c == '}') && follows(",")) *previous = ' ';
        // Tests the text as changed, not c, so that a comma just blanked is not remembered as the
        // previous character.
        if (text[i] > ' ') previous = &text[i];
        if (c != '"') continue;
        // Skips to the closing quote, so commas and brackets inside a string are left alone. An
        // escaped character is stepped over, or \" would end the string too early.
        for (++i; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] == '\\') ++i;
        }
    }
    return text;
}

} // namespace

JsonNode JsonNode::Parse(std::string_view text) {
    auto root = std::make_shared<Value>();
    Value::Builder builder(*root);
    nlohmann::json::sax_parse(WithoutStrayCommas(text), &builder);
    return JsonNode(std::move(root));
}

JsonNode JsonNode::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

bool JsonNode::Exists() const {
    return m_value && m_value->kind != Value::Kind::Null;
}

bool JsonNode::IsObject() const {
    return m_value && m_value->kind == Value::Kind::Object;
}

bool JsonNode::IsArray() const {
    return m_value && m_value->kind == Value::Kind::Array;
}

// Scans the members, so the cost grows with their number. A missing name gives an absent node,
// which lets lookups be chained without a test at each step.
JsonNode JsonNode::operator[](std::string_view key) const {
    if (!IsObject()) return {};

    // Of two members with one name, the later counts.
    for (int index = Count() - 1; index >= 0; --index) {
        if (m_value->children[index].key == key) return (*this)[index];
    }
    return {};
}

JsonNode JsonNode::operator[](int index) const {
    if (index < 0 || index >= Count()) return {};
    // This shared pointer refers to the child but counts as an owner of the whole tree, so the
    // child outlives the node it was taken from.
    return JsonNode(std::shared_ptr<const Value>(m_value, &m_value->children[index]));
}

int JsonNode::Count() const {
    return m_value ? static_cast<int>(m_value->children.size()) : 0;
}

std::vector<JsonNode> JsonNode::Children() const {
    std::vector<JsonNode> children;
    for (int index = 0; index < Count(); ++index) children.push_back((*this)[index]);
    return children;
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (const Value& member : m_value->children) keys.push_back(member.key);
    return keys;
}

std::string JsonNode::Text() const {
    return m_value ? m_value->text : std::string();
}

// Goes through double, so "2.9" gives 2 and "1e10" gives the largest int instead of the fallback.
// Every int fits a double exactly, so the fallback comes back unchanged.
int JsonNode::AsInt(int fallback) const {
    return SaturateToInt(AsDouble(fallback));
}

// Parsed directly as an integer, since a double is not exact beyond 2^53. Unlike AsInt, it gives
// the fallback for "2.5".
std::int64_t JsonNode::AsInt64(std::int64_t fallback) const {
    return ParseInt64(Text()).value_or(fallback);
}

float JsonNode::AsFloat(float fallback) const {
    return ParseFloat(Text()).value_or(fallback);
}

double JsonNode::AsDouble(double fallback) const {
    return ParseDouble(Text()).value_or(fallback);
}

// The fallback serves absent nodes, null, containers and blank strings. Any other text counts, so
// 0 reads as true.
bool JsonNode::AsBool(bool fallback) const {
    const std::string text = ToLower(Trim(Text()));
    return text.empty() ? fallback : text != "false";
}

std::string JsonNode::ToJson(bool indented) const {
    if (!m_value) return {};
    JsonWriter writer;
    m_value->WriteTo(writer);
    // The indented form is parsed again by the library, in its ordered variant so that members
    // keep their places. There numbers take the library's spelling, 1.50 becoming 1.5, and of
    // members with one name the last value remains.
    return indented ? nlohmann::ordered_json::parse(writer.Text()).dump(4) : writer.Text();
}

// Bytes that are not valid UTF-8 become the replacement character; the library's default would
// throw. Other non-ASCII text is kept unescaped.
std::string JsonWriter::Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonWriter& JsonWriter::BeginObject() {
    return Open('{');
}

JsonWriter& JsonWriter::EndObject() {
    return Close('}');
}

JsonWriter& JsonWriter::BeginArray() {
    return Open('[');
}

JsonWriter& JsonWriter::EndArray() {
    return Close(']');
}

// Raw puts the comma before the key. Clearing the flag then keeps one from landing between the
// colon and the value.
JsonWriter& JsonWriter::Key(std::string_view key) {
    Raw(Quote(key) + ':');
    m_needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text) {
    return Raw(Quote(text));
}

JsonWriter& JsonWriter::Value(bool flag) {
    return Raw(flag ? "true" : "false");
}

JsonWriter& JsonWriter::Value(int number) {
    return Raw(std::to_string(number));
}

JsonWriter& JsonWriter::Value(std::int64_t number) {
    return Raw(std::to_string(number));
}

// Formatted as a float, so 0.1f gives 0.1 and not the longer digits of its double. JSON has no
// infinity or NaN, so these become null.
JsonWriter& JsonWriter::Value(float number) {
    return Raw(std::isfinite(number) ? fmt::format("{}", number) : "null");
}

JsonWriter& JsonWriter::Value(double number) {
    return Raw(std::isfinite(number) ? fmt::format("{}", number) : "null");
}

// The flag tells whether a value has just ended at this level. The first value in a container
// finds it false and gets no comma; each one after it does.
JsonWriter& JsonWriter::Raw(std::string_view json) {
    if (std::exchange(m_needsComma, true)) m_text += ',';
    m_text += json;
    return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    m_needsComma = false;
    return *this;
}

// Bypasses Raw, which would put a comma before the bracket. The finished container is itself a
// value, so the next one needs a comma, even after an empty container.
JsonWriter& JsonWriter::Close(char bracket) {
    m_text += bracket;
    m_needsComma = true;
    return *this;
}

} // namespace tobbin
