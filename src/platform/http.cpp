/*
 * Runs web requests through libcurl's multi interface without blocking the frame. Send lists a
 * request and either starts it or marks it failed at once; Poll later lets libcurl move the bytes,
 * records the results and hands each ended request to its caller. Refused requests and network
 * failures thus reach the caller by the same path. The connections and cookies live in one
 * session, made by the first request that gets as far as the network, and that session must
 * outlive the transfers attached to it.
 */
#include "platform/http.h"

#include "platform/device.h"
#include "platform/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <optional>

namespace tobbin {

namespace {

constexpr long MaxRedirects = 5;
constexpr long ConnectTimeoutSeconds = 10;
constexpr const char* WebSchemes = "http,https";

template <class T, auto Free>
struct Deleter {
    void operator()(T* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

/// What all transfers share. Made by the first one, so that a game with no addresses never starts the library.
struct Session {
    // Declared before multi so that it is freed after it: members are destroyed in reverse order,
    // and libcurl does not free a share that is still in use.
    Owned<CURLSH, curl_share_cleanup> cookies{curl_share_init()};
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};

    Session() { curl_share_setopt(cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE); }
};

/// One request on its way.
class Transfer {
public:
    Transfer(HttpRequest request, Http::Handler onDone) : m_request(std::move(request)), m_onDone(std::move(onDone)) {}
    // From Start on, libcurl holds the address of this object and of its request body, so a
    // transfer must stay where it was built. The list that holds it sees to that.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // Detaching cancels a request still on its way, and must come before the easy handle is
        // freed.
        if (m_easy) curl_multi_remove_handle(m_multi, m_easy.get());
    }

    HttpCall Call() const { return m_response; }
    const std::string& Url() const { return m_request.url; }
    bool Owns(const CURL* easy) const { return m_easy.get() == easy; }
    bool HasEnded() const { return m_hasEnded; }
    bool IsAbandoned() const { return !m_onDone && m_response.use_count() == 1; }

    void Start(const Session& session) {
        m_multi = session.multi.get();
        m_easy.reset(curl_easy_init());
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_SHARE, session.cookies.get());
        Set(CURLOPT_COOKIEFILE, "");
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetLimits();
        SetMethod();
        SetHeaders();
        curl_multi_add_handle(m_multi, m_easy.get());
    }

    void Fail(std::string reason) {
        m_response->error = std::move(reason);
        m_response->body.clear();
        m_hasEnded = true;
    }

    // The status and headers are recorded before the result is judged, so they survive a failure
    // that comes after the server has answered. A status such as 404 also keeps its body, while
    // Fail clears it.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        m_response->status = static_cast<int>(status);
        // The -1 asks for the last request of a redirect chain, so the headers of the redirects
        // themselves are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_easy.get(), CURLH_HEADER, -1, header));) {
            m_response->headers.emplace_back(Lowered(header->name), header->value);
        }
        if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        if (status < 200 || status >= 300) m_response->error = fmt::format("HTTP status {}", status);
        m_hasEnded = true;
    }

    // Sets isDone here rather than in Finish, so that a waiting routine and the handler learn of
    // the answer in the same step. A std::exception from one handler is logged and does not keep
    // the other answers from being delivered.
    void Deliver() {
        m_response->isDone = true;
        Log::Debug("HTTP {}: {}", Http::Redact(Url()), m_response->Succeeded() ? "done" : m_response->error);
        try {
            if (m_onDone) m_onDone(*m_response);
        } catch (const std::exception& error) {
            Log::Error("The handler of {} failed: {}", Http::Redact(Url()), error.what());
        }
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    void SetLimits() {
        Set(CURLOPT_PROTOCOLS_STR, WebSchemes);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, WebSchemes);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeoutSeconds * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Or giving up on a slow name lookup would wait for it, and stall the frame.
    }

    void SetMethod() {
        if (m_request.method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
        if (m_request.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
        // A Put is sent as a post with its method name replaced. libcurl does not copy the body,
        // so m_request must keep it unchanged while the transfer runs; the explicit size lets it
        // contain zero bytes.
        if (m_request.method == HttpMethod::Post || m_request.method == HttpMethod::Put) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            Set(CURLOPT_POSTFIELDS, m_request.body.data());
        }
    }

    void SetHeaders() {
        const auto add = [this](const std::string& line) {
            // The append returns the head of the list, which is usually the old one. Releasing it
            // first keeps reset from freeing the list that was just extended.
            m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
        };
        bool hasType = false;
        for (const auto& [name, value] : m_request.headers) {
            // libcurl sends "Name;" as a header without a value, whereas "Name:" would remove the
            // header.
            const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
            if (line.find_first_of("\r\n") == std::string::npos) add(line);
            hasType = hasType || Lowered(name) == "content-type";
        }
        if (m_request.method == HttpMethod::Put && !hasType) add("Content-Type: application/octet-stream");
        Set(CURLOPT_HTTPHEADER, m_headers.get());
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver) {
        auto& transfer = *static_cast<Transfer*>(receiver);
        // Returning less than count makes libcurl stop with a write error, which Finish words as
        // too large. With maxBytes 100 and 90 bytes held, a block of 10 still fits and one of 11
        // does not.
        if (transfer.m_response->body.size() + count > transfer.m_request.maxBytes) return 0;
        transfer.m_response->body.append(bytes, count);
        return count;
    }

    HttpRequest m_request;
    Http::Handler m_onDone;
    std::shared_ptr<HttpResponse> m_response = std::make_shared<HttpResponse>();
    Owned<curl_slist, curl_slist_free_all> m_headers;
    // Declared after m_headers so that it is freed first, since the handle points to that list.
    Owned<CURL, curl_easy_cleanup> m_easy;
    CURLM* m_multi = nullptr;
    bool m_hasEnded = false;
};

