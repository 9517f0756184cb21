/*
 * Reads, fetches and stores settings values by the name of their kind. Each kind is one row of a
 * table with three functions, and the public functions find the row and call one of them. Values
 * travel as JSON, so one signature serves them all.
 */
#include "tools/playtest/stored_values.h"

#include "game/foundation/profile/stored.h"
#include "platform/settings.h"

#include <nlohmann/json.hpp>

namespace tobbin::playtest {

namespace {

using Json = nlohmann::ordered_json;
using StoreKey = const std::string&;

struct Kind {
    std::string_view name;
    // Must yield the same JSON type as get, because script conditions compare the two for
    // equality.
    Json (*read)(ScriptLine&);
    Json (*get)(StoreKey);
    void (*set)(StoreKey, const Json&);
};

// The float row narrows what it reads: 0.1 as a double differs from 0.1f, and without the cast it
// would not equal the float that comes back from the settings.
constexpr Kind Kinds[] = {
    {"int", [](ScriptLine& line) { return Json(line.Integer()); },
     [](StoreKey key) { return Json(Settings::GetInt(key)); },
     [](StoreKey key, const Json& value) { Settings::SetInt(key, value); }},
    {"float", [](ScriptLine& line) { return Json(static_cast<float>(line.Number())); },
     [](StoreKey key) { return Json(Settings::GetFloat(key)); },
     [](StoreKey key, const Json& value) { Settings::SetFloat(key, value); }},
    {"text", [](ScriptLine& line) { return Json(line.Text()); },
     [](StoreKey key) { return Json(Settings::GetString(key)); },
     [](StoreKey key, const Json& value) { Settings::SetString(key, value.get<std::string>()); }},
    {"protected", [](ScriptLine& line) { return Json(line.Integer()); },
     [](StoreKey key) { return Json(Protected<int>(key).Get()); },
     [](StoreKey key, const Json& value) { Protected<int>(key).Set(value); }},
    {"flag", [](ScriptLine& line) { return Json(line.OnOrOff()); },
     [](StoreKey key) { return Json(Protected<bool>(key).Get()); },
     [](StoreKey key, const Json& value) { Protected<bool>(key).Set(value); }},
};

// The reference points into the static table, so it stays valid.
const Kind& KindCalled(const std::string& name) {
    const auto found = std::ranges::find(Kinds, name, &Kind::name);
    if (found == std::end(Kinds)) throw BadScript("there is no kind called " + name);
    return *found;
}

} // namespace

Json ReadValue(const std::string& kind, ScriptLine& line) {
    return KindCalled(kind).read(line);
}

Json GetStored(const std::string& kind, const std::string& key) {
    return KindCalled(kind).get(key);
}

void SetStored(const std::string& kind, const std::string& key, const Json& value) {
    KindCalled(kind).set(key, value);
    // Saved at once, so the value does not depend on a later save that a killed run might not
    // reach.
    Settings::Save();
}

} // namespace tobbin::playtest
