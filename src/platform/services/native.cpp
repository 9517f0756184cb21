/*
 * Keeps a table from class name to a callable target and routes a call by name to the target
 * attached under it.
 */
#include "platform/services/native.h"

#include "platform/text_map.h"

namespace tobbin {

namespace {

TextMap<Native::Target>& Targets() {
    static TextMap<Native::Target> targets;
    return targets;
}

} // namespace

std::optional<std::string> Native::Call(std::string_view className, std::string_view method,
                                        const Arguments& arguments) {
    const auto found = Targets().find(className);
    if (found == Targets().end()) return std::nullopt;
    // The target runs in place in the table, so it must not detach or replace itself during the
    // call.
    return found->second(method, arguments);
}

void Native::Attach(std::string className, Target target) {
    Targets()[std::move(className)] = std::move(target);
}

bool Native::IsAttached(std::string_view className) {
    return Targets().contains(className);
}

void Native::DetachAll() {
    Targets().clear();
}

} // namespace tobbin
