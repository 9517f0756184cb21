#pragma once

#include <initializer_list>

namespace tobbin {

/// The panels that can lie over a screen without being on the stack.
enum class Overlay { BoardPopup, Options, Calendar, MessageBox };

/// Closes the first of these that is open. A back action that gets true has done its work.
bool CloseFirstOverlay(std::initializer_list<Overlay> overlays = {Overlay::BoardPopup, Overlay::Options,
                                                                  Overlay::MessageBox});

} // namespace tobbin
