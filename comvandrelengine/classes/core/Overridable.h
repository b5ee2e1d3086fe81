// An operation that each object supplies for itself. Unlike a bare std::function it may be replaced, or its owner
// destroyed, from inside its own call.
#pragma once

#include "platform/Listener.h"

namespace vandrel {

/// A call does nothing when none has been supplied.
template <class... Arguments>
using Overridable = platform::Listener<void(Arguments...)>;

} // namespace vandrel
