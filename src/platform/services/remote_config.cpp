/*
 * Fetches a flat JSON object of tuning values from the web or a file and answers typed lookups
 * from it. Fetch marks the work as pending and starts a download if the source is on the web; a
 * later Poll parses the result and calls the waiting handlers. The new values stay apart in
 * `fetched` until Activate puts them in force, so a finished download alone changes no lookup.
 * Lookups try the active table first and then the defaults.
 */
#include "platform/services/remote_config.h"

#include "platform/clock.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/text_map.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace tobbin {

namespace {

using FetchStatus = RemoteConfig::FetchStatus;

struct Value {
    std::string text;
    std::optional<double> number;
};
using Table = TextMap<Value>;

struct Service {
    Table defaults;
    Table active;
    Table overrides;
    std::optional<Table> fetched;
    FetchStatus status = FetchStatus::None;
    DateTime fetchTime;
    HttpCall download;
    std::vector<std::function<void(FetchStatus)>> waiting;
};

Service& State() {
    static Service service;
    return service;
}

// A number must fill the whole text: "40" gives 40, while "40 " and "40px" are held as text only.
// The finite check turns away "inf" and "nan", which from_chars accepts, so GetLong has no NaN to
// convert.
Value ToValue(const std::string& text) {
    if (text == "true" || text == "false") return {text, text == "true" ? 1 : 0};
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    const bool isNumber = error == std::errc() && stop == end && std::isfinite(number);
    return {text, isNumber ? std::optional(number) : std::nullopt};
}

std::optional<Table> ParseTable(const std::string& json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Table table;
    for (const auto& [key, value] : document.items()) {
        // Nulls, arrays and nested objects are left out, so lookups of those keys fall to the
        // defaults.
        if (value.is_string()) table[key] = ToValue(value.get<std::string>());
        if (value.is_number() || value.is_boolean()) table[key] = ToValue(value.dump());
    }
    return table;
}

std::optional<Table> ReadSource(const HttpCall& download) {
    if (download) return download->Succeeded() ? ParseTable(download->body) : std::nullopt;
    if (Config().remoteConfig.empty()) return Table();
    return ParseTable(Files::Read(Config().remoteConfig).value_or(""));
}

// A failure leaves `fetched` and `fetchTime` from an earlier success as they were. Overrides go in
// after the source's values and so win over them, but they too wait for Activate.
void FinishFetch(Service& service) {
    std::optional<Table> table = ReadSource(std::exchange(service.download, nullptr));
    service.status = table ? FetchStatus::Success : FetchStatus::Failure;
    if (!table) return Log::Warning("No remote configuration came from {}", Http::Redact(Config().remoteConfig));

    for (const auto& [key, value] : service.overrides) (*table)[key] = value;
    service.fetched = std::move(table);
    service.fetchTime = Clock::Now();
}

} // namespace

void RemoteConfig::SetDefaults(const Values& defaults) {
    for (const auto& [key, text] : defaults) State().defaults[key] = ToValue(text);
}

void RemoteConfig::Fetch(std::function<void(FetchStatus)> onDone) {
    Service& service = State();
    if (onDone) service.waiting.push_back(std::move(onDone));
    // A fetch already under way serves this caller too: the handler is queued by now, and no
    // second download starts.
    if (std::exchange(service.status, FetchStatus::Pending) == FetchStatus::Pending) return;
    if (Http::IsWebAddress(Config().remoteConfig)) service.download = Http::Get(Config().remoteConfig);
}

FetchStatus RemoteConfig::LastFetchStatus() {
    return State().status;
}

DateTime RemoteConfig::LastFetchTime() {
    return State().fetchTime;
}

bool RemoteConfig::Activate() {
    std::optional<Table> fetched = std::exchange(State().fetched, std::nullopt);
    // The whole table is replaced, so a key missing from the new values goes back to its default.
    // Moving the contents out leaves the optional engaged, so the result below is still right.
    if (fetched) State().active = std::move(*fetched);
    return fetched.has_value();
}

std::int64_t RemoteConfig::GetLong(std::string_view key) {
    // Lies just inside the 64-bit range, which ends near 9.22e18, because converting a double
    // beyond that range is undefined. Going through double keeps whole numbers exact only up to
    // 2^53, and a fraction is cut: 2.9 gives 2.
    constexpr double Limit = 9e18;
    return static_cast<std::int64_t>(std::clamp(GetDouble(key), -Limit, Limit));
}

int RemoteConfig::GetInt(std::string_view key) {
    using Limits = std::numeric_limits<int>;
    // Clamps instead of wrapping: 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(GetLong(key), Limits::min(), Limits::max()));
}

double RemoteConfig::GetDouble(std::string_view key) {
    for (const Table* table : {&State().active, &State().defaults}) {
        const auto found = table->find(key);
        if (found == table->end()) continue;
        if (const std::optional<double> number = found->second.number) return *number;
    }
    return 0;
}

bool RemoteConfig::GetBool(std::string_view key) {
    return GetDouble(key) != 0;
}

std::string RemoteConfig::GetString(std::string_view key) {
    for (const Table* table : {&State().active, &State().defaults}) {
        if (const auto found = table->find(key); found != table->end()) return found->second.text;
    }
    return {};
}

void RemoteConfig::Override(std::string key, std::string value) {
    State().overrides[std::move(key)] = ToValue(value);
}

void RemoteConfig::Poll() {
    Service& service = State();
    if (service.status != FetchStatus::Pending || (service.download && !service.download->isDone)) return;
    FinishFetch(service);

    // A handler may call Fetch, which sets the status back to Pending and queues a new handler.
    // The copied outcome and the emptied list keep that new round apart from this one.
    const FetchStatus outcome = service.status;
    for (const auto& onDone : std::exchange(service.waiting, {})) {
        try {
            onDone(outcome);
        } catch (const std::exception& error) {
            Log::Error("A handler of the remote configuration failed: {}", error.what());
        }
    }
}

// A fetch still pending is dropped and its handlers are not called.
void RemoteConfig::Reset() {
    State() = {};
}

} // namespace tobbin
