#pragma once

#include <string>
#include <string_view>

namespace tobbin::Quorvel::IO {

/// Stands in for text files that need only last as long as the process. Paths are compared exactly.
class QVFile {
public:
    static void WriteAllText(std::string_view path, std::string contents);

    /// Throws std::out_of_range for a path that was never written.
    static std::string ReadAllText(std::string_view path);
    static bool Exists(std::string_view path);
};

} // namespace tobbin::Quorvel::IO
