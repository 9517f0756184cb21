#pragma once

#include "game/foundation/scene/singleton.h"
#include "platform/http.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

namespace tobbin::QVUtils {

/// Runs web requests one at a time, in the order they were queued, each after a query for its size.
/// Text and bytes alike travel as strings.
class WebRequest : public Singleton<WebRequest> {
public:
    // After a failure the result is empty.
    using DataHandler = std::function<void(const std::string& url, const std::string& data, bool failed)>;
    using ImageHandler = std::function<void(const std::string& url, const TexturePtr& image, bool failed)>;

    static void DownloadData(std::string url, DataHandler onDone);

    /// False, with nothing queued, unless the address is a web address.
    static bool DownloadImage(std::string url, ImageHandler onDone);

    // An address that is not a web address is ignored, and a failed download leaves the file as it was.
    static void DownloadDataAndSaveToLocation(std::string url, std::filesystem::path path);
    static void DownloadImageAndSaveToLocation(std::string url, std::filesystem::path path);

    // Text and forms are posted; bytes are put.
    static void UploadData(std::string url, std::string_view text, DataHandler onDone);
    static void UploadData(std::string url, const HttpFields& form, DataHandler onDone);
    static void UploadBytes(std::string url, std::string bytes, DataHandler onDone);

    /// Asks the configured geolocation service.
    static void GetGeoData(DataHandler onDone);

    static bool ValidateURL(std::string_view url) { return Http::IsWebAddress(url); }

    /// Null when the answer is no picture.
    static TexturePtr PullImageFromRequest(const HttpResponse& response);
    static void ClearCookieCache() { Http::ClearCookies(); }

    /// Each drops the request that is under way, and leaves the queue as it is.
    void StartDownloader();
    void StopDownloader();

protected:
    void Constructor() override { Self().KeepAcrossScenes(); }

private:
    struct Request {
        HttpRequest request;
        DataHandler onDone;
    };

    static void Enqueue(HttpRequest request, DataHandler onDone);
    Routine ServeQueue();

    std::deque<Request> m_requests;
    RoutineHandle m_downloader;
};

} // namespace tobbin::QVUtils
