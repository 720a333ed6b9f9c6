// The crawl hole between the kitchen and the bathroom and the surveillance
// camera of the entrance hall, in the real house: where the crawl is
// offered, which end it leaves from and glides to, the noise it makes only
// during a chase; the camera broken by the hammer through the view and by a
// shot, once or twice; its watched zone on entry, stay and exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "enemy/ZonaPeligrosa.h"
#include "interface/effects/Parpadeo.h"
#include "platform/ads/AdService.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/ParticleEmitter.h"
#include "tests/scenes/CasaDePrueba.h"
#include "world/items/Martillo.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/Jugador.h"
#include "world/player/Vista.h"
#include "world/puzzles/CamaraDeVigilancia.h"
#include "world/puzzles/Pasadiso.h"
#include "world/puzzles/Tirador.h"

using encerrado::CamaraDeVigilancia;
using encerrado::Elemento;
using encerrado::Pasadiso;
using encerrado::Psicopata;
using platform::SceneObject;
using platform::vec3;

namespace {

const char* const clip_agujero = "generated/sounds/atravesar_agujero.wav";
const char* const clip_romper = "generated/sounds/destruir_camara.wav";
const char* const clip_pitido = "generated/sounds/camara_beep_beep.wav";
const vec3 lejos{-6, 0, -5};

class AgujeroYCamara : public pruebas_casa::CasaDePrueba {
protected:
    encerrado::Jugador& el_jugador() { return *jugador().getComponent<encerrado::Jugador>(); }
    Pasadiso& agujero() { return *at("/Casa/Planta baja/Bano/Agujero a la cocina")->getComponent<Pasadiso>(); }
    CamaraDeVigilancia& camara() {
        return *at("/Casa/Planta baja/Recibidor/Camara de vigilancia")->getComponent<CamaraDeVigilancia>();
    }
    platform::Component* estado(const std::string& clase) {
        for (auto& c : at("/Psicopata")->components())
            if (c->className() == clase) return c.get();
        return nullptr;
    }
    // Sent to a noise at `p`, not chasing the player.
    bool llamado_a(const vec3& p) {
        return enemigo().estado_actual == estado("EstadoPersecucion") && !enemigo().persiguiendo &&
               glm::distance(enemigo().destino_actual, p) < 0.01f;
    }
    // Down in the basement, where he neither sees nor reaches the ground floor in a test's time.
    void enemigo_abajo() {
        ASSERT_TRUE(at("/Psicopata")->getComponent<platform::NavigationAgent>()->warp({-1.5f, -3, 3.5f}));
        enemigo().destino_actual = lejos;
        enemigo().persiguiendo = false;
        enemigo().inmovil = false;
    }
    std::vector<platform::AudioRequest> pedidos(platform::AudioRequest::Kind tipo, const std::string& clip) {
        return pedidos_donde([&](const platform::AudioRequest& r) { return r.kind == tipo && r.clip == clip; });
    }
    std::vector<platform::AudioRequest> sonidos(const std::string& clip) {
        return pedidos(platform::AudioRequest::Kind::OneShot, clip);
    }
    // Turns the player and his view toward `punto`, as the look pad would.
    void mirar(const vec3& punto) {
        SceneObject& camara_jugador = encerrado::Camara::buscar(engine())->object();
        const vec3 ojo = camara_jugador.transform().position();
        const vec3 d = glm::normalize(punto - ojo);
        jugador().transform().setRotation(platform::math::fromEuler(vec3(0, glm::degrees(std::atan2(d.x, d.z)), 0)));
        camara_jugador.transform().setLocalRotation(platform::math::fromEuler(vec3(glm::degrees(std::asin(-d.y)), 0, 0)));
        // An element's own frame may come after the view's: give it two.
        step(2);
    }
    // What a shotgun shot along the view would hit: the first bone or element, through walls.
    const SceneObject* disparo() {
        const platform::Transform& ojo = encerrado::Camara::buscar(engine())->transform();
        platform::RaycastHit golpe;
        const std::uint32_t capas = engine().project().layerMask({"Hueso", "Elemento", "RealTimeLight"});
        if (!platform::PhysicsWorld::of(engine())->raycast(ojo.position(), ojo.forward(), 100, capas, golpe)) return nullptr;
        return golpe.object.get();
    }
    const Elemento* en_vista() { return encerrado::Vista::vista ? encerrado::Vista::vista->elemento_en_vista.get() : nullptr; }
    vec3 centro_de(const SceneObject& o) {
        for (auto& c : o.components())
            if (auto* col = dynamic_cast<platform::Collider*>(c.get())) return col->worldCenter();
        ADD_FAILURE() << o.name() << " has no collider";
        return o.transform().position();
    }
};

TEST_F(AgujeroYCamara, TheHoleAndTheCameraArePlacedAsTheGameFindsThem) {
    Pasadiso& a = agujero();
    ASSERT_TRUE(a.punto_1 && a.punto_2 && a.jugador && a.psicopata && a.fuente_sonido);
    ASSERT_TRUE(a.animador_camara);
    EXPECT_TRUE(a.animador_camara->hasState("Pasar"));
    EXPECT_FALSE(a.animador_camara->enabled());
    EXPECT_TRUE(a.animador_camara->check().empty());
    // One end in each room, on either side of the wall.
    EXPECT_LT(a.punto_1->position().x, -2.6f);
    EXPECT_GT(a.punto_2->position().x, -2.4f);
    EXPECT_EQ(a.object().layer(), engine().project().layer("Elemento"));

    CamaraDeVigilancia& c = camara();
    EXPECT_TRUE(c.compareTag("CamaraDeVigilancia"));
    ASSERT_TRUE(c.modelo_intacto && c.modelo_roto && c.parte_activa && c.particulas);
    EXPECT_EQ(c.modelo_intacto->name(), "Entera");
    EXPECT_EQ(c.modelo_roto->name(), "Rota");
    EXPECT_EQ(c.parte_activa->name(), "Piloto");
    SceneObject* zona = at("/Zonas de ruido/Zona vigilada del recibidor");
    ASSERT_NE(zona, nullptr);
    auto* vigilada = zona->getComponent<encerrado::ZonaPeligrosa>();
    ASSERT_NE(vigilada, nullptr);
    EXPECT_EQ(vigilada->camara_asociada.get(), &c);
    EXPECT_EQ(zona->layer(), engine().project().layer("Disparador"));
    step();
    EXPECT_FALSE(c.modelo_roto->activeSelf()) << "the broken camera is hidden when it first runs";
    EXPECT_TRUE(c.modelo_intacto->activeSelf() && c.parte_activa->activeSelf());
    EXPECT_FALSE(c.particulas->object().activeSelf());
}

TEST_F(AgujeroYCamara, TheCrawlIsOfferedWithinTwoMetresWhateverIsCarried) {
    struct Caso {
        float distancia;
        bool martillo;
        Elemento::Accion accion;
    };
    // Once taken, the hammer stays in his hands for the later cases.
    const Caso casos[] = {{0.5f, false, Elemento::Accion::Agarrar}, {2.0f, false, Elemento::Accion::Agarrar},
                          {2.01f, false, Elemento::Accion::SinAccion}, {2.0f, true, Elemento::Accion::Agarrar},
                          {2.01f, true, Elemento::Accion::SinAccion}, {0.5f, true, Elemento::Accion::Agarrar}};
    step();
    const vec3 centro = agujero().transform().position();
    auto* martillo = at("/Casa/Sotano/Sotano/Martillo del sotano")->getComponent<encerrado::Martillo>();
    ASSERT_NE(martillo, nullptr);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.distancia);
        SCOPED_TRACE(caso.martillo);
        if (caso.martillo && !encerrado::Cartera::actual()->contiene<encerrado::Martillo>()) martillo->accion_general();
        ASSERT_EQ(encerrado::Cartera::actual()->contiene<encerrado::Martillo>(), caso.martillo);
        // Straight up from the hole: the controller is still off, so he stays there.
        jugador().transform().setPosition(centro + vec3(0, caso.distancia, 0));
        step();
        EXPECT_EQ(agujero().accion, caso.accion);
    }
}

