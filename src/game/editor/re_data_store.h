#pragma once

#include "engine/prelude.h"

#include <string>

namespace tobbin {

/// The client of the track backend, which keeps tiles and segments by name for several editors to share. Answers come
/// through the events on a later frame. With no backend configured, renames and deletes simply succeed.
class REDataStore {
public:
    static REDataStore& Instance();
    static bool HasBackend();

    static inline bool IsDownloadingNewData = false;

    void Add(std::string name, std::string data, bool isTile);
    void Rename(std::string oldName, std::string newName, bool isTile);
    void Delete(std::string name, bool isTile);

    /// Downloads every tile, and then every segment.
    void Load();

    Event<const std::string&, const std::string&> OnTileLoad, OnSegmentLoad; ///< A name and its JSON.
    Event<const std::string&, const std::string&, bool> OnRenameSuccess;
    Event<const std::string&, bool> OnDeleteResponse;

    /// Runs the requests, across scene loads.
    class AsyncRunner : public Component {};

private:
    AsyncRunner& GetRunner();
    static Routine AsyncAdd(std::string name, std::string data, bool isTile);
    Routine AsyncRename(std::string oldName, std::string newName, bool isTile) const;
    Routine AsyncDelete(std::string name, bool isTile) const;
    Routine AsyncLoad() const;

    Ref<AsyncRunner> m_runner;
};

} // namespace tobbin
