#pragma once

#include "tools/playtest/script_line.h"

#include <nlohmann/json_fwd.hpp>

// The settings store as scripts name it. The kinds are int, float, text, protected and flag.
namespace tobbin::playtest {

nlohmann::ordered_json ReadValue(const std::string& kind, ScriptLine& line);
nlohmann::ordered_json GetStored(const std::string& kind, const std::string& key);
void SetStored(const std::string& kind, const std::string& key, const nlohmann::ordered_json& value);

} // namespace tobbin::playtest
