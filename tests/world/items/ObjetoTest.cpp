// Carried items: taking, putting down and throwing in front of the camera,
// the landing sound and the noise for the enemy, and floating in water.
#include <gmock/gmock.h>

#include <set>

#include "enemy/Psicopata.h"
#include "platform/core/ClassRegistry.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/TestComponents.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Objeto.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"

using encerrado::Cartera;
using encerrado::Objeto;
using encerrado::ObjetosEnMano;
using encerrado::Psicopata;
using platform::vec3;

namespace {

// The code paper's way: it lands without sound or noise.
class PapelDePrueba : public Objeto {
public:
    // Taking over the declared fields of Objeto lets objeto() write "sonidoAlCaer" for this type
    // as well.
    static void declare(platform::ClassBuilder<PapelDePrueba>& c) { c.inherit<Objeto>(); }

protected:
    void onCreate() override {
        Objeto::onCreate();
        // Set after the base has run, so that this value is the one that stands.
        silencioso = true;
    }
};

// Keeps the game time of every contact its object gets.
class RegistroDeContactos : public platform::Component {
public:
    // In order of arrival, so front() is the first contact. The times are compared with those of
    // recorded sounds.
    std::vector<double> tiempos;

protected:
    void onContactBegin(const platform::Contact&) override { tiempos.push_back(engine().time().now()); }
};

// The tolerance holds for each axis on its own, not for the distance between the points.
void expectNear(const vec3& a, const vec3& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

std::string objeto(const std::string& nombre, const vec3& donde, const std::string& tipo = "Objeto",
                   const std::string& sonido = "Solido") {
    // The box is 0.1 m wide, so an item placed at a height of 0.05 rests on the floor, whose top
    // is at 0. The layer "Elemento" is the one the capsule check below looks for.
    return R"({"name": ")" + nombre + R"(", "layer": "Elemento", "position": )" + world_tests::json(donde) +
           R"(, "components": [{"type": ")" + tipo + R"(", "sonidoAlCaer": ")" + sonido +
           R"("}, {"type": "RigidBody", "mass": 0.3}, {"type": "BoxCollider", "size": [0.1, 0.1, 0.1]}]})";
}

class Objetos : public world_tests::MundoDePrueba {
protected:
    // Scenes name their component types by string, so the test types are registered before a scene
    // is loaded.
    Objetos() {
        platform::ClassRegistry::global().add<PapelDePrueba>("PapelDePrueba");
        platform::ClassRegistry::global().add<RegistroDeContactos>("RegistroDeContactos");
    }

