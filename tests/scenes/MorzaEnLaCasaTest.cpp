// The bench vise in the basement of the real house, with the wooden box from
// the chest beside it: the box can be taken only once the chest is open; a
// press at the vise with the box in hand clamps it, a second press crushes
// it, lets its pieces fall, shows the blue key hidden in the vise and draws
// the enemy to where the player stands. Every press goes through the
// player's view and the action key.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "interface/effects/Parpadeo.h"
#include "platform/ads/AdService.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "tests/scenes/CasaDePrueba.h"
#include "world/items/CajaDeMadera.h"
#include "world/items/LlaveAzul.h"
#include "world/items/Martillo.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Vista.h"
#include "world/puzzles/Baul.h"
#include "world/puzzles/Morza.h"

using encerrado::CajaDeMadera;
using encerrado::Cartera;
using encerrado::Morza;
using encerrado::Psicopata;
using platform::SceneObject;
using platform::vec3;
using A = encerrado::Elemento::Accion;

namespace {

const char* const sonido_caja = "generated/sounds/caja_rompiendose.wav";

float plano(const vec3& a, const vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

class MorzaEnLaCasa : public pruebas_casa::CasaDePrueba {
protected:
    MorzaEnLaCasa() { preparar(); }

    void preparar() {
        caja_ = at("/Casa/Sotano/Sotano/Baul/Interior/Caja de madera")->getComponent<CajaDeMadera>();
        step();
        // He must come for the noise, never for the player in sight.
        at("/Psicopata/Vista")->getComponent<encerrado::VistaPsicopata>()->hacer_ojos_ciegos = true;
        // The action key works once the eyes are open.
        ojosAbiertos();
        if (auto* c = at("/Jugador")->getComponent<platform::FirstPersonController>()) c->setEnabled(false);
    }

    Morza& morza() { return *at("/Casa/Sotano/Sotano/Morza")->getComponent<Morza>(); }
    // Found while it lies in the chest: once clamped it hangs from the vise.
    CajaDeMadera& caja() { return *caja_; }
    encerrado::Baul& baul() { return *at("/Casa/Sotano/Sotano/Baul/Cerradura")->getComponent<encerrado::Baul>(); }
    SceneObject& llave() { return *at("/Casa/Sotano/Sotano/Morza/Escondite/Llave azul"); }
    Cartera& cartera() { return *Cartera::actual(); }

    bool persigue_un_ruido() {
        for (auto& c : at("/Psicopata")->components())
            if (c->className() == "EstadoPersecucion") return c->enabled() && enemigo().estado_actual == c.get();
        return false;
    }

    // The vise's own box collider, where the view meets it.
    vec3 centro_de_la_morza() {
        auto* caja = morza().getComponent<platform::BoxCollider>();
        return morza().transform().transformPoint(caja->center());
    }
    vec3 centro_de_la_llave() {
        auto* caja = llave().getComponent<platform::BoxCollider>();
        return llave().transform().transformPoint(caja->center());
    }

    // The player stands on the basement floor 0.85 m in front of the bench
    // (towards +x) from `punto`, looking at it.
    void mirar(const vec3& punto) {
        auto* fisica = platform::PhysicsWorld::of(engine());
        const vec3 donde{punto.x + 0.85f, punto.y, punto.z};
        platform::RaycastHit suelo;
        ASSERT_TRUE(fisica->raycast(donde + vec3(0, 0.5f, 0), vec3(0, -1, 0), 3, engine().project().layerMask({"PisoAgente"}),
                                    suelo));
        SceneObject& j = jugador();
        const auto* capsula = j.getComponent<platform::CapsuleCollider>();
        ASSERT_NE(capsula, nullptr);
        j.transform().setPosition(suelo.point);
        j.transform().setPosition(suelo.point + (j.transform().position() - capsula->worldCenter()) +
                                  vec3(0, capsula->worldHeight() / 2, 0));
        step();
        SceneObject& camara = encerrado::Camara::buscar(engine())->object();
        const vec3 d = glm::normalize(punto - camara.transform().position());
        j.transform().setRotation(platform::math::fromEuler(vec3(0, glm::degrees(std::atan2(d.x, d.z)), 0)));
        camara.transform().setLocalRotation(platform::math::fromEuler(vec3(glm::degrees(std::asin(-d.y)), 0, 0)));
        step(2);
    }
    void pulsar(const vec3& punto) {
        mirar(punto);
        pressKey("e");
        step();
    }
    platform::Ref<CajaDeMadera> caja_;

    encerrado::Elemento* en_vista() { return encerrado::Vista::vista->elemento_en_vista.get(); }

    std::vector<platform::AudioRequest> de_una_vez(const std::string& prefijo) {
        return pedidos_donde([&](const platform::AudioRequest& r) {
            return r.kind == platform::AudioRequest::Kind::OneShot && r.clip.rfind(prefijo, 0) == 0;
        });
    }

    // The chest opened and the box taken from it.
    void con_la_caja() {
        baul().accion_general();
        stepSeconds(1.5);
        caja().accion_general();
        step();
        ASSERT_EQ(cartera().objeto_en_mano.get(), &caja());
    }
    // The box in hand, then clamped by a press at the vise.
    void caja_sujeta() {
        con_la_caja();
        pulsar(centro_de_la_morza());
        ASSERT_TRUE(morza().caja_colocada);
    }
};

}  // namespace

TEST_F(MorzaEnLaCasa, TheBoxIsTakenOnlyFromTheOpenChestAndShowsInTheHands) {
    EXPECT_EQ(caja().accion, A::SinAccion) << "the chest is shut";
    caja().accion_general();
    step();
    EXPECT_FALSE(cartera().contiene_algo());
    EXPECT_TRUE(caja().object().activeSelf());

    baul().accion_general();
    step();
    EXPECT_EQ(caja().accion, A::Agarrar);
    caja().accion_general();
    step();
    EXPECT_EQ(cartera().objeto_en_mano.get(), &caja());
    EXPECT_FALSE(caja().object().activeSelf()) << "carried";
    SceneObject* modelo = encerrado::ObjetosEnMano::caja_de_madera.get();
    ASSERT_NE(modelo, nullptr);
    EXPECT_TRUE(modelo->activeSelf());
    auto* animador = modelo->getComponent<platform::Animator>();
    ASSERT_NE(animador, nullptr);
    EXPECT_EQ(animador->currentState(), "E_Caja");
}

TEST_F(MorzaEnLaCasa, TheEmptyViseOffersNothingUnlessItsBoxIsCarried) {
    struct Caso {
        const char* que;
        std::function<void()> llevar;
        A accion;
    };
    auto* martillo = at("/Casa/Sotano/Sotano/Martillo del sotano");
    ASSERT_NE(martillo, nullptr);
    const Caso casos[] = {
        {"empty hands", [] {}, A::SinAccion},
        {"the hammer", [&] {
             martillo->setActive(true);
             martillo->getComponent<encerrado::Objeto>()->accion_general();
         }, A::SinAccion},
        {"the box", [&] { con_la_caja(); }, A::Agarrar},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        c.llevar();
        step();
        EXPECT_EQ(morza().accion, c.accion);
        // A press with anything else keeps it in hand.
        encerrado::Elemento* llevado = cartera().obtener_contenido();
        if (c.accion == A::SinAccion) {
            morza().accion_general();
            step();
            EXPECT_EQ(cartera().obtener_contenido(), llevado);
            EXPECT_FALSE(morza().caja_colocada);
        }
    }
}

TEST_F(MorzaEnLaCasa, TheFirstPressClampsTheBoxWithoutALandingOrANoise) {
    con_la_caja();
    const vec3 antes = enemigo().destino_actual;
    olvidar_sonidos();
    mirar(centro_de_la_morza());
    EXPECT_EQ(en_vista(), &morza());
    pressKey("e");
    step();

    EXPECT_TRUE(morza().caja_colocada);
    EXPECT_FALSE(cartera().contiene_algo()) << "the item slot is cleared";
    for (auto* m : encerrado::ObjetosEnMano::modelos()) {
        ASSERT_TRUE(*m);
        EXPECT_FALSE((*m)->activeSelf()) << (*m)->name() << " still in the hands";
    }
    CajaDeMadera& c = caja();
    EXPECT_TRUE(c.object().activeSelf());
    EXPECT_TRUE(c.colocada);
    EXPECT_EQ(c.transform().parent(), &morza().transform());
    EXPECT_LT(glm::distance(c.transform().localPosition(), morza().caja_posicion), 1e-4f);
    EXPECT_GT(std::abs(glm::dot(c.transform().localRotation(), platform::math::fromEuler(morza().caja_rotacion))), 0.99999f);
    ASSERT_TRUE(c.cuerpo_fisico);
    EXPECT_TRUE(c.cuerpo_fisico->isKinematic());
    EXPECT_FALSE(c.cuerpo_fisico->useGravity());
    EXPECT_EQ(c.cuerpo_fisico->collisionDetection(), platform::CollisionDetection::ContinuousSpeculative);
    ASSERT_TRUE(c.colisionador_caja);
    EXPECT_FALSE(c.colisionador_caja->enabled());
    EXPECT_EQ(c.accion, A::SinAccion);

    // It stays where it was put: no fall, no sound, no noise.
    stepSeconds(1.0);
    EXPECT_LT(glm::distance(c.transform().localPosition(), morza().caja_posicion), 1e-4f);
    EXPECT_THAT(de_una_vez("generated/sounds/caida_"), testing::IsEmpty());
    EXPECT_THAT(de_una_vez(sonido_caja), testing::IsEmpty());
    EXPECT_FALSE(persigue_un_ruido());
    EXPECT_EQ(enemigo().destino_actual, antes);
    EXPECT_FALSE(llave().activeInHierarchy()) << "the key is still hidden";
}

TEST_F(MorzaEnLaCasa, WithTheBoxClampedTheViseOffersItsActionWhateverIsCarried) {
    caja_sujeta();
    auto* martillo = at("/Casa/Sotano/Sotano/Martillo del sotano");
    ASSERT_NE(martillo, nullptr);
    step();
    EXPECT_EQ(morza().accion, A::Agarrar) << "empty hands";
    martillo->setActive(true);
    martillo->getComponent<encerrado::Objeto>()->accion_general();
    step();
    EXPECT_EQ(morza().accion, A::Agarrar) << "the hammer";
}

TEST_F(MorzaEnLaCasa, TheSecondPressCrushesTheBoxShowsTheKeyAndDrawsTheEnemyToThePlayer) {
    caja_sujeta();
    olvidar_sonidos();
    pulsar(centro_de_la_morza());
    const vec3 jugador_en = jugador().transform().position();

    EXPECT_FALSE(morza().caja_colocada);
    CajaDeMadera& c = caja();
    ASSERT_EQ(c.trozos.size(), 6u);
    ASSERT_EQ(c.box_colliders.size(), 6u);
    for (size_t i = 0; i < c.trozos.size(); ++i) {
        SCOPED_TRACE(i);
        platform::RigidBody* t = c.trozos[i].get();
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->isKinematic());
        EXPECT_TRUE(t->useGravity());
        EXPECT_EQ(t->collisionDetection(), platform::CollisionDetection::ContinuousDynamic);
        ASSERT_TRUE(c.box_colliders[i]);
        EXPECT_FALSE(c.box_colliders[i]->isTrigger()) << "the pieces are solid";
    }
    const auto sonidos = de_una_vez(sonido_caja);
    ASSERT_EQ(sonidos.size(), 1u);
    EXPECT_FLOAT_EQ(sonidos[0].volume, 0.15f);
    EXPECT_LT(glm::distance(sonidos[0].point, c.transform().position()), 1e-3f);
    auto* animador = morza().getComponent<platform::Animator>();
    ASSERT_NE(animador, nullptr);
    EXPECT_EQ(animador->currentState(), "Cerrar");