TEST_F(AgujeroYCamara, TheCrawlLeavesFromTheNearerEndAndGlidesToTheOther) {
    struct Caso {
        const char* nombre;
        float hacia_el_1;  // 0: on the first end, 1: on the second, 0.5: halfway
        bool al_2;
    };
    // Halfway is a tie, which goes to the first end: he glides to the second.
    const Caso casos[] = {{"from the kitchen", 0.05f, true}, {"from the bathroom", 0.95f, false}, {"halfway", 0.5f, true}};
    ojosAbiertos();
    enemigo_abajo();
    Pasadiso& a = agujero();
    platform::Animator& animador = *a.animador_camara;
    SceneObject& cuerpo = *at("/Jugador/Cuerpo");
    auto* vista = enemigo().vista_psicopata.get();
    ASSERT_NE(vista, nullptr);
    auto* controlador = jugador().getComponent<platform::FirstPersonController>();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        olvidar_sonidos();
        const vec3 p1 = a.punto_1->position(), p2 = a.punto_2->position();
        const vec3 salida = glm::mix(p1, p2, caso.hacia_el_1);
        jugador().transform().setPosition(salida);
        step();
        ASSERT_EQ(a.accion, Elemento::Accion::Agarrar);
        const vec3 destino = caso.al_2 ? p2 : p1;
        // Pressed where he stands exactly: the tie must stay a tie.
        jugador().transform().setPosition(salida);
        a.accion_general();
        EXPECT_FALSE(llamado_a(p1) || llamado_a(p2)) << "no chase, no noise";
        step();
        EXPECT_TRUE(animador.enabled());
        EXPECT_EQ(animador.currentState(), "Pasar");
        EXPECT_FALSE(controlador->enabled()) << "no walking while gliding";
        EXPECT_TRUE(vista->hacer_ojos_ciegos) << "the enemy is blind to the gliding player";
        stepSeconds(0.5);
        EXPECT_LT(cuerpo.transform().localPosition().y, -0.5f) << "the view is down, crawling";
        EXPECT_LT(glm::distance(jugador().transform().position(), destino), glm::distance(salida, destino));
        stepSeconds(0.8);
        EXPECT_LT(glm::distance(jugador().transform().position(), destino), 0.1f);
        EXPECT_TRUE(controlador->enabled());
        EXPECT_FALSE(vista->hacer_ojos_ciegos);
        stepSeconds(0.3);
        EXPECT_FALSE(animador.enabled()) << "switched off 1.5 s after the press";
        EXPECT_EQ(cuerpo.transform().localPosition(), vec3(0)) << "and back at rest";
        const auto en_fuente = pedidos(platform::AudioRequest::Kind::Play, clip_agujero);
        ASSERT_EQ(en_fuente.size(), 1u);
        EXPECT_EQ(en_fuente[0].source, "Jugador/Cuerpo/Modelo del cuerpo/Torso/Camara");
        EXPECT_FLOAT_EQ(en_fuente[0].volume, 0.2f);
        EXPECT_FALSE(en_fuente[0].loop);
    }
}