    // The player's camera at head height looking along +Z, the hands with
    // their sixteen models, the inventory, an enemy far away, a floor, and `extra`.
    // With `conJugador` the camera is the eyes of a player of 0.3 m by 1.8 m
    // standing at the origin, as in the house.
    void cargar(const std::string& extra, const std::string& giroCamara = "[0, 0, 0]",
                const std::string& tagPiso = "Piso", bool conJugador = false) {
        std::string manos = R"({"name": "Manos", "components": [{"type": "ObjetosEnMano"}], "children": [)";
        for (int i = 0; i < ObjetosEnMano::cantidad; ++i)
            manos += std::string(i ? ", " : "") + R"({"name": "Modelo)" + std::to_string(i) + R"("})";
        manos += "]}";
        // The floor box is 0.2 m thick and centred at -0.1, which puts its top at height 0. The
        // enemy's Probe starts disabled, so finding it enabled later means that something switched
        // him to that state.
        loadScene(R"({"objects": [)" + banco() + ", " + manos + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          )" + (conJugador ? jugador(giroCamara) : camaraSola(giroCamara)) + R"(,
          {"name": "Psicopata", "position": [20, 0, 20], "components": [{"type": "Psicopata"}, {"type": "NavigationAgent"},
            {"type": "Probe", "label": "persecucion", "enabled": false}]},
          {"name": "Piso", "tag": ")" + tagPiso + R"(", "layer": "Estatico", "position": [0, -0.1, 0],
           "components": [{"type": "BoxCollider", "size": [40, 0.2, 40]}]})" +
                   (extra.empty() ? "" : ", " + extra) + "]}");
        // The Probe takes the place of the chase state. Tests can then tell from estado_actual and
        // enabled() whether a noise has drawn the enemy.
        enemigo()->EstadoPersecucion = component<testing_support::Probe>("Psicopata");
        step();
        // Whatever sounded during loading and the first step is dropped, so a test counts what it
        // caused itself.
        olvidarSonidos();
    }

    static std::string camaraSola(const std::string& giro) {
        return R"({"name": "Camara", "position": [0, 1.6, 0], "rotation": )" + giro +
               R"(, "components": [{"type": "Camara"}]})";
    }
    static std::string jugador(const std::string& giro) {
        // The capsule is 1.8 m tall and centred at 0.9, so the player's origin is at his feet. The
        // camera becomes his child, and its height of 1.6 m is then measured from there.
        return R"({"name": "Jugador", "tag": "Jugador", "layer": "Jugador", "components": [
            {"type": "RigidBody", "isKinematic": true, "mass": 70},
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]},
            {"type": "FirstPersonController", "height": 1.8, "radius": 0.3, "view": "Camara"}],
            "children": [)" + camaraSola(giro) + "]}";
    }

    Objeto* item(const std::string& nombre) { return component<Objeto>(nombre); }
    platform::RigidBody* cuerpo(const std::string& nombre) { return component<platform::RigidBody>(nombre); }
    Psicopata* enemigo() { return component<Psicopata>("Psicopata"); }
    // Needs a loaded scene with a Cartera, since the static pointer is dereferenced unchecked.
    Cartera& cartera() { return *Cartera::cartera; }
    vec3 camara() { return find("Camara")->transform().position(); }
    // The one-shots of a landing, whatever the clip.
    std::vector<platform::AudioRequest> caidas() {
        // Matching on "caida" takes in the bottle, the solid objects and the splash in water, so a
        // test that expects silence rules out all three.
        std::vector<platform::AudioRequest> out;
        for (auto& r : sonidos())
            if (r.clip.find("caida") != std::string::npos) out.push_back(r);
        return out;
    }
};


}  // namespace

TEST_F(Objetos, TakingHidesTheItemAndPutsItInTheHands) {
    cargar(objeto("Llave", {0, 0.05f, 1}));
    Objeto* llave = item("Llave");
    EXPECT_EQ(llave->accion, encerrado::Elemento::Accion::Agarrar) << "every item starts takeable";
    for (auto* m : ObjetosEnMano::modelos()) EXPECT_FALSE(m->get()->activeSelf()) << "the hands start empty";

    llave->accion_general();
    EXPECT_EQ(cartera().objeto_en_mano, llave);
    EXPECT_FALSE(find("Llave")->activeSelf());
    EXPECT_FALSE(llave->lanzado);
    const auto agarrar = sonidos("pruebas/agarrar_objeto.wav");
    ASSERT_EQ(agarrar.size(), 1u);
    // cargar() has already run a step, so the item may have settled slightly from where it was
    // placed.
    expectNear(agarrar[0].point, {0, 0.05f, 1}, 0.01f, "played where the item lay");
    EXPECT_FLOAT_EQ(agarrar[0].volume, 1.0f);
}

