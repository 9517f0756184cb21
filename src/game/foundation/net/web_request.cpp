/*
 * Queues web requests and serves them from a single routine. The static calls build a request,
 * wrap the caller's handler where images or files are involved, and pass both to Enqueue, which
 * starts the routine if there is no downloader. ServeQueue then takes one entry at a time, asks
 * for the size, sends the real request and reports to the handler. Handlers thus run later, from
 * the routine, and not inside the call that queued them.
 */
#include "game/foundation/net/web_request.h"

#include "engine/render/texture.h"
#include "game/foundation/files/file_logger.h"
#include "game/foundation/files/io_utilities.h"
#include "game/foundation/net/http_wait.h"
#include "platform/configuration.h"

namespace tobbin::QVUtils {
namespace {

TexturePtr DecodeImage(std::string_view bytes) {
    auto bitmap = DecodeBitmap(bytes);
    return bitmap ? Texture::FromBitmap(std::move(*bitmap)) : nullptr;
}

HttpCall AskForSize(const std::string& url) {
    return Http::Send({.url = url, .method = HttpMethod::Head});
}

} // namespace

void WebRequest::DownloadData(std::string url, DataHandler onDone) {
    Enqueue({.url = std::move(url)}, std::move(onDone));
}

bool WebRequest::DownloadImage(std::string url, ImageHandler onDone) {
    if (!ValidateURL(url)) {
        EditorDebug::LogError("Url not valid!");
        return false;
    }
    DownloadData(std::move(url), [onDone = std::move(onDone)](const std::string& from, const std::string& bytes, bool) {
        // The failure flag can be ignored here: a failed download arrives as empty bytes, which
        // decode to no image, and the missing image is reported as the failure.
        const TexturePtr image = DecodeImage(bytes);
        if (onDone) onDone(from, image, !image);
    });
    return true;
}

void WebRequest::DownloadDataAndSaveToLocation(std::string url, std::filesystem::path path) {
    if (!ValidateURL(url)) return;
    DownloadData(std::move(url), [path = std::move(path)](const std::string&, const std::string& bytes, bool) {
        // Empty bytes mean a failure or an empty answer; in both cases nothing is written.
        if (!bytes.empty()) IOUtilities::CreateDataAtPath(path, bytes, true);
    });
}

void WebRequest::DownloadImageAndSaveToLocation(std::string url, std::filesystem::path path) {
    // DownloadImage checks the address too, but would log an error; this check drops a bad one
    // silently.
    if (!ValidateURL(url)) return;
    DownloadImage(std::move(url), [path = std::move(path)](const std::string&, const TexturePtr& image, bool) {
        // The pixels are encoded afresh, so the file is a PNG whatever format was downloaded.
        if (image) IOUtilities::CreateDataAtPath(path, EncodePng(image->Pixels()), true);
    });
}

void WebRequest::UploadData(std::string url, std::string_view text, DataHandler onDone) {
    HttpRequest request = HttpRequest::Form(std::move(url), {});
    // The empty form only sets up the post; the body is the escaped text alone, with no field
    // name.
    request.body = Http::Escape(text);
    Enqueue(std::move(request), std::move(onDone));
}

void WebRequest::UploadData(std::string url, const HttpFields& form, DataHandler onDone) {
    Enqueue(HttpRequest::Form(std::move(url), form), std::move(onDone));
}

void WebRequest::UploadBytes(std::string url, std::string bytes, DataHandler onDone) {
    Enqueue({.url = std::move(url), .method = HttpMethod::Put, .body = std::move(bytes)}, std::move(onDone));
}

void WebRequest::GetGeoData(DataHandler onDone) {
    std::string url = Config().geolocationUrl;
    if (!url.empty()) url += "?api-key=" + Http::Escape(Config().geolocationKey);
    Enqueue({.url = std::move(url), .headers = {{"Cookie", ""}}}, std::move(onDone));
}

TexturePtr WebRequest::PullImageFromRequest(const HttpResponse& response) {
    return DecodeImage(response.body);
}

void WebRequest::Enqueue(HttpRequest request, DataHandler onDone) {
    const Ref<WebRequest> queue = Instance();
    // Without an instance the request is dropped and its handler is not called.
    if (!queue) return;
    // Must come before the start, because ServeQueue ends as soon as it finds the queue empty.
    queue->m_requests.push_back({std::move(request), std::move(onDone)});
    if (!queue->m_downloader) queue->StartDownloader();
}

void WebRequest::StartDownloader() {
    // Ends the earlier routine first, so that two of them never take from the same queue.
    StopDownloader();
    m_downloader = StartRoutine(ServeQueue());
}

void WebRequest::StopDownloader() {
    StopRoutine(std::exchange(m_downloader, nullptr));
}

Routine WebRequest::ServeQueue() {
    while (!m_requests.empty()) {
        // Moved out and removed before the first wait, so stopping the downloader loses this
        // request and its handler is not called. Requests queued during the waits are found when
        // the loop tests the queue again.
        const Request next = std::move(m_requests.front());
        m_requests.pop_front();
        const std::string& url = next.request.url;

        const HttpCall size = AskForSize(url);
        co_await Answered(size);
        // A failed size query is only logged; the request itself is still sent.
        if (!size->Succeeded()) {
            EditorDebug::LogError("Error retrieving size of data @\"{0}\"\n{1}", Http::Redact(url), size->error);
        }

        // Taken after the size query, so the logged time covers the real request alone.
        const float started = Time::RealNow();
        const HttpCall call = Http::Send(next.request);
        co_await Answered(call);
        // On failure the handler gets an empty text, even if the server sent a body along with the
        // error.
        const bool failed = !call->Succeeded();
        if (!failed) {
            FileLogger::LogToFile("Downloaded string from @\"{0}\" Time passed: {1:.2f}s\n[TEXT]\n{2}",
                                  Http::Redact(url), Time::RealNow() - started, call->body);
        }
        if (!next.onDone) continue;
        if (failed) FileLogger::LogErrorToFile("Web request failed @\"{0}\"\n{1}", Http::Redact(url), call->error);

        // A handler that throws must not hold up the requests behind it.
        Guarded(typeid(WebRequest), "a handler", [&] { next.onDone(url, failed ? "" : call->body, failed); });
    }
}

} // namespace tobbin::QVUtils
