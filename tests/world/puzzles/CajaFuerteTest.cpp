// The mirror and the safe behind it: the hammer breaks the mirror once, its
// shards fall spinning; the safe offers to open (and turns its door collider
// on) only while the code paper is carried and the mirror is broken, opens
// once, and leaves the red key inside in view.
#include <gmock/gmock.h>

#include <set>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Objeto.h"
#include "world/player/Cartera.h"
#include "world/puzzles/CajaFuerte.h"
#include "world/puzzles/Espejo.h"

using encerrado::CajaFuerte;
using encerrado::Espejo;
using A = encerrado::Elemento::Accion;
using platform::vec3;

namespace {

// The house's safe and mirror on a wall facing +z, the safe's door at
// z = 0.34 and the mirror in front of it; the paper, the hammer and the
// corroded key lie aside.
class CajasFuertes : public world_tests::MundoDePrueba {
protected:
    // The overrides tie the pieces together by path: the lock's `espejo` points at the mirror, and
    // the red key, placed inside "Interior", points back at the lock through `caja_fuerte`. If one
    // of these objects is renamed, its path has to change too. The floor's top is at y = 0, since
    // its centre is at -0.5 and it is 1 thick.
    CajasFuertes() {
        loadScene(R"({"objects": [)" + banco({"romper_vidrio", "abrir_puerta_de_metal"}) + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Suelo", "layer": "Estatico", "position": [0, -0.5, 0], "tag": "Piso",
           "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
          {"template": "templates/muebles/caja_fuerte.json", "position": [0, 1.1, 0],
           "overrides": {
             "Cerradura": {"components": [{"type": "CajaFuerte", "espejo": "/Espejo"}]},
             "Interior": {"children": [{"template": "templates/objetos/llave_roja.json", "name": "Llave roja",
               "components": [{"type": "LlaveRoja", "caja_fuerte": "/Caja fuerte/Cerradura"}]}]}}},
          {"template": "templates/muebles/espejo.json", "position": [0, 0.95, 0.36]},
          {"template": "templates/objetos/codigo.json", "name": "Papel", "position": [3, 0, 0]},
          {"template": "templates/objetos/martillo.json", "name": "Martillo", "position": [4, 0, 0]},
          {"template": "templates/objetos/llave_oxidada.json", "name": "Llave oxidada", "position": [5, 0, 0]}
        ]})");
        // One frame works out the first offers; the sounds up to here are then dropped, so tests
        // count their own.
        step();
        olvidarSonidos();
    }
    CajaFuerte& caja() { return *component<CajaFuerte>("Cerradura"); }
    Espejo& espejo() { return *component<Espejo>("Espejo"); }
    platform::Collider& colisionador() { return *component<platform::BoxCollider>("Cerradura"); }
    void llevar(const char* item) {
        component<encerrado::Objeto>(item)->accion_general();
        step();
    }
    // Empties the hand by clearing the field directly, so no throw takes place, then steps so that
    // the safe notices.
    void manosVacias() {
        encerrado::Cartera::cartera->objeto_en_mano = nullptr;
        step();
    }
    // What the view ray finds from an eye 1 m in front of the wall looking at a point.
    platform::SceneObject* visto(const vec3& hacia) {
        platform::RaycastHit hit;
        // Static scenery is in the mask as well, so a wall or a door on that layer can block what
        // lies behind it.
        const std::uint32_t vista = capas({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
        const vec3 ojo{0, 1.55f, 1.0f};
        // `hacia` gives a direction and not an end point: the ray runs on to 3 m and returns the
        // first thing met, before or beyond that point. Towards (0, 1.3, 0.34) the offset is (0,
        // -0.25, -0.66), about 0.71 m long, so the point is well within reach. The result is null
        // when nothing is hit.
        if (!platform::PhysicsWorld::of(engine())->raycast(ojo, glm::normalize(hacia - ojo), 3, vista, hit)) return nullptr;
        return hit.object.get();
    }
    // A point on the safe's door, which the whole mirror covers.
    platform::SceneObject* vistoDeFrente() { return visto({0, 1.3f, 0.34f}); }
};

}  // namespace

