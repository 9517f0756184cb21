#pragma once

#include "engine/core/ref.h"
#include "platform/bitmap.h"

namespace tobbin {

class Object;

/// The frame loop. The platform is started before it and stopped after it.
class Engine {
public:
    static void Start();

    /// Destroys every object and forgets every scene and resource. It does not run the quit handlers.
    static void Stop();

    static void Resize(int width, int height);

    /// Runs one frame. Drawing needs a current GL context, and nothing else does.
    static void RunFrame(float realSeconds, bool draw);

    /// Draws the scene as it stands, without running a frame.
    static void Redraw();

    /// Redraws and reads the picture back.
    static Bitmap Capture();

    /// The app goes to the background or comes back. While it is paused no frame runs and sound is silent.
    /// Held back until the scene has started.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Until Resume, or until the overlay is gone, only the overlay and what is under it run and take input.
    /// Game time stands still and sound is silent. For full-screen adverts.
    static void SuspendFor(Object& overlay);
    static void Resume();
    static bool IsSuspended();

    /// Asks the loop to end after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Calls OnAppQuit, once.
    static void RunQuitHandlers();
    static bool IsQuitting();

    /// Calls OnAppQuit although the program goes on, so that a scene about to be abandoned saves what it would at exit.
    static void RunSaveHandlers();

private:
    static void AdvanceTime(float realSeconds);
    static void ApplyPause();
    static void FinishPicture();
};

} // namespace tobbin
