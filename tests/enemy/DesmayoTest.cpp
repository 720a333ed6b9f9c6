// The enemy's knock-out on his generated body: the ragdoll, the fade of his
// last three seconds down, the wake-up at the farthest waypoint, one
// knock-out at a time, and the player dragging the body.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "enemy/DragRigidbody.h"
#include "enemy/Hueso.h"
#include "enemy/Psicopata.h"
#include "world/player/Cartera.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/enemy/CasaDelEnemigo.h"

using encerrado::DragRigidbody;
using encerrado::Hueso;
using encerrado::Psicopata;
using platform::vec3;
using pruebas_enemigo::Casa;

namespace {

// Knock-out time with no EstadoJuego in the scene (Dificil).
constexpr double dormir = 15;

// Fixture shared by the knock-out tests. Its helpers look components up by object name and read
// the enemy's live state, so each result holds only for the frame in which it is asked. The looks
// and the bones are judged all or nothing: a body caught halfway between two states satisfies
// neither of the opposite checks.
class Desmayo : public pruebas_enemigo::CasaDelEnemigo {
protected:
    // The house with the body; the camera and the walking controller are
    // there for the drag. Runs the first frames.
    void cargarConCuerpo(Casa casa = {}) {
        casa.cuerpo = true;
        // The wallet, the camera and the controller go in front of whatever the test put in extra.
        // The comma is added only when there is something to follow it, since a trailing comma
        // would spoil the JSON list. The walking controller is loaded disabled and kinematic in a
        // far corner, so the tests set its speed and its moving flag by hand.
        casa.extra = R"({"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Camara", "position": [0, 1.6, 3], "components": [{"type": "Camera"}]},
          {"name": "FP", "position": [13, 0.9, 13], "components": [{"type": "RigidBody", "isKinematic": true},
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8},
            {"type": "FirstPersonController", "height": 1.8, "radius": 0.3, "enabled": false}]})" +
                     (casa.extra.empty() ? "" : ",\n" + casa.extra);
        cargar(casa);
        step();
    }
    double ahora() { return engine().time().now(); }
    void hastaElInstante(double t) {
        while (ahora() < t - 1e-9) step();
    }
    std::vector<Hueso*> huesos() { return engine().findObjectsOfType<Hueso>(); }
    // Gives the first bone of that kind in the order the engine lists them, or null when there is
    // none. It need not be the bone the player looks at.
    Hueso* primero(Hueso::Tipo tipo) {
        for (Hueso* h : huesos())
            if (h->tipo == tipo) return h;
        return nullptr;
    }
    platform::Animator& animador() { return *component<platform::Animator>("Cuerpo"); }
    platform::NavigationAgent& agente() { return *component<platform::NavigationAgent>("Psicopata"); }
    DragRigidbody& arrastre() { return *component<DragRigidbody>("Cuerpo"); }
    platform::FirstPersonController& caminar() { return *component<platform::FirstPersonController>("FP"); }
    const platform::Material* cuerpo() { return enemigo().mesh_psicopata->materials()[0].get(); }
    const platform::Material* arma() { return enemigo().chainsaw->materials()[0].get(); }
    // Compares materials by address, not by colour, so an equal copy would not count. The eyes,
    // both mouth parts, the body and the chainsaw must all carry their opaque material. A false
    // here does not mean transparente() is true, which is why the tests ask for each by name.
    bool opaco() {
        const Psicopata& p = enemigo();
        for (const platform::MeshRenderer* r : {p.psicopata_eyes.get(), p.psicopata_mouthT.get(), p.psicopata_mouthB.get()})
            if (r->materials()[0].get() != p.psicopata_albido.get()) return false;
        return cuerpo() == p.psicopata_albido.get() && arma() == p.chainsaw_albido.get();
    }
    bool transparente() {
        const Psicopata& p = enemigo();
        for (const platform::MeshRenderer* r : {p.psicopata_eyes.get(), p.psicopata_mouthT.get(), p.psicopata_mouthB.get()})
            if (r->materials()[0].get() != p.psicopata_transparente.get()) return false;
        return cuerpo() == p.psicopata_transparente.get() && arma() == p.chainsaw_transparente.get();
    }
    // A physical bone is not kinematic and has gravity; an animated one is the reverse. So
    // isKinematic() equal to fisicos is already a mismatch, as is useGravity() different from it.
    // A bone without a rigid body fails either way, and a list with no bones passes.
    bool todos_fisicos(bool fisicos) {
        for (Hueso* h : huesos()) {
            const platform::RigidBody* b = h->cuerpo_rigido.get();
            if (!b || b->isKinematic() == fisicos || b->useGravity() != fisicos) return false;
        }
        return true;
    }
};