TEST_F(Objetos, PutDownAndThrowLeaveFromTheCamera) {
    // The camera pitched down 30 degrees and turned toward +X.
    const vec3 adelante{0.8660254f, -0.5f, 0};
    // Both vectors come from the cosine and sine of 30 degrees and are at right angles: 0.433 -
    // 0.433 = 0. Putting down follows the camera's own down, (-0.5, -0.866, 0), so a tilted camera
    // sends the item slightly backward as well.
    const vec3 arriba{0.5f, 0.8660254f, 0};
    struct Caso {
        bool lanzar;
        vec3 offset;
        vec3 velocidad;
    };
    const Caso casos[] = {{true, {0, -0.1f, 0}, adelante * 5.0f}, {false, {0, -0.3f, 0}, -arriba * 1.0f}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.lanzar ? "throw" : "put down");
        // Every case loads a fresh scene, so pointers to its components have to be looked up again
        // afterwards.
        cargar(objeto("Llave", {0, 0.05f, 1}), "[30, 90, 0]");
        Objeto* llave = item("Llave");
        llave->accion_general();
        llave->accion_secundaria(caso.lanzar);

        EXPECT_EQ(cartera().objeto_en_mano, nullptr);
        EXPECT_TRUE(find("Llave")->activeSelf());
        EXPECT_TRUE(llave->lanzado);
        // Read before any step, so this is the exact point of release. The scene has no player
        // capsule here, and the item comes out straight below the camera.
        expectNear(find("Llave")->transform().position(), camara() + caso.offset, 1e-5f, "position");
        platform::RigidBody* rb = cuerpo("Llave");
        EXPECT_FALSE(rb->isKinematic());
        EXPECT_TRUE(rb->useGravity());
        EXPECT_EQ(rb->collisionDetection(), platform::CollisionDetection::ContinuousDynamic);
        expectNear(rb->velocity(), caso.velocidad, 1e-4f, "velocity");

        step();
        const vec3 v = rb->velocity();
        EXPECT_NEAR(v.x, caso.velocidad.x, 0.01f) << "it really flies that way";
        // One step lasts 0.02 s, in which gravity adds 0.02 * -9.81, about -0.196 m/s. A throw
        // that starts at -2.5 is then near -2.7.
        EXPECT_NEAR(v.y, caso.velocidad.y + 0.02f * -9.81f, 0.05f);
    }
}

