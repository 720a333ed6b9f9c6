#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/ShapeKind.h"

class btCollisionObject;
class btCollisionShape;
class btTriangleMesh;
class btMotionState;
class btCapsuleShape;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class dtNavMeshQuery;

namespace bench {

class BareDetourMesh;

// The game scene as Bullet and Detour see it, and what the enemy's chase asks
// of them frame by frame, recorded from a run of the game: the bare program
// replays it with the libraries alone.
struct ChaseShape {
    platform::ShapeKind kind;
    glm::mat4 frame;
    glm::vec3 size;
    std::vector<glm::vec3> triangles;  // world points for meshes
    bool trigger;
    int layer;
};

struct ChaseBody {
    float mass;
    bool kinematic;
    int layer;
    glm::mat4 pose;
    std::vector<ChaseShape> shapes;  // frames in world space at `pose`
};

// One frame of the game's chase.
struct ChaseStep {
    std::vector<glm::mat4> poses;  // of ChaseData::moving, in order
    glm::vec3 capsuleCenter{0};     // the player's capsule, for his controller's casts
    glm::vec3 eyes{0}, player{0};   // the enemy's line of sight
    glm::vec3 corrector{0}, listener{0};  // the voice's occlusion line
    glm::vec3 viewOrigin{0}, viewDirection{0, 0, 1};  // the player's view ray
    glm::vec3 enemy{0}, target{0};  // the agent and the destination the sight gives it
    float agentStep = 0;            // how far the agent walks this frame
    bool footstep = false;          // the floor line under him
};

struct ChaseData {
    std::vector<ChaseShape> statics;
    std::vector<ChaseBody> bodies;
    std::vector<int> moving;  // bodies whose poses each step sets (kinematic ones that move)
    std::uint32_t masks[32] = {};
    float capsuleRadius = 0.3f, capsuleHeight = 1.8f;
    std::uint32_t playerMask = 0;
    int playerShape = -1;  // among statics or -1; the controller's casts skip it
    int playerBody = -1;   // among bodies or -1
    float viewDistance = 0;
    std::uint32_t viewMask = 0, sightMask = 0, occlusionMask = 0, floorMask = 0;
    float stepSeconds = 0.02f;
    int substeps = 2;
    float gravityY = -9.81f;
    double frameSeconds = 1.0 / 60.0;
    // The walkable triangles of the engine's mesh and its agent settings.
    std::vector<glm::vec3> navigationTriangles;
    float cellSize = 0.1f, cellHeight = 0.05f, agentHeight = 1.8f, agentRadius = 0.3f, agentMaxClimb = 0.4f,
          agentMaxSlope = 45;
    std::vector<ChaseStep> steps;
};

class BareChase {
public:
    explicit BareChase(const ChaseData& data);
    ~BareChase();

    bool ready() const { return query_ != nullptr && !data_.steps.empty(); }
    std::size_t objectCount() const { return objects_.size(); }
    // The next recorded frame, as the game's frame did it.
    void frame();

private:
    btCollisionShape* shape(const ChaseShape& s, bool worldTriangles);
    void physicsStep(const ChaseStep& s);
    void line(const glm::vec3& from, const glm::vec3& to, std::uint32_t mask);

    struct Tag {
        int layer;
        bool trigger;
        bool dynamic;
    };

    const ChaseData& data_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    struct Filter;
    std::unique_ptr<Filter> filter_;
    std::vector<Tag> tags_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::unique_ptr<btMotionState>> motions_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<btCollisionObject*> bodyObjects_;
    std::unique_ptr<btCapsuleShape> capsule_;
    std::unique_ptr<btCollisionObject> probe_;
    const btCollisionObject* player_ = nullptr;
    std::unique_ptr<BareDetourMesh> navigation_;
    dtNavMeshQuery* query_ = nullptr;  // navigation_'s
    std::size_t next_ = 0;
    double owed_ = 0;
};

}  // namespace bench