TEST_F(CajasFuertes, OnlyTheHammerBreaksTheMirror) {
    // The empty string stands for empty hands. It has to come first, because an item stays in hand
    // once it is taken.
    for (const char* item : {"", "Papel", "Llave oxidada"}) {
        SCOPED_TRACE(item);
        if (*item) llevar(item);
        EXPECT_EQ(espejo().accion, A::SinAccion);
    }
    llevar("Martillo");
    EXPECT_EQ(espejo().accion, A::Romper);
    // While whole, the mirror is the first thing on the line to the safe.
    EXPECT_EQ(vistoDeFrente(), find("Espejo"));

    olvidarSonidos();
    espejo().accion_general();
    // Flag, collider and sound are checked before a step, so the break has to be complete when the
    // call returns.
    EXPECT_TRUE(espejo().ya_esta_roto);
    EXPECT_FALSE(component<platform::BoxCollider>("Espejo")->enabled());
    const auto oido = sonidos();
    ASSERT_EQ(oido.size(), 1u);
    EXPECT_EQ(oido[0].clip, "pruebas/romper_vidrio.wav");
    EXPECT_FLOAT_EQ(oido[0].volume, 0.2f);
    EXPECT_EQ(oido[0].point, vec3(0, 0.95f, 0.36f));
    // The offer is worked out anew in a frame, hence the step before it is read.
    step();
    EXPECT_EQ(espejo().accion, A::SinAccion) << "broken, it offers nothing even with the hammer";

    olvidarSonidos();
    // Calling the action directly bypasses the withdrawn offer, so the mirror itself has to refuse
    // a second break.
    espejo().accion_general();
    EXPECT_TRUE(sonidos().empty()) << "it breaks once";
}

TEST_F(CajasFuertes, TheShardsFallSpinningAboutMinusZ) {
    llevar("Martillo");
    const float alto = find("Vidrio arriba izquierda")->transform().position().y;
    espejo().accion_general();
    ASSERT_EQ(espejo().vidrios.size(), 4u);
    // Gathers the x and y spins of the four shards, up to 8 values. One spin shared by all would
    // leave at most 2 distinct values, and one number used for both axes of a shard at most 4, so
    // more than 4 rules out both.
    std::set<float> giros;
    for (const auto& v : espejo().vidrios) {
        ASSERT_TRUE(v);
        // The shards are handed over to the physics: a kinematic body would hang where it is,
        // whatever its gravity setting.
        EXPECT_FALSE(v->isKinematic());
        EXPECT_TRUE(v->useGravity());
        // Continuous detection keeps small, fast bodies from passing through others between two
        // physics steps.
        EXPECT_EQ(v->collisionDetection(), platform::CollisionDetection::ContinuousDynamic);
        const vec3 w = v->angularVelocity();
        // The spin about z is fixed at -3, while x and y are drawn from -1 to 1.
        EXPECT_FLOAT_EQ(w.z, -3);
        EXPECT_LE(std::abs(w.x), 1);
        EXPECT_LE(std::abs(w.y), 1);
        giros.insert(w.x);
        giros.insert(w.y);
    }
    EXPECT_GT(giros.size(), 4u) << "each shard draws its own spin";
    // Unhindered, a second of falling covers almost 5 m, so 0.5 m leaves ample margin even though
    // the floor stops the shards early.
    stepSeconds(1);
    EXPECT_LT(find("Vidrio arriba izquierda")->transform().position().y, alto - 0.5f) << "the shards fall";
}

