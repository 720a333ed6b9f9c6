/*
 * Registers the agent class under its name and adds a mesh subsystem only when the engine does not
 * already report one.
 */
#include "platform/navigation/NavigationModule.h"

#include "platform/core/Engine.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationMesh.h"

namespace platform {

void installNavigation(Engine& engine) {
    ClassRegistry::global().add<NavigationAgent>("NavigationAgent");
    if (!engine.subsystem<NavigationMesh>()) engine.addSubsystem<NavigationMesh>();
}

}  // namespace platform
