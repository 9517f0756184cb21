#pragma once

#include "engine/resources/handles.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace tobbin {

/// Things that content makes and the game asks for by path. `Ptr` is a shared pointer such as TemplatePtr or
/// SpritePtr; each kind has its own paths. A resource is made when first loaded, and kept.
class Resources {
public:
    template <class Ptr>
    static void Register(std::string path, std::function<Ptr()> make) {
        RegisterErased(typeid(Ptr), std::move(path), [make = std::move(make)] { return Erased(make()); });
    }

    /// Null when nothing of that kind has the path.
    template <class Ptr>
    static Ptr Load(std::string_view path) {
        using T = typename Ptr::element_type;
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(LoadErased(typeid(Ptr), path)));
    }

    /// What `make` returned the first time this key was asked for.
    template <class Make>
    static auto Shared(std::string_view key, Make make) {
        using Ptr = decltype(make());
        if (Ptr made = Load<Ptr>(key)) return made;
        Ptr made = make();
        Register<Ptr>(std::string(key), [made] { return made; });
        return made;
    }

    /// The registered paths of one kind that begin with the prefix, sorted.
    template <class Ptr>
    static std::vector<std::string> Paths(std::string_view prefix = {}) {
        return PathsErased(typeid(Ptr), prefix);
    }

    /// A text file of the assets, by its path with or without ".json" or ".txt". Read anew each time.
    static std::optional<std::string> LoadText(std::string_view path);

    static void Clear();

private:
    using Erased = std::shared_ptr<const void>;

    static void RegisterErased(std::type_index kind, std::string path, std::function<Erased()> make);
    static Erased LoadErased(std::type_index kind, std::string_view path);
    static std::vector<std::string> PathsErased(std::type_index kind, std::string_view prefix);
};

} // namespace tobbin