TEST_F(Objetos, AReleasedItemComesOutInFrontOfThePlayerClearOfHisCapsule) {
    // Half the diagonal of the item's box of 0.1 m.
    const float radio_llave = 0.0866f;
    struct Caso {
        const char* que;
        bool lanzar;
        const char* giro;
        std::string pared;
        vec3 sentido;  // the way from the player's axis to the item
    };
    // The near face of the wall is at 0.5 - 0.05 = 0.45 m. An item clear of the capsule is centred
    // at least 0.3 + 0.0866 = 0.3866 m ahead and would reach to 0.473 m, which is past that face.
    const std::string pared_delante = R"({"name": "Pared", "layer": "Estatico", "position": [0, 1.5, 0.5],
        "components": [{"type": "BoxCollider", "size": [6, 3, 0.1]}]})";
    const Caso casos[] = {
        {"put down", false, "[0, 0, 0]", "", {0, 0, 1}},
        {"thrown", true, "[0, 0, 0]", "", {0, 0, 1}},
        {"thrown looking down and to the side", true, "[60, 90, 0]", "", {1, 0, 0}},
        {"put down looking straight down", false, "[90, 0, 0]", "", {0, 0, 1}},
        // A wall 0.45 m ahead leaves no room in front: to the side.
        {"put down facing a wall", false, "[0, 0, 0]", pared_delante, {1, 0, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        // The item starts well away from the player, so it touches him only if the release puts it
        // there. Taking it from that distance works because the call is made directly.
        cargar(objeto("Llave", {2, 0.05f, 3}) + (caso.pared.empty() ? "" : ", " + caso.pared), caso.giro, "Piso", true);
        stepSeconds(0.3);  // standing on the floor
        // Taken once he has settled, because it is the reference both for the item's place and for
        // whether he was pushed.
        const vec3 pies = find("Jugador")->transform().position();
        Objeto* llave = item("Llave");
        llave->accion_general();
        llave->accion_secundaria(caso.lanzar);

        const vec3 donde = find("Llave")->transform().position();
        EXPECT_NEAR(donde.y, camara().y + (caso.lanzar ? -0.1f : -0.3f), 1e-4f) << "at the height it is released from";
        // The capsule stands upright, so the horizontal distance from its axis decides whether the
        // item is clear.
        const vec3 fuera{donde.x - pies.x, 0, donde.z - pies.z};
        EXPECT_GE(glm::length(fuera), 0.3f + radio_llave) << "clear of the capsule";
        EXPECT_LT(glm::length(fuera), 0.3f + radio_llave + 0.1f) << "just clear of it";
        // A cosine above 0.99 allows about 8 degrees of deviation from the expected direction.
        EXPECT_GT(glm::dot(glm::normalize(fuera), caso.sentido), 0.99f);
        // Matters most when looking straight down. The camera's down is then (0, 0, -1), while the
        // item comes out toward +Z, so the plain put-down velocity would give a negative product
        // and carry it back into the player. A purely vertical velocity gives 0 and passes.
        EXPECT_GE(glm::dot(cuerpo("Llave")->velocity(), fuera), 0) << "not flying back into him";
        auto* fisica = platform::PhysicsWorld::of(engine());
        // The capsule is tested around its centre, half of its 1.8 m above the feet, and against
        // the layer of the items alone.
        EXPECT_EQ(fisica->capsulePenetration(pies + vec3(0, 0.9f, 0), 0.3f, 1.8f, capas({"Elemento"}), find("Jugador")),
                  vec3(0))
            << "nothing of the item inside him";
        if (!caso.pared.empty()) {
            EXPECT_LT(donde.z + radio_llave, 0.45f) << "not into the wall";
        }

        // Ten steps, 0.2 s, give the physics time to push him if the two bodies did overlap.
        step(10);
        EXPECT_NEAR(glm::distance(find("Jugador")->transform().position(), pies), 0, 1e-4f) << "the player was not pushed";
    }
}

TEST_F(Objetos, TheSpinIsWholeRadiansFromMinusThreeToTwo) {
    cargar(objeto("Llave", {0, 0.05f, 1}));
    Objeto* llave = item("Llave");
    std::set<int> vistos;
    // Eighty throws on three axes make 240 draws. With six values about equally likely, the chance
    // of missing one is negligible.
    for (int i = 0; i < 80; ++i) {
        llave->accion_general();
        llave->accion_secundaria(true);
        // Read before a step is run, as the simulation could change the spin and leave it no
        // longer whole.
        const vec3 w = cuerpo("Llave")->angularVelocity();
        for (float c : {w.x, w.y, w.z}) {
            // Wholeness is checked before the cast below, which would hide a fraction by turning
            // -2.5 into -2.
            EXPECT_EQ(c, std::round(c));
            vistos.insert(static_cast<int>(c));
        }
    }
    EXPECT_EQ(vistos, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST_F(Objetos, TakingWhileCarryingPutsTheFirstDownBeforeTheSecondIsTaken) {
    cargar(objeto("Llave", {0, 0.05f, 1}) + ", " + objeto("Martillo", {1, 0.05f, 1}));
    Objeto* llave = item("Llave");
    Objeto* martillo = item("Martillo");
    llave->accion_general();
    // A model is switched on by hand here, so that there is one to be hidden when the first item
    // is put down.
    ObjetosEnMano::activar_elemento(ObjetosEnMano::llaveOxidada.get(), "");
    olvidarSonidos();

    martillo->accion_secundaria(true);  // not the carried one: nothing
    EXPECT_EQ(cartera().objeto_en_mano, llave);
    EXPECT_TRUE(ObjetosEnMano::llaveOxidada->activeSelf());

    martillo->accion_general();
    EXPECT_EQ(cartera().objeto_en_mano, martillo);
    EXPECT_FALSE(find("Martillo")->activeSelf());
    EXPECT_TRUE(find("Llave")->activeSelf());
    EXPECT_TRUE(llave->lanzado);
    expectNear(find("Llave")->transform().position(), camara() + vec3(0, -0.3f, 0), 1e-5f, "put down at the camera");
    expectNear(cuerpo("Llave")->velocity(), {0, -1, 0}, 1e-4f, "moving down at 1 m/s");
    EXPECT_FALSE(ObjetosEnMano::llaveOxidada->activeSelf()) << "the first item's model is hidden";
    const auto agarrar = sonidos("pruebas/agarrar_objeto.wav");
    // The sound of taking the first item was forgotten above, so the one left belongs to the
    // second.
    ASSERT_EQ(agarrar.size(), 1u);
    expectNear(agarrar[0].point, {1, 0.05f, 1}, 0.01f, "the second item's place");
}

TEST_F(Objetos, AThrowIntoAWallSoundsAndAlertsOnlyOnTheFloor) {
    // The near face of the wall is 1.1 m ahead. At 5 m/s the item gets there in about 0.2 s and
    // has dropped some 0.2 m from 1.5 m, so it hits the wall well above the floor.
    cargar(objeto("Llave", {0, 0.05f, 3}) + R"(, {"name": "Pared", "layer": "Estatico", "position": [0, 1.5, 1.2],
        "components": [{"type": "BoxCollider", "size": [6, 3, 0.2]}, {"type": "RegistroDeContactos"}]})");
    Objeto* llave = item("Llave");
    llave->accion_general();
    llave->accion_secundaria(true);
    olvidarSonidos();

    stepSeconds(2);
    const auto& pared = component<RegistroDeContactos>("Pared")->tiempos;
    // Has to stop the test when empty, because front() below is undefined on an empty vector.
    ASSERT_FALSE(pared.empty()) << "the throw reached the wall";
    const auto caida = caidas();
    ASSERT_EQ(caida.size(), 1u) << "one landing sound, on the floor";
    // A sound later than the first wall contact shows that the wall did not count as the landing.
    EXPECT_GT(caida[0].time, pared.front());
    EXPECT_LT(caida[0].point.y, 0.2f);
    EXPECT_FLOAT_EQ(caida[0].volume, 0.75f);
    // Landing on the floor ends the throw, so later bounces add no second sound or noise.
    EXPECT_FALSE(llave->lanzado);

    Psicopata* p = enemigo();
    EXPECT_EQ(p->estado_actual, component<testing_support::Probe>("Psicopata")) << "he chases the noise";
    EXPECT_TRUE(p->EstadoPersecucion->enabled());
    // Compared exactly, because the sound and the noise are expected to take the very same
    // position.
    EXPECT_EQ(p->destino_actual, caida[0].point) << "the noise is where the item landed";
    EXPECT_FALSE(p->en_espera);
}

TEST_F(Objetos, TheLandingSoundFollowsTheKindOfItem) {
    struct Caso {
        const char* tipo;
        const char* sonido;
        std::set<std::string> clips;
        float volumen;
    };
    const Caso casos[] = {
        {"Objeto", "Vidrio", {"pruebas/caida_botella.wav"}, 0.225f},
        {"Objeto", "Solido", {"pruebas/caida_objeto-0.wav", "pruebas/caida_objeto-1.wav"}, 0.75f},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.sonido);
        // The same item and drop in both cases; the sound kind alone differs. A solid landing may
        // play either clip of its array, hence the set of accepted paths.
        cargar(objeto("Botella", {0, 0.05f, 1}, caso.tipo, caso.sonido));
        Objeto* botella = item("Botella");
        botella->accion_general();
        botella->accion_secundaria(false);
        stepSeconds(1.5);
        const auto caida = caidas();
        ASSERT_EQ(caida.size(), 1u);
        EXPECT_TRUE(caso.clips.count(caida[0].clip)) << caida[0].clip;
        EXPECT_FLOAT_EQ(caida[0].volume, caso.volumen);
        EXPECT_NE(enemigo()->estado_actual, nullptr) << "a noise either way";
    }
}

TEST_F(Objetos, ALandingCountsOnTheFloorAndOnStairsOnly) {
    struct Caso {
        const char* tag;
        bool aterriza;
    };
    for (const Caso& caso : {Caso{"Piso", true}, Caso{"Escalera", true}, Caso{"Untagged", false}, Caso{"Puerta", false}}) {
        SCOPED_TRACE(caso.tag);
        // The tag changes on the same floor box, so the fall is identical in all cases and any
        // difference comes from the tag.
        cargar(objeto("Llave", {0, 0.05f, 1}), "[0, 0, 0]", caso.tag);
        Objeto* llave = item("Llave");
        llave->accion_general();
        llave->accion_secundaria(false);
        stepSeconds(1.5);
        // Shows that the item did arrive, without which the missing sound in the last two cases
        // would prove nothing.
        EXPECT_LT(find("Llave")->transform().position().y, 0.2f) << "it lies on the surface";
        EXPECT_EQ(caidas().size(), caso.aterriza ? 1u : 0u);
        EXPECT_EQ(llave->lanzado, !caso.aterriza);
        EXPECT_EQ(enemigo()->estado_actual != nullptr, caso.aterriza) << "the noise";
    }
}

TEST_F(Objetos, SolidWaterSplashesWithoutNoise) {
    // The floor itself is tagged as water here. It is a solid collider and not a trigger, so the
    // item hits it and does not enter it.
    cargar(objeto("Llave", {0, 0.05f, 1}), "[0, 0, 0]", "Agua");
    Objeto* llave = item("Llave");
    llave->accion_general();
    llave->accion_secundaria(false);
    stepSeconds(1.5);
    const auto caida = caidas();
    // The item stays thrown after a splash, so further contacts may splash again. That is why the
    // number of sounds is left open and each one is checked.
    ASSERT_FALSE(caida.empty());
    for (auto& r : caida) {
        EXPECT_EQ(r.clip, "pruebas/caida_al_agua.wav");
        EXPECT_FLOAT_EQ(r.volume, 0.2f);
    }
    EXPECT_TRUE(llave->lanzado) << "a later floor contact still counts";
    EXPECT_EQ(enemigo()->estado_actual, nullptr) << "no noise";
}

TEST_F(Objetos, ASilentItemLandsWithoutSoundOrNoiseAndStaysThrown) {
    cargar(objeto("Papel", {0, 0.05f, 1}, "PapelDePrueba"));
    Objeto* papel = item("Papel");
    papel->accion_general();
    papel->accion_secundaria(true);
    stepSeconds(2);
    // Rules out that the silence comes from an item that never reached the floor.
    EXPECT_LT(find("Papel")->transform().position().y, 0.2f) << "it is on the floor";
    EXPECT_TRUE(caidas().empty());
    EXPECT_TRUE(papel->lanzado);
    EXPECT_EQ(enemigo()->estado_actual, nullptr);
}

TEST_F(Objetos, AnItemLyingInTheHouseMakesNoLandingSound) {
    // Starting at 0.5 m makes the item really fall and hit the floor. It was never carried, so
    // lanzado is not set and the contact goes unheard.
    cargar(objeto("Llave", {0, 0.5f, 1}));
    stepSeconds(1);
    EXPECT_LT(find("Llave")->transform().position().y, 0.1f);
    EXPECT_TRUE(caidas().empty()) << "only put-down or thrown items count";
}

namespace {

class Agua : public Objetos {
protected:
    // A pool of water 1 m deep whose surface object sits at 0.5 m, and a bottle in it.
    void cargarPiscina() {
        // The trigger spans heights 0 to 1 and z from 2 to 4, so the bottle at 0.3 m is in the
        // water from the start.
        cargar(objeto("Botella", {0, 0.3f, 3}) + R"(, {"name": "Agua", "tag": "Agua", "layer": "Water",
            "position": [0, 0.5, 3], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 1, 2]}]})");
    }
};

}  // namespace

