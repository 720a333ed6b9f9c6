/*
 * Builds one jointed body as a flat list of bones and generates the low-poly shape for each mesh
 * stem. The list is assembled once, on the first call of enemy(), and shared read-only afterwards.
 * The queries work on indices into it, and the path and position walks climb the parent indices
 * until they reach the root's -1. Colliders and mesh outlines are separate numbers joined only by
 * the stem string, so a bone that is resized needs its rings in meshFor() changed as well.
 */
#include "tools/rig/Skeleton.h"

namespace tools::rig {

namespace {

using glm::vec3;
using Ring = LowPolyMesh::Ring;
using Bone = Skeleton::Bone;

Bone capsule(std::string name, int parent, vec3 offset, float radius, float length, float mass, std::string mesh) {
    Bone b;
    b.name = std::move(name);
    b.parent = parent;
    b.offset = offset;
    b.shape = Skeleton::Shape::Capsule;
    // Limbs hang from their joint along -y and reach the next one.
    b.colliderCentre = vec3(0, -length / 2, 0);
    // The height counts the caps, so the collider spans y = 0 to -length: a forearm of 0.26 ends
    // just where the hand's offset of -0.26 puts the wrist.
    b.size = vec3(radius, length, 0);
    b.mass = mass;
    b.mesh = std::move(mesh);
    return b;
}

Bone box(std::string name, int parent, vec3 offset, vec3 centre, vec3 size, float mass, std::string mesh) {
    Bone b;
    b.name = std::move(name);
    b.parent = parent;
    b.offset = offset;
    b.shape = Skeleton::Shape::Box;
    b.colliderCentre = centre;
    b.size = size;
    b.mass = mass;
    b.mesh = std::move(mesh);
    return b;
}

// Changes the bone in place and returns the same one, so the call can be nested in add(). The list
// receives a copy, so fields such as `agarrable` must be set before add(); later changes to the
// local bone are lost.
Bone& coneTwist(Bone& b, vec3 axis, float swing1, float swing2, float twist) {
    b.joint = Skeleton::JointKind::ConeTwist;
    b.axis = axis;
    b.swing1 = swing1;
    b.swing2 = swing2;
    b.twist = twist;
    return b;
}

// The axis is fixed to x, so the sign of the range decides which way the joint folds. A positive
// turn carries a limb hanging along -y towards -z, his back; a negative one carries it towards +z,
// his front.
Bone& hinge(Bone& b, float minAngle, float maxAngle) {
    b.joint = Skeleton::JointKind::Hinge;
    b.axis = vec3(1, 0, 0);
    b.minAngle = minAngle;
    b.maxAngle = maxAngle;
    return b;
}

std::vector<Bone> enemyBones() {
    std::vector<Bone> bones;
    // The returned index is the only source of parent numbers below, which keeps parents ahead of
    // their children in the list.
    auto add = [&](Bone b) {
        bones.push_back(std::move(b));
        return static_cast<int>(bones.size()) - 1;
    };
    // Masses after the usual share of each segment in an adult of about 77 kg.
    const int cadera = add(box("Cadera", -1, {0, 0.98f, 0}, {0, 0, 0}, {0.30f, 0.22f, 0.20f}, 11, "cadera"));
    Bone columna = box("Columna", cadera, {0, 0.12f, 0}, {0, 0.10f, 0}, {0.26f, 0.20f, 0.18f}, 10, "columna");
    // The cone's axis follows the bone's own direction: +y for the trunk, neck and head, -y for
    // the limbs that hang.
    const int iColumna = add(coneTwist(columna, {0, 1, 0}, 30, 20, 20));
    Bone pecho = box("Pecho", iColumna, {0, 0.20f, 0}, {0, 0.12f, 0}, {0.34f, 0.26f, 0.22f}, 16, "pecho");
    const int iPecho = add(coneTwist(pecho, {0, 1, 0}, 25, 15, 20));
    Bone cuello = capsule("Cuello", iPecho, {0, 0.22f, 0}, 0.05f, 0.12f, 1.5f, "cuello");
    // The neck rises from its joint, so the hanging centre of -0.06 set by capsule() is replaced;
    // the collider now spans -0.01 to 0.11, around the head's joint at 0.10.
    cuello.colliderCentre = vec3(0, 0.05f, 0);
    const int iCuello = add(coneTwist(cuello, {0, 1, 0}, 35, 30, 40));
    Bone cabeza;
    cabeza.name = "Cabeza";
    cabeza.parent = iCuello;
    cabeza.offset = vec3(0, 0.10f, 0);
    cabeza.shape = Skeleton::Shape::Sphere;
    cabeza.colliderCentre = vec3(0, 0.10f, 0.01f);
    cabeza.size = vec3(0.11f, 0, 0);
    cabeza.mass = 5;
    cabeza.mesh = "cabeza";
    add(coneTwist(cabeza, {0, 1, 0}, 30, 25, 45));

    for (int side : {-1, 1}) {
        const bool left = side < 0;
        // The ending agrees with the Spanish noun (\"Brazo izquierdo\" but \"Mano izquierda\"),
        // and index() needs the exact spelling.
        const std::string arm = left ? " izquierdo" : " derecho", hand = left ? " izquierda" : " derecha";
        Bone brazo = capsule("Brazo" + arm, iPecho, {0.22f * side, 0.17f, 0}, 0.055f, 0.30f, 2.2f, "brazo");
        const int iBrazo = add(coneTwist(brazo, {0, -1, 0}, 80, 70, 40));
        Bone antebrazo = capsule("Antebrazo" + arm, iBrazo, {0, -0.30f, 0}, 0.045f, 0.26f, 1.3f, "antebrazo");
        antebrazo.agarrable = true;
        // The forearm folds forwards: a turn about -x.
        const int iAntebrazo = add(hinge(antebrazo, -145, 0));
        Bone mano = box("Mano" + hand, iAntebrazo, {0, -0.26f, 0}, {0, -0.085f, 0}, {0.05f, 0.17f, 0.09f}, 0.5f, "mano");
        mano.agarrable = true;
        add(coneTwist(mano, {0, -1, 0}, 50, 35, 25));
    }
    for (int side : {-1, 1}) {
        const bool left = side < 0;
        const std::string leg = left ? " izquierdo" : " derecho", shin = left ? " izquierda" : " derecha";
        Bone muslo = capsule("Muslo" + leg, cadera, {0.09f * side, -0.06f, 0}, 0.068f, 0.44f, 8, "muslo");
        const int iMuslo = add(coneTwist(muslo, {0, -1, 0}, 60, 30, 20));
        Bone pierna = capsule("Pierna" + shin, iMuslo, {0, -0.44f, 0}, 0.052f, 0.40f, 3.6f, "pierna");
        pierna.agarrable = true;
        // The shin folds backwards: a turn about +x.
        const int iPierna = add(hinge(pierna, 0, 145));
        // Lands the sole on the floor: the ankle stands at 0.98 - 0.06 - 0.44 - 0.40 = 0.08, and a
        // box 0.08 high centred 0.04 below it reaches down to 0. Changing a leg length or the hip
        // height breaks this unless another offset makes up for it.
        Bone pie = box("Pie" + leg, iPierna, {0, -0.40f, 0}, {0, -0.04f, 0.06f}, {0.10f, 0.08f, 0.25f}, 1.1f, "pie");
        pie.agarrable = true;
        add(hinge(pie, -45, 50));
    }
    return bones;
}

}  // namespace

const Skeleton& Skeleton::enemy() {
    static const Skeleton skeleton = [] {
        Skeleton s;
        s.bones_ = enemyBones();
        return s;
    }();
    return skeleton;
}

// Returns the first exact match, or -1 for an unknown name; check for -1 before calling path(),
// which uses its argument as an index straight away.
int Skeleton::index(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Starts at the bone and puts each ancestor in front: \"Pecho\", then \"Columna/Pecho\", then
// \"Cadera/Columna/Pecho\".
std::string Skeleton::path(int bone) const {
    std::string out = bones_[static_cast<size_t>(bone)].name;
    for (int p = bones_[static_cast<size_t>(bone)].parent; p >= 0; p = bones_[static_cast<size_t>(p)].parent)
        out = bones_[static_cast<size_t>(p)].name + "/" + out;
    return out;
}

glm::vec3 Skeleton::restPosition(int bone) const {
    glm::vec3 p(0);
    for (int b = bone; b >= 0; b = bones_[static_cast<size_t>(b)].parent) p += bones_[static_cast<size_t>(b)].offset;
    return p;
}

// The bones add up to about 76.9 kg: 43.5 for trunk, neck and head, 8 for the arms and 25.4 for
// the legs.
float Skeleton::totalMass() const {
    float m = 0;
    for (const Bone& b : bones_) m += b.mass;
    return m;
}

LowPolyMesh Skeleton::meshFor(const std::string& stem) {
    LowPolyMesh m;
    const vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Around the bone's line (y), u across (x) and v front to back (z).
    auto along = [&](std::vector<Ring> rings, int sides) { m.addLoft(rings, sides, x, z); };
    // Each ring is a centre and two half-widths. Limb outlines run slightly past their joints so
    // that neighbours overlap and a bend opens no gap: the upper arm ends at -0.31, while the
    // forearm's mesh begins at -0.29, 0.01 above its joint at -0.30. Ring centres stay at x = 0,
    // which lets left and right share a mesh.
    if (stem == "cadera")
        along({{{0, -0.13f, 0}, 0.13f, 0.09f}, {{0, -0.07f, 0}, 0.165f, 0.105f}, {{0, 0.06f, 0}, 0.16f, 0.10f},
               {{0, 0.12f, 0}, 0.15f, 0.095f}}, 8);
    else if (stem == "columna")
        along({{{0, -0.01f, 0}, 0.15f, 0.095f}, {{0, 0.10f, 0.005f}, 0.145f, 0.10f}, {{0, 0.21f, 0}, 0.16f, 0.105f}}, 8);
    else if (stem == "pecho")
        along({{{0, -0.01f, 0}, 0.16f, 0.105f}, {{0, 0.10f, 0.005f}, 0.18f, 0.12f}, {{0, 0.19f, 0}, 0.20f, 0.115f},
               {{0, 0.245f, 0}, 0.17f, 0.09f}, {{0, 0.27f, 0}, 0.07f, 0.06f}}, 8);
    else if (stem == "cuello")
        along({{{0, -0.02f, 0}, 0.055f, 0.055f}, {{0, 0.13f, 0}, 0.05f, 0.05f}}, 8);
    else if (stem == "cabeza")
        along({{{0, -0.01f, 0}, 0.05f, 0.05f}, {{0, 0.02f, 0.02f}, 0.07f, 0.08f}, {{0, 0.07f, 0.015f}, 0.085f, 0.10f},
               {{0, 0.13f, 0.005f}, 0.095f, 0.105f}, {{0, 0.18f, 0}, 0.085f, 0.095f}, {{0, 0.215f, 0}, 0.05f, 0.06f},
               {{0, 0.23f, 0}, 0, 0}}, 10);
    else if (stem == "brazo")
        along({{{0, 0.03f, 0}, 0.06f, 0.06f}, {{0, -0.15f, 0}, 0.058f, 0.056f}, {{0, -0.31f, 0}, 0.047f, 0.047f}}, 8);
    else if (stem == "antebrazo")
        along({{{0, 0.01f, 0}, 0.049f, 0.049f}, {{0, -0.09f, 0}, 0.05f, 0.048f}, {{0, -0.27f, 0}, 0.035f, 0.033f}}, 8);
    else if (stem == "mano")
        along({{{0, 0, 0}, 0.022f, 0.04f}, {{0, -0.08f, 0.005f}, 0.026f, 0.05f}, {{0, -0.15f, 0.01f}, 0.02f, 0.045f},
               {{0, -0.19f, 0.01f}, 0.012f, 0.03f}}, 6);
    else if (stem == "muslo")
        along({{{0, 0.03f, 0}, 0.085f, 0.085f}, {{0, -0.20f, 0}, 0.072f, 0.075f}, {{0, -0.45f, 0}, 0.056f, 0.058f}}, 8);
    else if (stem == "pierna")
        along({{{0, 0.01f, 0}, 0.058f, 0.06f}, {{0, -0.13f, -0.005f}, 0.06f, 0.065f}, {{0, -0.41f, 0}, 0.042f, 0.045f}}, 8);
    else if (stem == "pie")
        // A boot along the foot (z), its sole on the floor.
        m.addLoft({{{0, -0.035f, -0.07f}, 0.05f, 0.045f}, {{0, -0.04f, 0.05f}, 0.055f, 0.04f},
                   {{0, -0.045f, 0.17f}, 0.05f, 0.03f}, {{0, -0.05f, 0.20f}, 0.035f, 0.02f}}, 8, x, y, 22.5f);
    else if (stem == "ojos") {
        // No bone names the eye and mouth stems, so they must be asked for separately; their
        // coordinates fit the front of the \"cabeza\" shape.
        m.addBox({-0.035f, 0.115f, 0.095f}, {0.018f, 0.008f, 0.01f});
        m.addBox({0.035f, 0.115f, 0.095f}, {0.018f, 0.008f, 0.01f});
    } else if (stem == "boca_superior")
        m.addBox({0, 0.055f, 0.10f}, {0.03f, 0.005f, 0.01f});
    else if (stem == "boca_inferior")
        m.addBox({0, 0.04f, 0.095f}, {0.028f, 0.005f, 0.01f});
    // A stem that matches no branch yields an empty mesh, with no error.
    return m;
}

// Modelled along +z with the origin inside the grip, so weaponOffset(), equal to the hand
// collider's centre, places the grip in the fist.
LowPolyMesh Skeleton::weapon() {
    LowPolyMesh m;
    const vec3 x(1, 0, 0), y(0, 1, 0);
    // The grip, in the fist, then the guard and a long blade of diamond
    // section (its edges up and down) curving up to the point.
    m.addLoft({{{0, 0, -0.05f}, 0.014f, 0.017f}, {{0, 0, 0.08f}, 0.014f, 0.017f}}, 6, x, y);
    m.addBox({0, 0, 0.085f}, {0.008f, 0.03f, 0.006f});
    // Four sides give the diamond section, and the last ring has zero width, closing the blade to
    // a point at z = 0.58.
    m.addLoft({{{0, 0, 0.09f}, 0.003f, 0.022f}, {{0, 0.005f, 0.30f}, 0.0035f, 0.028f}, {{0, 0.012f, 0.48f}, 0.003f, 0.03f},
               {{0, 0, 0.56f}, 0.002f, 0.012f}, {{0, -0.01f, 0.58f}, 0, 0}}, 4, x, y);
    return m;
}

}  // namespace tools::rig
