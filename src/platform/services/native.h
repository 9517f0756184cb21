#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

/// Calls by name into a phone's own code: its activity, its store and its game-services sign-in.
/// A desktop attaches no class, so nobody is ever signed in.
class Native {
public:
    using Arguments = std::vector<std::string>;
    using Target = std::function<std::string(std::string_view method, const Arguments& arguments)>;

    /// The method's answer as text; nothing when no such class is attached. A method's exception is passed on.
    static std::optional<std::string> Call(std::string_view className, std::string_view method,
                                           const Arguments& arguments = {});

    static void Attach(std::string className, Target target);
    static bool IsAttached(std::string_view className);
    static void DetachAll();
};

} // namespace tobbin