TEST_F(Agua, AnItemInWaterFloatsHalfASecondAfterItGotIn) {
    cargarPiscina();
    platform::RigidBody* rb = cuerpo("Botella");
    // The two waits, 0.4 s and then 0.56 s in all, bracket the half second and leave some steps of
    // slack for when the water is first noticed.
    stepSeconds(0.4);
    EXPECT_FALSE(rb->isKinematic());
    stepSeconds(0.16);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(rb->useGravity());
    EXPECT_EQ(rb->collisionDetection(), platform::CollisionDetection::ContinuousSpeculative);

    // Each step draws it toward the water's height by the step time.
    const vec3 p0 = find("Botella")->transform().position();
    const float y0 = p0.y;
    step();
    const float y1 = find("Botella")->transform().position().y;
    // A step closes 0.02 of the gap to the water's height. From the floor, 0.05 m, that is 0.45 *
    // 0.02 = 0.009, giving 0.059.
    EXPECT_NEAR(y1, y0 + (0.5f - y0) * 0.02f, 1e-5f);
    // In 3 s, or 150 steps, the gap shrinks by 0.98 to the power 150, about 0.05. A gap of 0.45 m
    // ends near 0.02, well above the 0.4 m asked for.
    stepSeconds(3);
    EXPECT_GT(find("Botella")->transform().position().y, 0.4f);
    EXPECT_EQ(find("Botella")->transform().position().x, p0.x) << "only the height changes";
    EXPECT_EQ(find("Botella")->transform().position().z, p0.z);
}

