/*
 * Passes web and mail addresses to SDL for opening, or to a recorder in its place, and turns away
 * other schemes. Addresses go through Redact before they are logged.
 */
#include "platform/services/url_opener.h"

#include "platform/http.h"
#include "platform/log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace tobbin {

namespace {

std::function<void(const std::string&)>& Recorder() {
    static std::function<void(const std::string&)> recorder;
    return recorder;
}

} // namespace

bool UrlOpener::Open(const std::string& url) {
    if (!Http::IsWebAddress(url) && !url.starts_with("mailto:")) {
        Log::Warning("Not opening \"{}\": it is not a web or mail address", Http::Redact(url));
        return false;
    }
    // This comes after the scheme check, so the recorder gets only addresses that would have gone
    // to SDL.
    if (Recorder()) {
        Recorder()(url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Could not open {}: {}", Http::Redact(url), SDL_GetError());
    return false;
}

void UrlOpener::SetRecorder(std::function<void(const std::string&)> recorder) {
    Recorder() = std::move(recorder);
}

} // namespace tobbin
