#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bench/bare/BareChase.h"

class btCapsuleShape;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btDynamicsWorld;
class btMotionState;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTriangleMesh;
class btTypedConstraint;

namespace bench {

// A bone of the knocked-out body as Bullet has it: its damping (Bullet's own
// figure, or a factor on its speeds each substep where Bullet's floats do not
// reach), and whether its motion is swept each substep.
struct DragBone {
    int body = -1;  // among ChaseData::bodies
    float linearDamping = 0, angularDamping = 0;
    float directLinear = 1, directAngular = 1;
    bool continuous = false;
};

// A joint of the ragdoll, with its frame in each body as it linked.
struct DragJoint {
    enum class Kind { ConeTwist, Hinge } kind = Kind::ConeTwist;
    int own = -1, connected = -1;
    glm::mat4 ownFrame{1}, connectedFrame{1};
    // Cone: swing 1, swing 2, twist; hinge: low, high (radians).
    float limits[3] = {0, 0, 0};
    bool limited = true;
};

// One frame of the drag.
struct DragStep {
    std::vector<glm::mat4> poses;   // of ChaseData::moving, in order: the player
    glm::vec3 anchor{0};            // where the drag routine put the spring's anchor
    glm::vec3 capsuleCenter{0};     // the player's capsule, for his controller's casts
    glm::vec3 camera{0}, forward{0, 0, 1};  // the drag routine's floor line and the view ray
};

struct DragData {
    ChaseData world;  // statics, bodies, masks, steps of the physics and the player's controller
    std::vector<DragBone> bones;
    std::vector<DragJoint> joints;
    int held = -1;                 // the body the spring pulls
    glm::vec3 heldAnchor{0};       // the point of it that is pulled, in its own space
    float spring = 0, damper = 0, maxDistance = 0;
    std::vector<DragStep> steps;
};

// The drag of the knocked-out body with Bullet alone: the same bodies, shapes,
// joints, damping and spring, stepped as the engine steps them, with the casts
// of the drag's frame.
class BareDrag {
public:
    explicit BareDrag(const DragData& data);
    ~BareDrag();

    bool ready() const { return held_ != nullptr && !data_.steps.empty(); }
    std::size_t objectCount() const { return objects_.size(); }
    // Where the held body is now.
    glm::vec3 heldPosition() const;
    void frame();

private:
    struct Tag {
        int layer;
        bool trigger;
        bool dynamic;
    };
    struct Filter;

    btCollisionShape* shape(const ChaseShape& s, bool worldTriangles);
    void physicsStep(const DragStep& s);
    void beforeSubstep();
    void afterSubstep();
    void line(const glm::vec3& from, const glm::vec3& to, std::uint32_t mask);
    static void preTick(btDynamicsWorld* world, float seconds);
    static void postTick(btDynamicsWorld* world, float seconds);

    const DragData& data_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<Filter> filter_;
    std::vector<Tag> tags_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::unique_ptr<btMotionState>> motions_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<btRigidBody*> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
    std::vector<float> thickness_;  // per body, for the continuous sweeps
    std::vector<glm::vec3> startPosition_;
    std::vector<glm::quat> startRotation_;
    std::unique_ptr<btCapsuleShape> capsule_;
    std::unique_ptr<btCollisionObject> probe_;
    const btCollisionObject* player_ = nullptr;
    btRigidBody* held_ = nullptr;
    // The anchor over the current step, and the step's share done.
    glm::vec3 anchorFrom_{0}, anchorTo_{0};
    int substep_ = 0;
    std::size_t next_ = 0;
    double owed_ = 0;
};

}  // namespace bench
