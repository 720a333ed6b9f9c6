/*
 * Turns a triangle mesh into a Bullet shape: a convex hull with its face planes, or a bounding
 * volume tree over the triangles. The mesh comes from current(), which puts the inline arrays
 * before the file. Bullet's triangle shapes read the vertices and indices in place, so the mesh,
 * the index array and the unscaled tree are kept as members and must outlive the shapes built on
 * them.
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/physics/BulletMath.h"

namespace platform {

namespace {
bool unitScale(const vec3& s) { return std::abs(s.x - 1) < 1e-5f && std::abs(s.y - 1) < 1e-5f && std::abs(s.z - 1) < 1e-5f; }
constexpr float hullMargin = 0.005f;
}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::declare(ClassBuilder<MeshCollider>& c) {
    c.inherit<Collider>()
        .field("mesh", &MeshCollider::file_)
        .field("vertices", &MeshCollider::vertices_)
        .field("triangles", &MeshCollider::triangles_)
        .field("convex", &MeshCollider::convex_);
}

void MeshCollider::setConvex(bool convex) {
    if (convex == convex_) return;
    convex_ = convex;
    shapeChanged();
}

// Clears the inline arrays as well as the path, since current() would otherwise go on returning
// the inline triangles.
void MeshCollider::setMesh(std::shared_ptr<CollisionMesh> mesh) {
    file_.path.clear();
    file_.value = std::move(mesh);
    vertices_.clear();
    triangles_.clear();
    inline_.reset();
    shapeChanged();
}

// The inline mesh is built on first use and then kept, so that repeated calls give the same
// pointer; buildShape() compares it with inUse_ to see whether its triangle array still fits.
std::shared_ptr<CollisionMesh> MeshCollider::current() const {
    if (!vertices_.empty() || !triangles_.empty()) {
        if (!inline_) {
            inline_ = std::make_shared<CollisionMesh>();
            inline_->vertices = vertices_;
            inline_->triangles = triangles_;
        }
        return inline_;
    }
    return file_.value;
}

std::shared_ptr<const CollisionMesh> MeshCollider::mesh() const { return current(); }

std::unique_ptr<btCollisionShape> MeshCollider::buildShape(const vec3& scale, std::string& problem) {
    std::shared_ptr<CollisionMesh> mesh = current();
    if (!mesh) {
        problem = file_.path.empty() ? "a mesh collider needs \"vertices\" and \"triangles\" or a \"mesh\" file"
                                     : "the mesh '" + file_.path + "' could not be loaded";
        return nullptr;
    }
    // The code below indexes vertices by the triangle list and divides by the vertex count without
    // checks of its own, so it relies on this one to turn bad meshes away.
    if (std::string p = mesh->problem(); !p.empty()) {
        problem = p;
        return nullptr;
    }
    planes_.clear();
    if (convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The false puts off the bounds until all points are in; recalcLocalAabb() then works them
        // out once.
        for (const vec3& v : mesh->vertices) hull->addPoint(bullet::toBt(v * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(hullMargin);
        // Outward planes of its faces, to tell inside from outside.
        vec3 middle(0);
        for (const vec3& v : mesh->vertices) middle += v * scale;
        middle /= static_cast<float>(mesh->vertices.size());
        for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
            const vec3 a = mesh->vertices[static_cast<size_t>(mesh->triangles[t])] * scale;
            const vec3 b = mesh->vertices[static_cast<size_t>(mesh->triangles[t + 1])] * scale;
            const vec3 c = mesh->vertices[static_cast<size_t>(mesh->triangles[t + 2])] * scale;
            vec3 n = glm::cross(b - a, c - a);
            // A triangle with almost no area has no usable normal, and normalizing it would divide
            // by nearly zero.
            if (glm::dot(n, n) < 1e-12f) continue;
            n = glm::normalize(n);
            // The average of the vertices lies within the hull, so a normal that faces it is
            // turned round, whatever the winding. For a unit cube around the origin the face at x
            // = 0.5 gets the normal (1, 0, 0) and w = -0.5.
            if (glm::dot(n, a - middle) < 0) n = -n;
            planes_.emplace_back(n, -glm::dot(n, a));
        }
        return hull;
    }
    // The unscaled tree reads from the triangle array, so it is dropped before the array is
    // replaced.
    if (inUse_ != mesh || !triangleArray_) {
        unscaled_.reset();
        inUse_ = mesh;
        triangleArray_ = std::make_unique<btTriangleIndexVertexArray>(
            mesh->triangleCount(), mesh->triangles.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(mesh->vertices.size()), reinterpret_cast<btScalar*>(mesh->vertices.data()),
            static_cast<int>(sizeof(vec3)));
    }
    // At unit scale the shape gets a tree of its own. Other scales share the unscaled tree, and
    // only the thin wrapper around it carries the scale.
    if (unitScale(scale)) return std::make_unique<btBvhTriangleMeshShape>(triangleArray_.get(), true);
    if (!unscaled_) unscaled_ = std::make_unique<btBvhTriangleMeshShape>(triangleArray_.get(), true);
    return std::make_unique<btScaledBvhTriangleMeshShape>(unscaled_.get(), bullet::toBt(scale));
}

void MeshCollider::appendShapeTriangles(const vec3& scale, std::vector<vec3>& out) const {
    std::shared_ptr<CollisionMesh> mesh = current();
    if (!mesh || !mesh->problem().empty()) return;
    for (int index : mesh->triangles) out.push_back(mesh->vertices[static_cast<size_t>(index)] * scale);
}

vec3 MeshCollider::debugSize(const vec3& scale) const {
    std::shared_ptr<CollisionMesh> mesh = current();
    if (!mesh || mesh->vertices.empty()) return vec3(0);
    vec3 lo(mesh->vertices.front() * scale), hi(lo);
    for (const vec3& v : mesh->vertices) {
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    return hi - lo;
}

bool MeshCollider::containsLocalPoint(const vec3& p, const vec3&) const {
    if (!convex_ || planes_.empty()) return false;
    for (const vec4& plane : planes_)
        if (glm::dot(vec3(plane), p) + plane.w >= 0) return false;
    return true;
}

}  // namespace platform
