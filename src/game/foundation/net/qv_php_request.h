#pragma once

#include "engine/routine/routine.h"
#include "game/foundation/text/json.h"
#include "platform/http.h"

#include <string>
#include <utility>
#include <vector>

namespace tobbin::Quorvel::Network {

/// One call to a script backend, which answers with JSON whose "fR"."m" names the outcome.
/// Add the pairs, `co_await request.PerformRequest(post)`, then read the results. It must outlive that routine.
class QVPHPRequest {
public:
    enum class PHPResponseType { BadParse, dns, bad_input, name_in_use, not_found, failed, success };
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    explicit QVPHPRequest(std::string baseUrl);
    QVPHPRequest(std::string baseUrl, std::string functionName);

    /// Throws std::invalid_argument for a key that is already there.
    void AddKeyValue(std::string key, std::string value);

    /// Sends the pairs as a form or as a query. Does nothing while an earlier run is under way.
    Routine PerformRequest(bool post);

    std::string ConstructGetData() const;
    const Pairs& ConstructPostData() const { return m_KeyValues; }

    /// Also true before the first run. A failed transfer leaves the results as they were.
    bool DidErrorOccur() const { return !m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

    JsonNode JSONData;
    PHPResponseType ResponseType = PHPResponseType::BadParse;

private:
    void ReadReply(std::string_view body);

    std::string m_BaseURL;
    Pairs m_KeyValues;
    std::string m_Error = "Download data was null";
    std::weak_ptr<const HttpResponse> m_download; ///< Expired unless a run is under way.
};

} // namespace tobbin::Quorvel::Network
