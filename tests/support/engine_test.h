#pragma once

#include "engine/prelude.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tobbin {

/// A running engine with an empty scene, a fresh data folder and seed 1, and no window, sound or network.
/// An error that the engine catches fails the test, unless it is expected.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    /// Runs before the platform starts: the place to write a configuration or seed the data folder.
    virtual void Configure(PlatformOptions& /*options*/) {}

    static void Step(int frames = 1, float frameSeconds = FrameSeconds);
    static void Wait(float seconds);

    /// Steps until the condition holds; false if it has not within so many seconds of game time.
    static bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// A press and a release, at a pixel counted from the top left corner or on the middle of a UI object.
    static void Tap(Vec2 pixel);
    static void Tap(Object& object);
    static void Drag(Vec2 fromPixel, Vec2 toPixel, int frames = 10);

    /// A new component on an object of its own.
    template <class T, class... Args>
    static T& Spawn(Args&&... args) {
        return Object::Create("Test object").Add<T>(std::forward<Args>(args)...);
    }

    void ExpectCaughtErrors(int count) { m_expectedErrors += count; }

    /// A temporary folder; the data folder is "data" inside it.
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    int m_expectedErrors = 0;
};

} // namespace tobbin
