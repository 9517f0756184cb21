#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace tobbin {

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A map by text whose `find` takes a string_view without making a string of it.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

} // namespace tobbin
