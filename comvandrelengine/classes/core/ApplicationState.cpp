/*
 * The default load, update and unload steps throw an error that names the method, so a derived
 * state that leaves one out fails when that step is called.
 */
#include "comvandrelengine/classes/core/ApplicationState.h"

#include "comvandrelengine/classes/core/EngineError.h"

namespace vandrel {

bool ApplicationState::onLoadState() {
    throw EngineError("ApplicationState onLoadState virtual method must be implemented by derived type!");
}

bool ApplicationState::onUpdateState() {
    throw EngineError("ApplicationState onUpdateState virtual method must be implemented by derived type!");
}

bool ApplicationState::onUnloadState() {
    throw EngineError("ApplicationState onUnloadState virtual method must be implemented by derived type!");
}

} // namespace vandrel
