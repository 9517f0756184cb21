#pragma once

#include "platform/platform.h"

#include <cstdlib>

namespace tobbin::playtest {

/// Stands in for the data folder when none is given.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(m_path.data())) throw StartupError("cannot make a temporary folder");
    }
    ~TemporaryFolder() { Remove(); }

    const std::string& Path() const { return m_path; }
    void Remove() const { std::filesystem::remove_all(m_path); }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "tobbin-playtest-XXXXXX";
};

} // namespace tobbin::playtest