TEST_F(Desmayo, TheBodyHasItsBonesPartsLooksAndDragComponent) {
    cargarConCuerpo();
    const Psicopata& p = enemigo();
    EXPECT_EQ(p.huesos.size(), 17u);
    EXPECT_EQ(p.drag_rigidbody.get(), &arrastre());
    EXPECT_FALSE(arrastre().enabled());
    EXPECT_TRUE(p.mesh_psicopata && p.psicopata_eyes && p.psicopata_mouthT && p.psicopata_mouthB && p.chainsaw);
    ASSERT_TRUE(p.psicopata_transparente && p.chainsaw_transparente);
    EXPECT_EQ(p.psicopata_transparente->blend(), platform::BlendMode::Transparent);
    EXPECT_EQ(p.chainsaw_transparente->blend(), platform::BlendMode::Transparent);
    EXPECT_TRUE(opaco());
    EXPECT_TRUE(todos_fisicos(false));
}

TEST_F(Desmayo, AKnockOutMakesTheBonesPhysicalAndStopsAnimatorAndAgent) {
  // Also on alert, when his solid box is on around the body.
  for (const bool alerta : {false, true}) {
    SCOPED_TRACE(alerta);
    // Loading again in each pass gives the second case a standing enemy instead of the one the
    // first case knocked down.
    cargarConCuerpo();
    enemigo().ColliderModoFantasmaActivado(alerta);
    step();
    // Taken before the knock-out as the reference for the fall: two seconds later the hip must be
    // more than half a metre lower, yet less than a metre away on the flat, with both heights set
    // to zero.
    const vec3 antes = posicion("Cadera");
    enemigo().ragdoll(true);
    EXPECT_TRUE(enemigo().desmayado);
    EXPECT_FALSE(animador().enabled());
    EXPECT_FALSE(agente().enabled());
    EXPECT_TRUE(arrastre().enabled());
    EXPECT_TRUE(todos_fisicos(true));
    // Continuous detection keeps a fast, thin limb from passing through the floor between two
    // physics steps.
    for (Hueso* h : huesos())
        EXPECT_EQ(h->cuerpo_rigido->collisionDetection(), platform::CollisionDetection::ContinuousDynamic);
    stepSeconds(2);
    // He collapses where he stood.
    EXPECT_LT(posicion("Cadera").y, antes.y - 0.5f);
    EXPECT_LT(glm::distance(vec3(posicion("Cadera").x, 0, posicion("Cadera").z), vec3(antes.x, 0, antes.z)), 1.0f);
    // Only the grabbable bones offer to be taken.
    EXPECT_EQ(primero(Hueso::Tipo::Agarrable)->accion, Hueso::Accion::Agarrar);
    EXPECT_EQ(primero(Hueso::Tipo::No_Agarrable)->accion, Hueso::Accion::SinAccion);
  }
}

TEST_F(Desmayo, ADartOnAnyBoneKnocksHimOutAndSendsThatBoneAlong) {
    for (const Hueso::Tipo tipo : {Hueso::Tipo::Agarrable, Hueso::Tipo::No_Agarrable}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        cargarConCuerpo();
        Hueso* hueso = primero(tipo);
        // The test never calls ragdoll() here: the push on the bone has to bring on the knock-out
        // by itself, and the bone must already be physical to keep the velocity.
        hueso->aplicar_fuerza(vec3(0, 0, 2));
        EXPECT_TRUE(enemigo().desmayado);
        EXPECT_TRUE(todos_fisicos(true));
        // Read with no frame in between, so gravity and the joints have not yet altered it. A push
        // of 2 along z must give 3.4, which is 1.7 times as much, for both kinds of bone.
        const vec3 v = hueso->cuerpo_rigido->velocity();
        EXPECT_NEAR(v.z, 3.4f, 1e-4f);
        EXPECT_NEAR(v.x, 0, 1e-4f);
    }
}

