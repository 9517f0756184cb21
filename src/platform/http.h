#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tobbin {

enum class HttpMethod { Get, Post, Head, Put };

/// Names and values, in order: a form or a set of headers.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    HttpFields headers;
    float timeoutSeconds = 30;
    std::size_t maxBytes = std::size_t{16} << 20; ///< A longer answer is an error.

    static HttpRequest Form(std::string url, const HttpFields& fields);
};

struct HttpResponse {
    bool isDone = false;
    int status = 0;    ///< 0 when no server answered.
    std::string error; ///< Empty on success. An error status is an error. It never holds the address.
    std::string body;
    HttpFields headers; ///< Names in lower case.

    bool Succeeded() const { return isDone && error.empty(); }
};

/// An answer on its way: a routine waits for `isDone`.
using HttpCall = std::shared_ptr<const HttpResponse>;

/// Web requests, over http and https only. Answers arrive at the start of a later frame, never inside the call.
/// An empty address, or an offline device, fails on the next frame and touches no network.
class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    /// With no handler, dropping the result cancels the request.
    static HttpCall Send(HttpRequest request, Handler onDone = {});
    static HttpCall Get(std::string url) { return Send({.url = std::move(url)}); }
    static HttpCall PostForm(std::string url, const HttpFields& fields) {
        return Send(HttpRequest::Form(std::move(url), fields));
    }
    static void ClearCookies();

    /// Whether it is an absolute http or https address.
    static bool IsWebAddress(std::string_view url);

    /// Percent-escapes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);

    /// The address without its query and credentials: the only form that may be logged.
    static std::string Redact(std::string_view url);

private:
    friend class Platform;

    static void Poll();
    static void Close();
};

} // namespace tobbin