    // The enemy comes for the player's place, not for the vise.
    EXPECT_TRUE(persigue_un_ruido());
    EXPECT_LT(plano(enemigo().destino_actual, jugador_en), 0.3f);
    EXPECT_GT(plano(enemigo().destino_actual, morza().transform().position()), 0.5f);

    // The jaws close on the pieces: the box no longer stands, the pieces fall
    // below where it stood and the lid comes down from its place on top.
    // Where each plank comes to rest is the solver's to choose: the jaw closes
    // past the middle, so the planks are pushed apart in whatever order their
    // contacts come, and a body anywhere in the house can change that order.
    // So the lid is asked only to have come down and away, not to lie low.
    const vec3 donde_estaba = c.transform().position();
    const platform::Transform* tapa = c.transform().find("Trozos/Tapa");
    ASSERT_NE(tapa, nullptr);
    const vec3 tapa_estaba = tapa->position();
    stepSeconds(3.0);
    float mas_bajo = 1e9f;
    for (auto& t : c.trozos) mas_bajo = std::min(mas_bajo, t->transform().position().y);
    EXPECT_LT(mas_bajo, donde_estaba.y - 0.005f);
    EXPECT_LT(tapa->position().y, tapa_estaba.y - 0.01f) << "the lid is held up";
    EXPECT_GT(glm::distance(tapa->position(), tapa_estaba), 0.05f) << "the lid still lies on the box";
    const platform::Transform* mordaza = morza().transform().find("Mordaza");
    ASSERT_NE(mordaza, nullptr);
    EXPECT_LT(mordaza->localPosition().x, 0) << "past the middle, toward the fixed jaw";