TEST_F(Desmayo, TheBodyFadesOverItsLastThreeSecondsOncePerPhysicsStep) {
    cargarConCuerpo();
    // The clock is read right before the hit with no frame between them, so the times below count
    // from the knock-out itself. With 15 s of sleep the fade begins at 12 s, and the first check
    // falls at 11.9 s.
    const double golpe = ahora();
    enemigo().ragdoll(true);
    hastaElInstante(golpe + dormir - 3 - 0.1);
    EXPECT_TRUE(opaco());
    const double inicio = golpe + dormir - 3;
    // Seconds into the fade, and the alpha then.
    const struct {
        double t;
        // The alpha falls in a straight line, 1 - t / 3: at 0.75 s it is 0.75, at 2.25 s it is
        // 0.25. The tolerance of 0.03 equals 0.09 s of fade, room for a time that lands between
        // two steps.
        float alfa;
    } tabla[] = {{0.1, 0.967f}, {0.75, 0.75f}, {1.5, 0.5f}, {2.25, 0.25f}, {2.9, 0.033f}};
    for (const auto& fila : tabla) {
        SCOPED_TRACE(fila.t);
        hastaElInstante(inicio + fila.t);
        EXPECT_TRUE(transparente());
        EXPECT_NEAR(enemigo().psicopata_transparente->color().a, fila.alfa, 0.03f);
        EXPECT_NEAR(enemigo().chainsaw_transparente->color().a, fila.alfa, 0.03f);
        // Only the alpha may move; the red channel stays at full.
        EXPECT_EQ(enemigo().psicopata_transparente->color().r, 1.0f);
        EXPECT_TRUE(enemigo().desmayado);
    }
    hastaElInstante(golpe + dormir + 0.1);
    EXPECT_TRUE(opaco());
    EXPECT_FALSE(enemigo().desmayado);
}

TEST_F(Desmayo, TheFadeChangesOnlyAtPhysicsSteps) {
    cargarConCuerpo();
    enemigo().ragdoll(true);
    // That is 12.5 s after the hit, half a second into the fade, with the alpha near 0.83 and
    // plenty left to lose.
    stepSeconds(dormir - 3 + 0.5);
    // Frames much shorter than a physics step: the alpha holds between steps.
    const float alfa = enemigo().psicopata_transparente->color().a;
    int cambios = 0;
    float previo = alfa;
    for (int i = 0; i < 20; ++i) {
        step(1, 0.002);
        const float a = enemigo().psicopata_transparente->color().a;
        if (a != previo) ++cambios;
        previo = a;
    }
    // 0.04 s: two physics steps.
    EXPECT_LE(cambios, 2);
    // Without this check a fade that had stopped altogether would also pass the upper limit on
    // changes.
    EXPECT_LT(previo, alfa);
}