TEST_F(Agua, OnlyAWaterTriggerHoldsAnItem) {
    for (const char* tag : {"Untagged", "Piso", "Gancho"}) {
        SCOPED_TRACE(tag);
        // The same box and layer as the pool, so the tag is what decides.
        cargar(objeto("Botella", {0, 0.3f, 3}) + R"(, {"name": "Charco", "tag": ")" + tag + R"(", "layer": "Water",
            "position": [0, 0.5, 3], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 1, 2]}]})");
        // Twice the half second after which an item in real water would have frozen.
        stepSeconds(1);
        platform::RigidBody* rb = cuerpo("Botella");
        EXPECT_FALSE(item("Botella")->en_agua());
        EXPECT_FALSE(rb->isKinematic());
        EXPECT_TRUE(rb->useGravity());
        EXPECT_LT(find("Botella")->transform().position().y, 0.1f) << "it fell through to the floor";
    }
}

TEST_F(Agua, TakenWithinHalfASecondItIsLeftAsItWas) {
    cargarPiscina();
    stepSeconds(0.2);
    item("Botella")->accion_general();
    // Reaches 0.8 s after loading, past the moment when the bottle would have begun to float. It
    // is still carried then.
    stepSeconds(0.6);
    platform::RigidBody* rb = cuerpo("Botella");
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_TRUE(rb->useGravity());
    // The item was taken but not released, so the continuous detection that a release sets has not
    // been applied.
    EXPECT_EQ(rb->collisionDetection(), platform::CollisionDetection::Discrete);
}

