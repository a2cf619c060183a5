#pragma once

#include "base/Event.h"
#include "net/frame/Payload.h"

#include <functional>

namespace Valdrenne::Net {

using ConnectCallback = std::function<void(bool connected)>;

/// Gets the answer to a request, or 0 and no data if the session closed first.
using ResponseCallback = std::function<void(int value, const Payload& data)>;

/// Answers one request. It may be kept and called later, from any thread, even after the session has gone.
using Answer = std::function<void(const Payload& data)>;

using RequestEvent = Event<int, const Payload&, const Answer&>;
using NotifyEvent = Event<int, const Payload&>;

} // namespace Valdrenne::Net
