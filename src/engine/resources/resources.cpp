/*
 * Keeps a shelf of paths for each pointer type and runs an entry's maker when it is first loaded.
 * Pointers are stored without their type, so the type index is what makes the cast back in the
 * header correct.
 */
#include "engine/resources/resources.h"

#include "platform/assets.h"

#include <map>

namespace tobbin {

namespace {

struct Entry {
    std::function<std::shared_ptr<const void>()> make;
    std::shared_ptr<const void> made;
};

using Shelf = std::map<std::string, Entry, std::less<>>;

std::map<std::type_index, Shelf>& Shelves() {
    static std::map<std::type_index, Shelf> shelves;
    return shelves;
}

} // namespace

void Resources::RegisterErased(std::type_index kind, std::string path, std::function<Erased()> make) {
    // Registering a path again replaces the maker and forgets what the old one made; those who
    // hold that keep it.
    Shelves()[kind][std::move(path)] = {std::move(make), nullptr};
}

Resources::Erased Resources::LoadErased(std::type_index kind, std::string_view path) {
    Shelf& shelf = Shelves()[kind];
    const auto found = shelf.find(path);
    if (found == shelf.end()) return nullptr;
    Entry& entry = found->second;
    // A null result is not remembered, so the maker runs again at the next load.
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

std::vector<std::string> Resources::PathsErased(std::type_index kind, std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Shelves()[kind]) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    for (const char* ending : {".json", ".txt", ""}) {
        if (auto text = Assets::Read(std::string(path) + ending)) return text;
    }
    return std::nullopt;
}

void Resources::Clear() {
    Shelves().clear();
}

} // namespace tobbin