TEST_F(AgujeroYCamara, TheCabinetHidesTheHoleFromTheBathroomUntilItIsDraggedAside) {
    ojosAbiertos();
    enemigo_abajo();
    Pasadiso& a = agujero();
    const vec3 hueco = centro_de(a.object());
    SceneObject* asa = at("/Casa/Planta baja/Bano/Mueble del agujero/Cuerpo/Tirador");
    ASSERT_NE(asa, nullptr);
    auto* tirador = asa->getComponent<encerrado::Tirador>();
    ASSERT_NE(tirador, nullptr);
    EXPECT_EQ(tirador->tipo, encerrado::Tirador::Tipo::Pasadiso);

    jugador().transform().setPosition(a.punto_1->position());
    mirar(hueco);
    EXPECT_EQ(en_vista(), &a) << "seen from the kitchen";
    jugador().transform().setPosition(a.punto_2->position());
    mirar(hueco);
    EXPECT_NE(en_vista(), &a) << "hidden from the bathroom by the cabinet";
    mirar(centro_de(*asa));
    ASSERT_EQ(en_vista(), tirador);
    olvidar_sonidos();
    pressKey("e");
    step();
    EXPECT_TRUE(tirador->abierto);
    EXPECT_EQ(sonidos("generated/sounds/arrastrar_mueble.wav").size(), 1u);
    stepSeconds(1.6);
    mirar(hueco);
    ASSERT_EQ(en_vista(), &a) << "the cabinet was dragged off the hole";
    pressKey("e");
    stepSeconds(1.3);
    EXPECT_LT(glm::distance(jugador().transform().position(), a.punto_1->position()), 0.1f) << "crawled to the kitchen";
}