TEST_F(Agua, TakenOutAndDroppedOnDryFloorItDoesNotFreeze) {
    cargarPiscina();
    stepSeconds(0.2);
    item("Botella")->accion_general();
    item("Botella")->accion_secundaria(false);  // at the camera, far from the pool
    stepSeconds(0.5);                             // the pending float calls come due
    platform::RigidBody* rb = cuerpo("Botella");
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_TRUE(rb->useGravity());
    // From 1.3 m the fall takes about half a second, so this leaves ample time to reach the floor
    // if the body was not frozen.
    stepSeconds(1);
    EXPECT_LT(find("Botella")->transform().position().y, 0.1f) << "it fell to the floor";
}

TEST_F(Objetos, WithoutInventoryCameraOrBodyNothingIsLost) {
    // Loaded directly instead of through cargar(), which would add the inventory, the camera, the
    // hands and the sound bank.
    loadScene(R"({"objects": [{"name": "Llave", "components": [{"type": "Objeto"}]}]})");
    step();
    EXPECT_TRUE(log().contains("Llave (Objeto): no rigid body"));
    Objeto* llave = item("Llave");
    llave->accion_general();
    EXPECT_TRUE(find("Llave")->activeSelf()) << "no inventory to carry it: it stays in the house";
    llave->accion_secundaria(true);
    // Called directly, as there is no water here to bring it about. With no body to act on, it has
    // to return without harm.
    llave->flotar();
    step();
    EXPECT_TRUE(find("Llave")->activeSelf());
}

TEST_F(Objetos, ANoiseDrawsTheEnemyUnlessHeIsHeadingThereOrBusy) {
    struct Caso {
        const char* que;
        vec3 donde;
        bool forzar, atacando, inmovil;
        bool acude;
    };
    // Forcing overrides the check for a noise near his destination, but neither an attack nor
    // being held.
    const Caso casos[] = {
        {"far away", {30, 0, -40}, false, false, false, true},
        {"at his destination", {0.5f, 0, 0}, false, false, false, false},
        {"at his destination, forced", {0.5f, 0, 0}, true, false, false, true},
        {"while attacking", {30, 0, -40}, true, true, false, false},
        {"while held", {30, 0, -40}, true, false, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        cargar(R"({"name": "Fuente", "position": )" + world_tests::json(caso.donde) + "}");
        Psicopata* p = enemigo();
        // His destination starts at (0, 0, 0), so a noise 0.5 m from there falls within this
        // distance and is ignored unless forced. He himself stands at (20, 0, 20), so it is the
        // destination that counts and not his own place.
        component<platform::NavigationAgent>("Psicopata")->stoppingDistance = 1;
        p->atacando = caso.atacando;
        p->inmovil = caso.inmovil;
        p->nuevo_ruido(find("Fuente")->transform(), caso.forzar);
        EXPECT_EQ(p->estado_actual != nullptr, caso.acude);
        EXPECT_EQ(p->destino_actual, caso.acude ? caso.donde : vec3(0)) << "(0, 0, 0) until a destination is set";
    }
}