TEST_F(Desmayo, HeWakesUpOpaqueAtTheFarthestWaypointFacingTheWorldsForward) {
    Casa casa;
    // From the player the third point is about 22.8 m away, the second 19.0 m, the fourth 8.9 m
    // and the first 4.1 m. The winner is neither first nor last in the list, so taking either end
    // would fail.
    casa.jugador = {0, 0.9f, 12};
    casa.puntos = {{0, 0, 8}, {6, 0, -6}, {-6, 0, -10}, {4, 0, 4}};
    cargarConCuerpo(casa);
    // Turned away on purpose: if the wake-up left this rotation alone, the w of his quaternion
    // would be cos 60 = 0.5 and not 1.
    find("Psicopata")->transform().setEulerAngles(vec3(0, 120, 0));
    const double golpe = ahora();
    enemigo().ragdoll(true);
    hastaElInstante(golpe + dormir - 0.05);
    EXPECT_TRUE(enemigo().desmayado);
    hastaElInstante(golpe + dormir + 0.05);
    const Psicopata& p = enemigo();
    EXPECT_FALSE(p.desmayado);
    EXPECT_TRUE(animador().enabled());
    EXPECT_TRUE(agente().enabled());
    EXPECT_FALSE(arrastre().enabled());
    EXPECT_TRUE(todos_fisicos(false));
    EXPECT_TRUE(opaco());
    const vec3 donde = posicion("Psicopata");
    EXPECT_NEAR(donde.x, -6, 0.05f);
    EXPECT_NEAR(donde.z, -10, 0.05f);
    const platform::quat giro = find("Psicopata")->transform().rotation();
    // A quaternion and its negative are the same rotation, so w may be 1 or -1 when he faces
    // forward; hence the absolute value.
    EXPECT_NEAR(std::abs(giro.w), 1.0f, 1e-4f);
    // His animation puts the bones back on him, not where the body lay.
    step(3);
    const vec3 cadera = posicion("Cadera");
    EXPECT_LT(glm::length(platform::vec2(cadera.x - donde.x, cadera.z - donde.z)), 0.3f);
    EXPECT_GT(cadera.y, donde.y + 0.8f);
}

