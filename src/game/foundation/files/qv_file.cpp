/*
 * Keeps texts in a map in memory, keyed by path, where a second write replaces the first.
 */
#include "game/foundation/files/qv_file.h"

#include <map>

namespace tobbin::Quorvel::IO {
namespace {

// Built on the first call, so it is ready whenever it is used. The transparent std::less<> lets
// Exists search by string_view without making a string.
std::map<std::string, std::string, std::less<>>& Texts() {
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

} // namespace

void QVFile::WriteAllText(std::string_view path, std::string contents) {
    Texts()[std::string(path)] = std::move(contents);
}

std::string QVFile::ReadAllText(std::string_view path) {
    return Texts().at(std::string(path));
}

bool QVFile::Exists(std::string_view path) {
    return Texts().contains(path);
}

} // namespace tobbin::Quorvel::IO
