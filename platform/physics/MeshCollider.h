#pragma once

#include <memory>

#include "platform/core/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMesh.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace platform {

// Triangles as a collider: a static triangle mesh, or, when `convex` is set,
// the convex hull of its vertices (which a dynamic body can carry and which
// has an inside for triggers and casts). The triangles come from the scene
// data itself ("vertices" and "triangles") or else from a mesh file under
// assets/meshes/ ("mesh"); see CollisionMesh for the format.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;
    static void declare(ClassBuilder<MeshCollider>& c);

    ShapeKind kind() const override { return convex_ ? ShapeKind::ConvexMesh : ShapeKind::Mesh; }
    bool convex() const { return convex_; }
    void setConvex(bool convex);
    void setMesh(std::shared_ptr<CollisionMesh> mesh);
    // The mesh in use: the inline triangles if any, else the file's.
    std::shared_ptr<const CollisionMesh> mesh() const;

protected:
    std::unique_ptr<btCollisionShape> buildShape(const vec3& scale, std::string& problem) override;
    void appendShapeTriangles(const vec3& scale, std::vector<vec3>& out) const override;
    vec3 debugSize(const vec3& scale) const override;
    bool containsLocalPoint(const vec3& point, const vec3& scale) const override;

private:
    std::shared_ptr<CollisionMesh> current() const;

    Asset<CollisionMesh> file_;
    std::vector<vec3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;

    mutable std::shared_ptr<CollisionMesh> inline_;
    std::shared_ptr<CollisionMesh> inUse_;  // what the Bullet shape reads from
    std::unique_ptr<btTriangleIndexVertexArray> triangleArray_;
    std::unique_ptr<btBvhTriangleMeshShape> unscaled_;
    std::vector<vec4> planes_;  // of a convex shape, outward, at the built scale
};

}  // namespace platform
