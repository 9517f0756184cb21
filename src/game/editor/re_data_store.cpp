/*
 * Sends the editor's adds, renames, deletes and loads of tiles and segments to the track backend,
 * and reports the outcome. Each operation runs as a coroutine on one shared component, which
 * builds a POST request, waits for it and puts the answer through a common success test. Renames,
 * deletes and loads then raise events, while an add only writes to the log. A failed request is
 * logged and raises no event.
 */
#include "game/editor/re_data_store.h"

#include "game/foundation/net/qv_php_request.h"
#include "platform/configuration.h"

namespace tobbin {

namespace {

using Quorvel::Network::QVPHPRequest;

constexpr bool UsingPOST = true;

QVPHPRequest MakeRequest(std::string function, const QVPHPRequest::Pairs& fields = {}) {
    const Configuration& config = Config();
    QVPHPRequest request(config.trackBackendHost + "/tobbin/api?token=" + Http::Escape(config.trackBackendToken),
                         std::move(function));
    for (const auto& [key, value] : fields) request.AddKeyValue(key, value);
    return request;
}

std::string KindFlag(bool isTile) {
    return isTile ? "1" : "0";
}

/// A failure is logged as an error, which opens the editor's log window.
bool Succeeded(const QVPHPRequest& request, std::string_view action) {
    // Two things can fail: the request itself, and the backend's answer, which has to be marked as
    // a success. The message below comes from whichever of the two failed.
    if (!request.DidErrorOccur() && request.ResponseType == QVPHPRequest::PHPResponseType::success) return true;
    Log::Error("The track backend did not {}: {}", action,
               request.DidErrorOccur() ? request.Error() : request.JSONData["fR"]["m"].Text());
    return false;
}

void RaiseForEach(const JsonNode& records, const Event<const std::string&, const std::string&>& loaded) {
    for (const std::string& name : records.Keys()) loaded(name, records[name].Text());
}

} // namespace

REDataStore& REDataStore::Instance() {
    static REDataStore store;
    return store;
}

bool REDataStore::HasBackend() {
    return !Config().trackBackendHost.empty();
}

void REDataStore::Add(std::string name, std::string data, bool isTile) {
    Log::Debug("Add {} {} {}", name, data, isTile);
    // Without a backend the record is not sent. Unlike a rename or a delete, an add raises no
    // event in either case.
    if (HasBackend()) GetRunner().StartRoutine(AsyncAdd(std::move(name), std::move(data), isTile));
}

void REDataStore::Rename(std::string oldName, std::string newName, bool isTile) {
    GetRunner().StartRoutine(AsyncRename(std::move(oldName), std::move(newName), isTile));
}

void REDataStore::Delete(std::string name, bool isTile) {
    GetRunner().StartRoutine(AsyncDelete(std::move(name), isTile));
}

void REDataStore::Load() {
    Log::Debug("Load");
    if (HasBackend()) GetRunner().StartRoutine(AsyncLoad());
}

REDataStore::AsyncRunner& REDataStore::GetRunner() {
    // Made at the first request and reused by the later ones.
    if (!m_runner) {
        Log::Debug("MAKE RUNNER");
        m_runner = Object::Create("AsyncRunner").Add<AsyncRunner>();
        m_runner->Self().KeepAcrossScenes();
        Log::Debug("RUNNER MADE");
    }
    return *m_runner;
}

// The strings are taken by value, because the routine resumes after the caller has returned and
// its own strings may be gone.
Routine REDataStore::AsyncAdd(std::string name, std::string data, bool isTile) {
    Log::Debug("ADD TIME");
    QVPHPRequest request = MakeRequest("level/add", {{"n", name}, {"d", data}, {"t", KindFlag(isTile)}});
    co_await request.PerformRequest(UsingPOST);
    if (request.JSONData) Log::Debug("DATA THINGY {}", request.JSONData.ToJson());
    if (Succeeded(request, "store " + name))
        Log::Info("Successfully updated {}: {}", isTile ? "tile" : "segment", name);
}

Routine REDataStore::AsyncRename(std::string oldName, std::string newName, bool isTile) const {
    if (HasBackend()) {
        QVPHPRequest request = MakeRequest("level/rename", {{"o", oldName}, {"n", newName}, {"t", KindFlag(isTile)}});
        co_await request.PerformRequest(UsingPOST);
        // Leaving here skips the event, so listeners are not told of a name that the backend did
        // not accept.
        if (!Succeeded(request, "rename " + oldName)) co_return;
    } else {
        // The wait keeps the event from being raised inside the call to Rename, so the caller
        // finishes first, as it does with a real request.
        co_await NextFrame{};
    }
    OnRenameSuccess(oldName, newName, isTile);
}

Routine REDataStore::AsyncDelete(std::string name, bool isTile) const {
    if (HasBackend()) {
        QVPHPRequest request = MakeRequest("level/delete", {{"n", name}, {"t", KindFlag(isTile)}});
        co_await request.PerformRequest(UsingPOST);
        if (!Succeeded(request, "delete " + name)) co_return;
    } else {
        co_await NextFrame{};
    }
    OnDeleteResponse(name, isTile);
}

Routine REDataStore::AsyncLoad() const {
    Log::Debug("_Async_Load");
    // Set before the wait, so it reads true during the whole download and while the load events
    // are raised.
    IsDownloadingNewData = true;
    QVPHPRequest request = MakeRequest("level/loadAll");
    co_await request.PerformRequest(UsingPOST);
    if (Succeeded(request, "send the track")) {
        RaiseForEach(request.JSONData["fR"]["t"], OnTileLoad);
        RaiseForEach(request.JSONData["fR"]["s"], OnSegmentLoad);
    }
    // Outside the success test, so that a failed download does not leave the flag set.
    IsDownloadingNewData = false;
}

} // namespace tobbin
