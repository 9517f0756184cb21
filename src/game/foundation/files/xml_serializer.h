#pragma once

#include "engine/core/guard.h"
#include "game/foundation/text/json_records.h"

#include <filesystem>
#include <optional>

namespace tobbin {

/// Saves one record as an XML file, under an element named for its type, and loads it back.
class XmlSerializer {
public:
    /// False when the file could not be written.
    template <JsonRecord T>
    static bool Serialize(const T& record, const std::filesystem::path& path) {
        return Write(TypeName(typeid(T)), JsonNode::Parse(ToJsonText(record)), path);
    }

    /// Nothing when the file is missing, is malformed or holds another type.
    template <JsonRecord T>
    static std::optional<T> Deserialize(const std::filesystem::path& path) {
        try {
            const JsonNode tree = Read(TypeName(typeid(T)), path);
            return tree ? std::optional(FromJsonNode<T>(tree)) : std::nullopt;
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

private:
    static bool Write(const std::string& rootName, const JsonNode& tree, const std::filesystem::path& path);
    static JsonNode Read(const std::string& rootName, const std::filesystem::path& path);
};

} // namespace tobbin
