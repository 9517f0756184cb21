/*
 * Turns the text of the configuration file into a Configuration and holds the one in force. Parse
 * checks that the text is a JSON object, looks each member up in a table of names and assigns its
 * value to the matching field. Settings that are absent keep their defaults, unknown ones are
 * logged and skipped, and a value of the wrong type ends the parse with a StartupError.
 */
#include "platform/configuration.h"

#include "platform/log.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace tobbin {

namespace {

// Pairs a JSON name with a pointer to the field it fills. The pointer's type also decides which
// kind of value is accepted.
struct Member {
    std::string_view name;
    std::variant<bool Configuration::*, std::string Configuration::*> field;
};

// A new field can be set from the file only once it has a row here.
constexpr Member Members[] = {
    {"offline", &Configuration::offline},
    {"adverts", &Configuration::adverts},
    {"remoteConfig", &Configuration::remoteConfig},
    {"packageId", &Configuration::packageId},
    {"storeUrl", &Configuration::storeUrl},
    {"privacyUrl", &Configuration::privacyUrl},
    {"termsUrl", &Configuration::termsUrl},
    {"supportEmail", &Configuration::supportEmail},
    {"shareUrl", &Configuration::shareUrl},
    {"advertAppId", &Configuration::advertAppId},
    {"bannerUnitId", &Configuration::bannerUnitId},
    {"interstitialUnitId", &Configuration::interstitialUnitId},
    {"rewardedUnitId", &Configuration::rewardedUnitId},
    {"consentHost", &Configuration::consentHost},
    {"leaderboardHost", &Configuration::leaderboardHost},
    {"scoreLeaderboardId", &Configuration::scoreLeaderboardId},
    {"distanceLeaderboardId", &Configuration::distanceLeaderboardId},
    {"feedHost", &Configuration::feedHost},
    {"scriptBackendUrl", &Configuration::scriptBackendUrl},
    {"trackBackendHost", &Configuration::trackBackendHost},
    {"trackBackendToken", &Configuration::trackBackendToken},
    {"geolocationUrl", &Configuration::geolocationUrl},
    {"geolocationKey", &Configuration::geolocationKey},
    {"nativePackage", &Configuration::nativePackage},
    {"nativeActivity", &Configuration::nativeActivity},
};

// No message repeats a value, which may be a secret.
void Assign(bool& field, const std::string& name, const nlohmann::json& value) {
    // The check is strict: neither 1 nor the text "true" passes for a boolean.
    if (!value.is_boolean()) throw StartupError(fmt::format("\"{}\" must be true or false", name));
    field = value.get<bool>();
}

void Assign(std::string& field, const std::string& name, const nlohmann::json& value) {
    if (!value.is_string()) throw StartupError(fmt::format("\"{}\" must be a text in quotes", name));
    field = value.get<std::string>();
}

// Turns the library's exceptions into StartupErrors that name a line or a cause without quoting
// the text. A valid document that is not an object, such as a list, falls through to the last
// throw.
nlohmann::json ParseObject(std::string_view json) {
    try {
        nlohmann::json document = nlohmann::json::parse(json);
        if (document.is_object()) return document;
    } catch (const nlohmann::json::parse_error& error) {
        const auto line = std::ranges::count(json.substr(0, error.byte - 1), '\n') + 1;
        throw StartupError(fmt::format("line {} is not valid JSON", line));
    } catch (const nlohmann::json::out_of_range&) {
        throw StartupError("a number is out of range");
    }
    throw StartupError("it must be one JSON object");
}

} // namespace

Configuration Configuration::Parse(std::string_view json) {
    Configuration configuration;
    // Kept in a variable because items() only refers to the document it walks.
    const nlohmann::json document = ParseObject(json);
    for (const auto& item : document.items()) {
        const Member* member = std::ranges::find(Members, item.key(), &Member::name);
        if (member == std::end(Members)) {
            Log::Warning("The configuration has no setting called \"{}\"", item.key());
            continue;
        }
        // The lambda is compiled for both pointer types, and the type of the field it reaches
        // selects the matching Assign.
        std::visit([&](auto field) { Assign(configuration.*field, item.key(), item.value()); }, member->field);
    }
    return configuration;
}

// Every caller gets the same object, which holds the defaults until something is assigned to it.
Configuration& Config() {
    static Configuration configuration;
    return configuration;
}

} // namespace tobbin
