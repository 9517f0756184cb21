#pragma once

#include "engine/routine/routine.h"
#include "platform/http.h"

namespace tobbin {

/// `co_await Answered(call)` goes on once the request has succeeded or failed.
inline Routine Answered(HttpCall call) {
    while (!call->isDone) co_await NextFrame{};
}

} // namespace tobbin