// Walks through the combinations in turn: nothing at all, paper with a whole mirror, hammer with a
// broken one, paper with a broken one, and empty hands again. Offer and collider have to switch
// together each time.
TEST_F(CajasFuertes, TheSafeOffersToOpenOnlyWithThePaperOnceTheMirrorIsBroken) {
    EXPECT_EQ(caja().accion, A::SinAccion);
    EXPECT_FALSE(colisionador().enabled());
    llevar("Papel");
    EXPECT_EQ(caja().accion, A::SinAccion) << "the mirror is whole";
    EXPECT_FALSE(colisionador().enabled());
    olvidarSonidos();
    // A direct call, as if the offer did not matter: opening has to check the mirror for itself.
    caja().accion_general();
    EXPECT_FALSE(caja().abierta) << "behind a whole mirror it does not open";
    EXPECT_TRUE(sonidos().empty());

    // Taking the hammer puts it in hand in place of the paper, which is why the paper is fetched
    // again later.
    llevar("Martillo");
    espejo().accion_general();
    step();
    EXPECT_EQ(caja().accion, A::SinAccion) << "the hammer is no code";
    EXPECT_FALSE(colisionador().enabled());
    // Says just that the lock is not hit. The ray may still meet another part of the safe behind
    // it.
    EXPECT_NE(vistoDeFrente(), find("Cerradura")) << "the ray passes its switched-off collider";

    llevar("Papel");
    EXPECT_EQ(caja().accion, A::Agarrar);
    EXPECT_TRUE(colisionador().enabled());
    EXPECT_EQ(vistoDeFrente(), find("Cerradura"));
    manosVacias();
    EXPECT_EQ(caja().accion, A::SinAccion);
    EXPECT_FALSE(colisionador().enabled()) << "off again when the paper is not carried";
}

TEST_F(CajasFuertes, OpeningTheSafeOnceLeavesTheRedKeyInView) {
    EXPECT_EQ(component<encerrado::Objeto>("Llave roja")->accion, A::SinAccion) << "shut in";
    llevar("Martillo");
    // The mirror has to be broken while the hammer is in hand, before the paper takes its place.
    espejo().accion_general();
    llevar("Papel");
    olvidarSonidos();
    caja().accion_general();
    EXPECT_TRUE(caja().abierta);
    // Switched off by the call itself, with no step in between, so the lock stops blocking the ray
    // at once.
    EXPECT_FALSE(colisionador().enabled());
    EXPECT_EQ(component<platform::Animator>("Caja fuerte")->currentState(), "Abrir");
    auto oido = sonidos();
    ASSERT_EQ(oido.size(), 1u);
    EXPECT_EQ(oido[0].clip, "pruebas/abrir_puerta_de_metal.wav");
    EXPECT_FLOAT_EQ(oido[0].volume, 0.2f);
    // Compared with a tolerance, because a position worked out through parent transforms can carry
    // rounding.
    EXPECT_LT(glm::distance(oido[0].point, vec3(0, 1.3f, 0.34f)), 1e-4f) << "at the safe";

    stepSeconds(1.5);
    // The paper is still carried and the mirror still broken, so having been opened is what
    // withdraws the offer.
    EXPECT_EQ(caja().accion, A::SinAccion) << "open, it offers nothing more";
    EXPECT_FALSE(colisionador().enabled()) << "off for good";
    platform::SceneObject* llave = find("Llave roja");
    // The box's centre is given in the key's own space. Turned into a world point, it aims the ray
    // at the collider itself, which need not sit at the object's origin.
    const vec3 centro = llave->transform().transformPoint(llave->getComponent<platform::BoxCollider>()->center());
    EXPECT_EQ(visto(centro), llave) << "the door has swung out of the way";
    EXPECT_EQ(component<encerrado::Objeto>("Llave roja")->accion, A::Agarrar);
    EXPECT_THAT(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), testing::IsEmpty());

    olvidarSonidos();
    caja().accion_general();
    EXPECT_TRUE(sonidos().empty()) << "it opens once";
    // 1 means the opening has been played to its end. A restart would have put it back to 0.
    EXPECT_EQ(component<platform::Animator>("Caja fuerte")->normalizedTime(), 1) << "not played again";
}