TEST_F(Desmayo, TheFarthestWaypointIsAStraightLineAndTheFirstWinsTies) {
    const struct {
        const char* caso;
        vec3 jugador;
        std::vector<vec3> puntos;
        // In the tie, three points lie 5 m off on the flat and the earliest of them wins. In the
        // height row, the second point is about 5.5 m from the player against 4.1 m, though on the
        // flat it would lose by 2 m to 4 m.
        vec3 esperado;
    } casos[] = {
        {"tie: the first", {0, 0.9f, 0}, {{1, 0, 0}, {5, 0, 0}, {-5, 0, 0}, {0, 0, 5}}, {5, 0, 0}},
        {"the first alone", {0, 0.9f, 0}, {{3, 0, 3}}, {3, 0, 3}},
        {"height counts", {0, 0.9f, 0}, {{4, 0, 0}, {0, 6, 2}}, {0, 6, 2}},
        {"the first is farthest", {10, 0.9f, 10}, {{-8, 0, -8}, {0, 0, 0}, {5, 0, 5}}, {-8, 0, -8}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Casa casa;
        casa.jugador = c.jugador;
        casa.puntos = c.puntos;
        // Loaded without the generated body: choosing the waypoint does not depend on it.
        cargar(casa);
        step();
        const vec3 p = enemigo().punto_mas_lejano();
        EXPECT_NEAR(glm::distance(p, c.esperado), 0.0f, 1e-4f);
    }
}

TEST_F(Desmayo, OneKnockOutAtATimeAHitWhileDownStartsHisTimeAgain) {
    // Seconds after the first hit of the second one: before the fade, and in it.
    for (const double segundo : {8.0, 13.0}) {
        SCOPED_TRACE(segundo);
        cargarConCuerpo();
        const double golpe = ahora();
        enemigo().ragdoll(true);
        hastaElInstante(golpe + segundo);
        // The second hit restarts the full 15 s. Hit again at 13 s, he fades from 25 s and wakes
        // at 28 s. The looks are checked before any frame runs, so this call itself must put the
        // opaque materials back.
        enemigo().ragdoll(true);
        // A fade under way gives way to the opaque looks at once.
        EXPECT_TRUE(opaco());
        // At 15.5 s the first hit's wake-up time is past; he must still be down, or the old count
        // was left running.
        hastaElInstante(golpe + dormir + 0.5);
        EXPECT_TRUE(enemigo().desmayado);
        hastaElInstante(golpe + segundo + dormir - 3 - 0.1);
        EXPECT_TRUE(enemigo().desmayado);
        EXPECT_TRUE(opaco());
        hastaElInstante(golpe + segundo + dormir - 1.5);
        EXPECT_TRUE(transparente());
        EXPECT_NEAR(enemigo().psicopata_transparente->color().a, 0.5f, 0.03f);
        hastaElInstante(golpe + segundo + dormir + 0.1);
        EXPECT_FALSE(enemigo().desmayado);
        EXPECT_TRUE(opaco());
        // Nothing left over knocks him out or fades him again.
        stepSeconds(dormir);
        EXPECT_FALSE(enemigo().desmayado);
        EXPECT_TRUE(opaco());
    }
}

// Held by a heavy bone or by a hand of half a kilo, the whole body of some
// 80 kg follows the player at the dragging pace.
TEST_F(Desmayo, DraggingPullsTheBodyAndEndsWithWalkAndDampingRestored) {
    const struct {
        const char* hueso;  // the bone the player looks down at
    } casos[] = {{"Cadera"}, {"Muslo derecho"}, {"Mano derecha"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hueso);
        cargarConCuerpo();
        // Different from the dragging pace of 2, so the end of the test can tell a restored speed
        // from one that was never changed back.
        caminar().setWalkingSpeed(3.5f);
        enemigo().ragdoll(true);
        stepSeconds(2);
        // The player looks down at the fallen body and takes a limb.
        auto& camara = find("Camara")->transform();
        // The small offset in z keeps the view from being exactly vertical, where lookAt has no
        // clear up direction.
        camara.setPosition(posicion(c.hueso) + vec3(0, 1.5f, 0.3f));
        camara.lookAt(posicion(c.hueso));
        Hueso* mano = primero(Hueso::Tipo::Agarrable);
        ASSERT_NE(mano, nullptr);
        // Taking the limb only records it in the wallet and asks for the drag. The hold itself is
        // checked after the next frame, so the joint must not be read before that step.
        mano->accion_general();
        EXPECT_EQ(encerrado::Cartera::cartera->hueso_en_mano.get(), mano);
        EXPECT_TRUE(arrastre().arrastrar);
        step();
        ASSERT_TRUE(arrastre().esta_arrastrando);
        // The bone the view ray struck is held, whichever was taken.
        platform::RigidBody* tomado = arrastre().m_SpringJoint->connectedBody();
        ASSERT_NE(tomado, nullptr);
        EXPECT_EQ(tomado->object().name(), c.hueso);
        EXPECT_FALSE(tomado->isKinematic());
        EXPECT_FLOAT_EQ(caminar().walkingSpeed(), 2);
        EXPECT_FLOAT_EQ(tomado->linearDamping(), DragRigidbody::k_Drag);
        EXPECT_FLOAT_EQ(tomado->angularDamping(), DragRigidbody::k_AngularDrag);

        // He backs off 6 m at the dragging pace, 2 m a second.
        const vec3 desde = tomado->transform().position();
        const vec3 cadera = posicion("Cadera");
        // All the way the held bone stays within reach of the point in front
        // of him: no limb flung off by too stiff a spring.
        const platform::Transform& ancla = find("Rigidbody dragger")->transform();
        float lejos = 0;
        // 150 frames of 0.04 m make the 6 m and take 3 s. With the 2 s of falling and the second
        // of rest after it, the test ends well before the fade at 12 s.
        for (int i = 0; i < 150; ++i) {
            camara.setPosition(camara.position() + vec3(0, 0, 0.04f));
            step();
            lejos = std::max(lejos, glm::distance(tomado->transform().position(), ancla.position()));
        }
        stepSeconds(1);
        EXPECT_LT(lejos, 0.8f);
        EXPECT_GT(tomado->transform().position().z - desde.z, 4.0f);
        // The hip must cover the distance too, not just the held bone; otherwise a stretched limb
        // would pass for a dragged body. Four of the six metres leave room for the body to lag
        // behind.
        EXPECT_GT(posicion("Cadera").z - cadera.z, 4.0f);
        EXPECT_LT(glm::distance(tomado->transform().position(), ancla.position()), 0.5f);
        EXPECT_FLOAT_EQ(caminar().walkingSpeed(), 2);

        // Letting go empties the wallet at once, but the joint, the walking speed and the damping
        // are checked only after a frame has run.
        mano->accion_secundaria(false);
        EXPECT_EQ(encerrado::Cartera::cartera->hueso_en_mano.get(), nullptr);
        step();
        EXPECT_FALSE(arrastre().esta_arrastrando);
        // The joint itself outlives the drag and merely loses its connected body, so m_SpringJoint
        // can still be read here.
        EXPECT_EQ(arrastre().m_SpringJoint->connectedBody(), nullptr);
        EXPECT_FLOAT_EQ(caminar().walkingSpeed(), 3.5f);
        // The bone's own damping, as the generated rig gives it.
        EXPECT_FLOAT_EQ(tomado->linearDamping(), 0.05f);
        EXPECT_FLOAT_EQ(tomado->angularDamping(), 0.85f);
    }
}

TEST_F(Desmayo, TheDragSoundPlaysWhileHeDragsTheBodyAndWalks) {
    cargarConCuerpo();
    enemigo().ragdoll(true);
    stepSeconds(2);
    auto& camara = find("Camara")->transform();
    camara.setPosition(posicion("Cadera") + vec3(0, 1.2f, 1.2f));
    camara.lookAt(posicion("Cadera"));
    auto* sonido = component<platform::AudioSource>("Extra");
    // Walking alone must stay silent. The sound needs both the held body and the moving flag, and
    // the steps below take away one at a time.
    caminar().enMovimiento = true;
    step();
    EXPECT_FALSE(sonido->isPlaying()) << "walking without the body";
    Hueso* mano = primero(Hueso::Tipo::Agarrable);
    mano->accion_general();
    step(2);
    ASSERT_TRUE(arrastre().esta_arrastrando);
    EXPECT_TRUE(sonido->isPlaying());
    caminar().enMovimiento = false;
    step();
    EXPECT_FALSE(sonido->isPlaying()) << "standing with the body";
    caminar().enMovimiento = true;
    step();
    EXPECT_TRUE(sonido->isPlaying());
    mano->accion_secundaria(false);
    step(2);
    EXPECT_FALSE(sonido->isPlaying());
}

TEST_F(Desmayo, AWakeUpDuringADragLetsTheBoneGoAndRestoresTheWalk) {
    cargarConCuerpo();
    caminar().setWalkingSpeed(4);
    const double golpe = ahora();
    enemigo().ragdoll(true);
    stepSeconds(2);
    auto& camara = find("Camara")->transform();
    camara.setPosition(posicion("Cadera") + vec3(0, 1.2f, 1.2f));
    camara.lookAt(posicion("Cadera"));
    primero(Hueso::Tipo::Agarrable)->accion_general();
    step(2);
    ASSERT_TRUE(arrastre().esta_arrastrando);
    // Nobody lets the bone go here: accion_secundaria() is not called, so the wake-up at 15 s has
    // to end the drag and give back the speed of 4.
    hastaElInstante(golpe + dormir + 0.1);
    step(2);
    EXPECT_FALSE(arrastre().arrastrar);
    EXPECT_FALSE(arrastre().esta_arrastrando);
    EXPECT_FLOAT_EQ(caminar().walkingSpeed(), 4);
}

TEST_F(Desmayo, TheHeldPointStaysWithinReachAboveTheFloorWhereThereIsOne) {
    // The camera high above the body, over the floor or beyond its edge.
    const struct {
        const char* caso;
        vec3 camara;
        bool recortado;
    } casos[] = {{"over the floor", {2, 6, 0}, true}, {"no floor below", {16, 6, 0}, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cargarConCuerpo();
        enemigo().ragdoll(true);
        stepSeconds(2);
        auto& camara = find("Camara")->transform();
        camara.setPosition(c.camara);
        camara.lookAt(posicion("Cadera"));
        primero(Hueso::Tipo::Agarrable)->accion_general();
        step(2);
        ASSERT_TRUE(arrastre().esta_arrastrando);
        const platform::SceneObject* ancla = find("Rigidbody dragger");
        ASSERT_NE(ancla, nullptr);
        // The height of the point distancia metres along the view, before any limit. Beyond the
        // floor's edge the held point must stay there; over the floor it must come down to
        // altura_maxima.
        const float delante = (camara.position() + camara.forward() * arrastre().distancia).y;
        EXPECT_NEAR(ancla->transform().position().y, c.recortado ? DragRigidbody::altura_maxima : delante, 0.01f);
    }
}

}  // namespace