TEST_F(AgujeroYCamara, CrawlingDuringAChaseIsHeardWhereThePlayerGoesIn) {
    struct Caso {
        const char* nombre;
        bool persiguiendo;
        float destino_previo;  // metres from the entered end where the enemy was headed
        bool llamado;
    };
    const Caso casos[] = {{"chased", true, 10, true},
                          // Headed there already: only a forced noise redirects him.
                          {"chased, already headed there", true, 0, true},
                          {"not chased", false, 10, false}};
    ojosAbiertos();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        enemigo_abajo();
        Pasadiso& a = agujero();
        // Closer to the kitchen end, which is the first.
        const vec3 entrada = a.punto_1->position();
        jugador().transform().setPosition(glm::mix(entrada, a.punto_2->position(), 0.2f));
        step();
        enemigo().destino_actual = entrada + vec3(caso.destino_previo, 0, 0);
        enemigo().persiguiendo = caso.persiguiendo;
        a.accion_general();
        EXPECT_EQ(llamado_a(entrada), caso.llamado);
        if (!caso.llamado) {
            EXPECT_EQ(enemigo().destino_actual, entrada + vec3(caso.destino_previo, 0, 0));
        }
        stepSeconds(1.6);
    }
}

TEST_F(AgujeroYCamara, ASecondCrawlSoonAfterRestartsTheViewAndTheFirstCallEndsIt) {
    ojosAbiertos();
    enemigo_abajo();
    Pasadiso& a = agujero();
    platform::Animator& animador = *a.animador_camara;
    jugador().transform().setPosition(a.punto_1->position());
    step();
    a.accion_general();
    stepSeconds(1.0);
    ASSERT_TRUE(animador.enabled());
    a.accion_general();
    step();
    EXPECT_LT(animador.normalizedTime(), 0.1) << "the crawl starts over";
    // The first crawl's call comes 1.5 s after the first press.
    stepSeconds(0.5);
    EXPECT_FALSE(animador.enabled());
    EXPECT_EQ(at("/Jugador/Cuerpo")->transform().localPosition(), vec3(0)) << "the view back at rest, mid-crawl";
    EXPECT_TRUE(a.hasPendingCall("desactivar"));
    stepSeconds(1.0);
    EXPECT_FALSE(a.hasPendingCall("desactivar"));
    EXPECT_EQ(pedidos(platform::AudioRequest::Kind::Play, clip_agujero).size(), 2u);
}

