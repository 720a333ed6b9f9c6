/*
 * Makes the physics classes known to the engine: the names of their enumerations, the loader for
 * collision meshes, the component classes, and the world subsystem they join. The loader is shared
 * between engines while the world belongs to one, so each has its own test for being there
 * already.
 */
#include "platform/physics/PhysicsModule.h"

#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LookPad.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/MovementJoystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"

namespace platform {

void installPhysics(Engine& engine) {
    EnumNames::declare<CollisionDetection>({{"Discrete", CollisionDetection::Discrete},
                                            {"ContinuousDynamic", CollisionDetection::ContinuousDynamic},
                                            {"ContinuousSpeculative", CollisionDetection::ContinuousSpeculative}});
    EnumNames::declare<CapsuleCollider::Direction>({{"X", CapsuleCollider::Direction::X},
                                                    {"Y", CapsuleCollider::Direction::Y},
                                                    {"Z", CapsuleCollider::Direction::Z}});
    if (!AssetStore::hasLoader<CollisionMesh>())
        AssetStore::registerLoader<CollisionMesh>([](const std::filesystem::path& file, std::string& error) {
            // The loader hands back an untyped pointer. The cast shares ownership with the
            // original, so the mesh is still destroyed as a CollisionMesh when its last owner lets
            // go.
            return std::static_pointer_cast<void>(CollisionMesh::load(file, error));
        });

    // This registry is global and does not belong to the engine passed in, so the classes are
    // registered for the whole process.
    ClassRegistry& classes = ClassRegistry::global();
    classes.add<RigidBody>("RigidBody");
    classes.add<BoxCollider>("BoxCollider");
    classes.add<SphereCollider>("SphereCollider");
    classes.add<CapsuleCollider>("CapsuleCollider");
    classes.add<MeshCollider>("MeshCollider");
    classes.add<SpringJoint>("SpringJoint");
    classes.add<ConeTwistJoint>("ConeTwistJoint");
    classes.add<HingeJoint>("HingeJoint");
    classes.add<FirstPersonController>("FirstPersonController");
    classes.add<FirstPersonLook>("FirstPersonLook");
    classes.add<MovementJoystick>("MovementJoystick");
    classes.add<LookPad>("LookPad");

    // The engine's project must be reachable by now, because the world's constructor reads the
    // layer matrix from it.
    if (!engine.subsystem<PhysicsWorld>()) engine.addSubsystem<PhysicsWorld>();
}

}  // namespace platform
