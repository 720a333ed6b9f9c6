#pragma once

namespace platform {

// How a rigid body is kept from passing through thin geometry when it moves
// fast. Both continuous modes sweep the body's shapes along each substep's
// motion and stop it at the first solid surface.
enum class CollisionDetection { Discrete, ContinuousDynamic, ContinuousSpeculative };

}  // namespace platform