// The hammer through the view ray and the action key, then a shot on the
// broken camera: the camera breaks once, every break sparks and sounds.
TEST_F(AgujeroYCamara, TheCameraBrokenTwiceCountsItsEffectsOnce) {
    ojosAbiertos();
    enemigo_abajo();
    CamaraDeVigilancia& c = camara();
    const vec3 centro = centro_de(c.object());
    // Below it, beside its zone.
    jugador().transform().setPosition({0.9f, 0.9f, -6.2f});
    step(2);
    EXPECT_EQ(c.accion, Elemento::Accion::SinAccion) << "nothing to break it with";
    at("/Casa/Sotano/Sotano/Martillo del sotano")->getComponent<encerrado::Martillo>()->accion_general();
    mirar(centro);
    ASSERT_EQ(c.accion, Elemento::Accion::Romper);
    ASSERT_EQ(en_vista(), &c) << "the view ray finds the camera";
    olvidar_sonidos();

    struct Golpe {
        const char* como;
        bool tecla;  // the action key with the hammer; else the shot's call
        size_t sonidos;
    };
    const Golpe golpes[] = {{"hammer", true, 1}, {"hammer again", true, 1}, {"shot at the broken camera", false, 2},
                            {"second shot", false, 3}};
    for (const Golpe& g : golpes) {
        SCOPED_TRACE(g.como);
        if (g.tecla) {
            mirar(centro);
            pressKey("e");
        } else {
            // The shot's ray finds the broken camera by its tag, as it finds the hook.
            mirar(centro);
            const SceneObject* blanco = disparo();
            ASSERT_EQ(blanco, &c.object());
            ASSERT_TRUE(blanco->compareTag("CamaraDeVigilancia"));
            blanco->getComponent<CamaraDeVigilancia>()->romper();
        }
        step();
        EXPECT_TRUE(c.rota);
        EXPECT_FALSE(c.modelo_intacto->activeSelf());
        EXPECT_TRUE(c.modelo_roto->activeSelf());
        EXPECT_FALSE(c.parte_activa->activeSelf());
        EXPECT_EQ(c.accion, Elemento::Accion::SinAccion) << "the hammer offers nothing once it is broken";
        const auto rotos = sonidos(clip_romper);
        ASSERT_EQ(rotos.size(), g.sonidos);
        EXPECT_LT(glm::distance(rotos.back().point, c.transform().position()), 0.01f);
        EXPECT_FLOAT_EQ(rotos.back().volume, 0.6f);
        EXPECT_TRUE(c.particulas->object().activeSelf());
        // Sparks for 0.8 s after a break that happened now; the hammer's second press made none.
        const bool nuevo = std::string(g.como) != "hammer again";
        EXPECT_EQ(c.particulas->isPlaying(), nuevo);
        stepSeconds(0.9);
        EXPECT_FALSE(c.particulas->isPlaying());
    }
}

TEST_F(AgujeroYCamara, TheWatchedZoneOnEntryStayAndExit) {
    struct Paso {
        const char* que;
        bool dentro;      // where the player goes
        double espera;    // seconds before the move
        bool ruido;       // the enemy is called to him
        size_t pitidos;   // beeps so far
    };
    struct Caso {
        const char* nombre;
        bool rota;
        std::vector<Paso> pasos;
    };
    const Caso casos[] = {
        {"working camera", false,
         {{"entry", true, 0, true, 1},
          {"exit", false, 0.1, false, 1},
          // Less than 0.5 s after the last entry: heard by the enemy, not beeped.
          {"back in at once", true, 0.1, true, 1},
          // Each entry counts from the one before, beeped or not.
          {"out", false, 0.1, false, 1},
          {"back in at once again", true, 0.1, true, 1},
          {"stay", true, 1.0, false, 1},
          {"exit again", false, 0, false, 1},
          {"back in later", true, 0.7, true, 2}}},
        {"broken camera", true,
         {{"entry", true, 0, false, 0}, {"stay", true, 1.0, false, 0}, {"exit", false, 0, false, 0}}},
    };
    ojosAbiertos();
    SceneObject* zona = at("/Zonas de ruido/Zona vigilada del recibidor");
    ASSERT_NE(zona, nullptr);
    const vec3 dentro = centro_de(*zona);
    const vec3 fuera = dentro + vec3(-1.5f, 0, 0);
    CamaraDeVigilancia& c = camara();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        jugador().transform().setPosition(fuera);
        stepSeconds(1.0);
        enemigo_abajo();
        if (caso.rota) c.romper();
        ASSERT_EQ(c.rota, caso.rota);
        olvidar_sonidos();
        for (const Paso& p : caso.pasos) {
            SCOPED_TRACE(p.que);
            if (p.espera > 0) stepSeconds(p.espera);
            enemigo().destino_actual = lejos;
            jugador().transform().setPosition(p.dentro ? dentro : fuera);
            step(2);
            const bool llamado = enemigo().estado_actual == estado("EstadoPersecucion") && !enemigo().persiguiendo &&
                                 glm::distance(enemigo().destino_actual, dentro) < 0.05f;
            EXPECT_EQ(llamado, p.ruido);
            const auto pitidos = sonidos(clip_pitido);
            ASSERT_EQ(pitidos.size(), p.pitidos);
            if (!pitidos.empty()) {
                EXPECT_LT(glm::distance(pitidos.back().point, c.transform().position()), 0.01f);
                EXPECT_FLOAT_EQ(pitidos.back().volume, 0.15f);
            }
        }
    }
}

}  // namespace