    // The key shows and is taken through the view.
    ASSERT_TRUE(llave().activeInHierarchy());
    mirar(centro_de_la_llave());
    EXPECT_EQ(en_vista(), llave().getComponent<encerrado::LlaveAzul>());
    pressKey("e");
    step();
    EXPECT_EQ(cartera().objeto_en_mano.get(), llave().getComponent<encerrado::Objeto>());

    // Neither the vise nor the box offers anything from now on.
    EXPECT_EQ(morza().accion, A::SinAccion);
    EXPECT_EQ(c.accion, A::SinAccion);
}

TEST_F(MorzaEnLaCasa, APressAfterTheCrushLosesNothingCarried) {
    caja_sujeta();
    pulsar(centro_de_la_morza());
    ASSERT_FALSE(morza().caja_colocada);
    auto* martillo = at("/Casa/Sotano/Sotano/Martillo del sotano");
    ASSERT_NE(martillo, nullptr);
    martillo->setActive(true);
    auto* m = martillo->getComponent<encerrado::Objeto>();
    m->accion_general();
    // At once, in the same frame as the crush's last published action, and later.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        morza().accion_general();
        EXPECT_EQ(cartera().objeto_en_mano.get(), m) << "the hammer is still carried";
        EXPECT_FALSE(morza().caja_colocada);
        step();
    }
    EXPECT_TRUE(encerrado::ObjetosEnMano::martillo->activeSelf()) << "still in the hands";
}

