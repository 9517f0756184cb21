/*
 * Sends a list of key-value pairs to a script address and turns the JSON reply into an outcome.
 * Pairs gather in the order they are added; PerformRequest sends them, waits frame by frame,
 * stores the error text and, only if that is empty, hands the body to ReadReply. JSONData and
 * ResponseType are therefore fresh only after a run that left no error.
 */
#include "game/foundation/net/qv_php_request.h"

#include "game/foundation/net/http_wait.h"
#include "game/foundation/qv_debug.h"
#include "game/foundation/text/text.h"

#include <array>

namespace tobbin::Quorvel::Network {
namespace {

/// In the order of PHPResponseType.
constexpr std::array<std::string_view, 7> OutcomeNames{"BadParse",  "dns",    "bad_input", "name_in_use",
                                                       "not_found", "failed", "success"};

// Extends a query the address already has: "a.php" gets "?x=1", but "a.php?v=2" gets "&x=1".
std::string WithQuery(const std::string& address, const std::string& query) {
    return address + (address.find('?') == std::string::npos ? '?' : '&') + query;
}

} // namespace

QVPHPRequest::QVPHPRequest(std::string baseUrl) : m_BaseURL(std::move(baseUrl)) {}

QVPHPRequest::QVPHPRequest(std::string baseUrl, std::string functionName) : QVPHPRequest(std::move(baseUrl)) {
    AddKeyValue("_f", std::move(functionName));
}

void QVPHPRequest::AddKeyValue(std::string key, std::string value) {
    // Checked before anything is logged or added, so a refused key leaves the list unchanged.
    if (std::ranges::count(m_KeyValues, key, &Pairs::value_type::first) > 0) {
        throw std::invalid_argument("The request already has the key " + key);
    }
    QVDebug::LogNetworkAction("Adding key value to php request: " + key + " / " + value);
    m_KeyValues.emplace_back(std::move(key), std::move(value));
}

std::string QVPHPRequest::ConstructGetData() const {
    std::string query;
    for (const auto& [key, value] : m_KeyValues) {
        if (!query.empty()) query += '&';
        // Key and value are encoded separately, so a "&" or "=" inside a value cannot be taken for
        // a separator.
        query += PercentEncode(key, "/") + '=' + PercentEncode(value, "/");
    }
    return query;
}

Routine QVPHPRequest::PerformRequest(bool post) {
    // The local call keeps the response alive during the wait, and with it this guard. A second
    // caller returns at once without waiting, so its return does not mean that new results are in.
    if (!m_download.expired()) co_return;
    const HttpCall call =
        post ? Http::PostForm(m_BaseURL, m_KeyValues) : Http::Get(WithQuery(m_BaseURL, ConstructGetData()));
    m_download = call;
    QVDebug::LogNetworkAction("QVPHPRequest.PerformRequest: " + Http::Redact(m_BaseURL));
    co_await Answered(call);
    // Lifts the guard by hand, since call still holds the response until the routine ends.
    m_download.reset();
    QVDebug::LogNetworkAction("QVPHPRequest.Finished Request: " + call->body);

    m_Error = call->error;
    if (DidErrorOccur()) {
        QVDebug::LogNetworkAction("QVPHPRequest.PerformRequest Error: " + m_Error, true);
    } else {
        QVDebug::LogNetworkAction("QVPHPRequest.PerformRequest Response: " + call->body +
                                  " [from url: " + Http::Redact(m_BaseURL) + "]");
        ReadReply(call->body);
    }
}

void QVPHPRequest::ReadReply(std::string_view body) {
    JSONData = JsonNode::TryParse(body);
    const auto name = std::ranges::find(OutcomeNames, JSONData["fR"]["m"].Text());
    if (name == OutcomeNames.end()) {
        ResponseType = PHPResponseType::BadParse;
        Log::Error("QVPHPRequest: the reply from {} names no known outcome", Http::Redact(m_BaseURL));
    } else {
        // The position in OutcomeNames is the enum value, so "not_found" at index 4 becomes
        // PHPResponseType::not_found. Names and enumerators must be added in the same place.
        ResponseType = static_cast<PHPResponseType>(name - OutcomeNames.begin());
    }
}

} // namespace tobbin::Quorvel::Network