struct Client {
    std::optional<Session> session;
    std::list<Transfer> transfers;
};

Client& State() {
    static Client client;
    return client;
}

void DriveTransfers(Client& client) {
    // Without a session the list holds only refused requests, which have already ended.
    if (!client.session) return;
    CURLM* const multi = client.session->multi.get();
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        for (Transfer& transfer : client.transfers) {
            if (transfer.Owns(message->easy_handle)) transfer.Finish(message->data.result);
        }
    }
}

} // namespace

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each field adds at least "=", so an empty body means the first field. The fields a=1 and
        // b=x y give "a=1&b=x%20y".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
    }
    return {std::move(url), HttpMethod::Post, std::move(body), {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

HttpCall Http::Send(HttpRequest request, Handler onDone) {
    Client& client = State();
    Transfer& transfer = client.transfers.emplace_back(std::move(request), std::move(onDone));
    if (!IsWebAddress(transfer.Url())) {
        // A failed transfer stays in the list until the next Poll, so its handler does not run
        // inside Send.
        transfer.Fail("No web address is configured");
    } else if (!Device::IsOnline()) {
        transfer.Fail("The device is offline");
    } else {
        transfer.Start(client.session ? *client.session : client.session.emplace());
    }
    return transfer.Call();
}

void Http::ClearCookies() {
    const std::optional<Session>& session = State().session;
    if (!session) return;
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    curl_easy_setopt(easy.get(), CURLOPT_SHARE, session->cookies.get());
    curl_easy_setopt(easy.get(), CURLOPT_COOKIELIST, "ALL");
}

bool Http::IsWebAddress(std::string_view url) {
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos) return false;
    const std::string scheme = Lowered(url.substr(0, separator));
    const std::string_view rest = url.substr(separator + 3);
    const bool hasHost = !rest.empty() && rest.find_first_of("/?# ") != 0;
    const bool hasControls = std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; });
    return (scheme == "http" || scheme == "https") && hasHost && !hasControls;
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || std::string_view("-._~").find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string Http::Redact(std::string_view url) {
    std::string redacted(url.substr(0, url.find_first_of("?#")));
    const std::size_t separator = redacted.find("://");
    const std::size_t host = separator == std::string::npos ? 0 : separator + 3;
    // Searching backwards from the first slash after the host finds the end of the credentials and
    // leaves an "@" in the path alone: "u:p@h/a@b?k=1" becomes "h/a@b".
    const std::size_t credentialsEnd = redacted.rfind('@', redacted.find('/', host));
    if (credentialsEnd != std::string::npos && credentialsEnd >= host) redacted.erase(host, credentialsEnd + 1 - host);
    return redacted;
}

void Http::Poll() {
    Client& client = State();
    client.transfers.remove_if([](const Transfer& transfer) { return transfer.IsAbandoned(); });
    if (client.transfers.empty()) return;
    DriveTransfers(client);

    // Taken out first, since a handler may send more.
    std::list<Transfer> ended;
    for (auto next = client.transfers.begin(); next != client.transfers.end();) {
        // Steps on before the splice, which carries this iterator into the other list. Splicing
        // moves no object, so the addresses that libcurl holds stay valid.
        const auto transfer = next++;
        if (transfer->HasEnded()) ended.splice(ended.end(), client.transfers, transfer);
    }
    for (Transfer& transfer : ended) transfer.Deliver();
}

void Http::Close() {
    // The transfers go first, because their destructors still use the multi handle. Their handlers
    // are not called.
    State().transfers.clear();
    State().session.reset();
}

} // namespace tobbin