TEST_F(MorzaEnLaCasa, TheCrushDrawsHimOnlyWhenHeIsFreeAndNotAlreadyComing) {
    struct Caso {
        const char* que;
        std::function<void(Psicopata&, const vec3&)> antes;
        bool viene;
    };
    const Caso casos[] = {
        {"free", [](Psicopata&, const vec3&) {}, true},
        {"immobile", [](Psicopata& p, const vec3&) { p.inmovil = true; }, false},
        {"attacking", [](Psicopata& p, const vec3&) { p.atacando = true; }, false},
        {"already coming there", [](Psicopata& p, const vec3& aqui) { p.destino_actual = aqui; }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A fresh house for every case.
        ASSERT_TRUE(engine().scenes().loadNow("EscenaJuego"));
        preparar();
        caja_sujeta();
        mirar(centro_de_la_morza());
        const vec3 aqui = jugador().transform().position();
        c.antes(enemigo(), aqui);
        const vec3 destino = enemigo().destino_actual;
        morza().accion_general();
        EXPECT_EQ(persigue_un_ruido(), c.viene);
        if (!c.viene) {
            EXPECT_EQ(enemigo().destino_actual, destino);
        }
        EXPECT_EQ(de_una_vez(sonido_caja).size(), 1u) << "it breaks all the same";
        olvidar_sonidos();
    }
}
