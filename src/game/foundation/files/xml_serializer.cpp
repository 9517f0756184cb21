/*
 * Converts between a JSON tree and an XML file. Write builds elements from the tree with Fill;
 * Read checks the root's name, then Transcribe replays the elements into a JsonWriter, whose text
 * is parsed into a tree again. The "list" attribute that Fill sets is what tells Transcribe an
 * array from an object.
 */
#include "game/foundation/files/xml_serializer.h"

#include "platform/files.h"

#include <pugixml.hpp>

#include <sstream>

namespace tobbin {
namespace {

// The root has depth 0, so an element at depth 100 is accepted and one at 101 throws, which bounds
// the recursion.
constexpr int MaxDepth = 100;

void Fill(pugi::xml_node element, const JsonNode& node) {
    if (node.IsObject()) {
        for (const std::string& key : node.Keys()) Fill(element.append_child(key.c_str()), node[key]);
    } else if (node.IsArray()) {
        // Marks even an empty array, which would otherwise have no children to show what it was.
        element.append_attribute("list") = true;
        for (const JsonNode& item : node.Children()) Fill(element.append_child("Item"), item);
    } else {
        element.text() = node.Text().c_str();
    }
}

/// Every plain value comes out as a string, which the JSON reader converts as each field needs.
void Transcribe(pugi::xml_node element, JsonWriter& json, int depth) {
    if (depth > MaxDepth) throw JsonError("The XML is nested too deeply");
    // This test must come first, since a list with items also starts with a child element and
    // would be taken for an object.
    if (element.attribute("list")) {
        json.BeginArray();
        for (const pugi::xml_node item : element.children()) Transcribe(item, json, depth + 1);
        json.EndArray();
    } else if (element.first_child().type() == pugi::node_element) {
        json.BeginObject();
        for (const pugi::xml_node field : element.children()) Transcribe(field, json.Key(field.name()), depth + 1);
        json.EndObject();
    } else {
        json.Value(element.text().get());
    }
}

} // namespace

bool XmlSerializer::Write(const std::string& rootName, const JsonNode& tree, const std::filesystem::path& path) {
    pugi::xml_document document;
    Fill(document.append_child(rootName.c_str()), tree);
    std::ostringstream text;
    document.save(text);
    return Files::Write(path, text.str());
}

JsonNode XmlSerializer::Read(const std::string& rootName, const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    pugi::xml_document document;
    // An empty node is the answer for an unreadable file, malformed XML or a different root;
    // Deserialize turns it into nullopt.
    if (!text || !document.load_buffer(text->data(), text->size())) return {};
    if (document.document_element().name() != rootName) return {};

    JsonWriter json;
    Transcribe(document.document_element(), json, 0);
    return JsonNode::Parse(json.Text());
}

} // namespace tobbin
