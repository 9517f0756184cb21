/*
 * Gives each test a started platform on its own temporary folder and removes both afterwards. Log
 * lines gather in a list that outlives a Restart, so counts cover the whole test.
 */
#pragma once

#include "platform/log.h"
#include "platform/platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tobbin {

/// A started platform on a fresh data folder, with no engine. It keeps every line of the log.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "tobbin test?%-XXXXXX";
        // mkdtemp fills in the X's in place, so the folder name is valid only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        options = {.dataFolder = folder / "data", .readUserConfig = false};
        // Added before Start and removed after Stop, so that lines from both are kept.
        m_listener = Log::AddListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
        Platform::Start(options);
    }

    void TearDown() override {
        Platform::Stop();
        Log::RemoveListener(m_listener);
        std::filesystem::remove_all(folder);
    }

    void Restart() {
        Platform::Stop();
        Platform::Start(options);
    }

    static void Frame(float seconds = 1.0f / 60) {
        Platform::BeginFrame(seconds);
        Platform::EndFrame();
    }

    long LinesWith(std::string_view text) const {
        return std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::filesystem::path folder;
    PlatformOptions options;
    std::vector<std::string> log;

private:
    int m_listener = 0;
};

} // namespace tobbin
