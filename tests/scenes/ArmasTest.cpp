// The shotgun, its cartridges, the blowpipe and its darts in the real house
// (assets/scenes/EscenaJuego.json): taken through the player's view once the
// painting or the mirror is broken, loaded only in the hands, fired at the
// enemy's bones, through walls, at the hook and at nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/AvisoPsicopataDespierte.h"
#include "enemy/Hueso.h"
#include "enemy/Psicopata.h"
#include "flow/EstadoEscena.h"
#include "interface/effects/Parpadeo.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"
#include "tests/scenes/CasaDePrueba.h"
#include "world/items/Bambu.h"
#include "world/items/Cartucho.h"
#include "world/items/Dardo.h"
#include "world/items/Escopeta.h"
#include "world/items/Soplete.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Vista.h"
#include "world/puzzles/Cuadro.h"
#include "world/puzzles/Espejo.h"
#include "world/puzzles/CamaraDeVigilancia.h"
#include "world/puzzles/Gancho.h"
#include "world/puzzles/PuertaFinal.h"

using encerrado::Bambu;
using encerrado::Cartera;
using encerrado::Cartucho;
using encerrado::Dardo;
using encerrado::Elemento;
using encerrado::Escopeta;
using encerrado::ObjetosEnMano;
using platform::SceneObject;
using platform::vec3;

namespace {

constexpr const char* ruta_escopeta = "/Casa/Planta baja/Salon/Lugar de la escopeta/Escopeta";
constexpr const char* ruta_cuadro = "/Casa/Planta baja/Salon/Cuadro";
constexpr const char* ruta_bambu = "/Casa/Planta alta/Dormitorio principal/Lugar del bambu/Bambu";
constexpr const char* ruta_espejo = "/Casa/Planta alta/Dormitorio principal/Espejo";
const char* const rutas_cartuchos[] = {"/Casa/Planta baja/Recibidor/Cartucho del recibidor",
                                       "/Casa/Planta baja/Salon/Cartucho del salon",
                                       "/Casa/Planta alta/Cuarto infantil/Cartucho del cuarto infantil"};
const char* const rutas_dardos[] = {"/Casa/Planta baja/Cocina/Dardo de la cocina", "/Casa/Planta alta/Estudio/Dardo del estudio",
                                    "/Casa/Sotano/Sotano/Dardo del sotano"};

// The player's origin is the centre of his capsule, this far above his feet.
constexpr float medio_cuerpo = 0.9f;

class Armas : public pruebas_casa::CasaDePrueba {
protected:
    Armas() : CasaDePrueba(Intersticiales::ComoEnElJuego) {
        // The keys act once the eyes are open; the player then stands where a
        // test puts him, his controller off.
        ojosAbiertos();
        if (auto* fp = jugador().getComponent<platform::FirstPersonController>()) fp->setEnabled(false);
    }

    template <class T>
    T& en(const std::string& path) {
        SceneObject* o = at(path);
        EXPECT_NE(o, nullptr) << path;
        T* t = o ? o->getComponent<T>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }

    SceneObject& camara() { return encerrado::Camara::buscar(engine())->object(); }
    Cartera& cartera() { return *Cartera::actual(); }
    Escopeta& escopeta() { return en<Escopeta>(ruta_escopeta); }
    Bambu& bambu_suelto() { return en<Bambu>(ruta_bambu); }
    Bambu& bambu_en_mano() { return *Bambu::en_mano(); }
    platform::PhysicsWorld& fisica() { return *platform::PhysicsWorld::of(engine()); }

    // The floor's height under a point, if there is one within 3.5 m.
    std::optional<float> piso_bajo(const vec3& p) {
        platform::RaycastHit hit;
        if (!fisica().raycast(p, vec3(0, -1, 0), 3.5f, engine().project().layerMask({"PisoAgente"}), hit)) return std::nullopt;
        return hit.point.y;
    }

    // The player standing on the floor at (x, z), his body turned `rumbo` degrees from +z.
    void de_pie_en(const vec3& donde, float rumbo = 0) {
        const auto piso = piso_bajo(donde + vec3(0, 0.5f, 0));
        ASSERT_TRUE(piso) << "no floor under " << donde.x << ", " << donde.z;
        jugador().transform().setRotation(platform::math::fromEuler(vec3(0, rumbo, 0)));
        jugador().transform().setPosition(vec3(donde.x, *piso + medio_cuerpo, donde.z));
        step(2);
    }

    // The player in front of `punto`, `distancia` away along `frente`, looking at it.
    void ante(const vec3& punto, vec3 frente, float distancia) {
        frente.y = 0;
        frente = glm::normalize(frente);
        de_pie_en(punto + frente * distancia, glm::degrees(std::atan2(-frente.x, -frente.z)));
        camara().transform().lookAt(punto);
        step();
    }

    // The centre of an object's box, in the world.
    static vec3 centro(const SceneObject& o) {
        const auto* caja = o.getComponent<platform::BoxCollider>();
        return caja ? o.transform().transformPoint(caja->center()) : o.transform().position();
    }

    // A bone of the enemy's chest or belly: the bone whose collider lies nearest his middle.
    SceneObject& hueso_central() {
        SceneObject* mejor = nullptr;
        const vec3 medio = at("/Psicopata")->transform().position() + vec3(0, 1.2f, 0);
        float d = 1e9f;
        for (auto* h : at("/Psicopata")->getComponentsInChildren<encerrado::Hueso>()) {
            const auto* c = h->object().getComponent<platform::Collider>();
            if (!c) continue;
            if (const float e = glm::distance(c->worldCenter(), medio); e < d) {
                d = e;
                mejor = &h->object();
            }
        }
        EXPECT_NE(mejor, nullptr);
        return *mejor;
    }
    static vec3 centro_hueso(const SceneObject& hueso) { return hueso.getComponent<platform::Collider>()->worldCenter(); }

    // Both covers broken, so both weapons can be taken.
    void romper_cubiertas() {
        en<encerrado::Cuadro>(ruta_cuadro).romper_cuadro();
        en<encerrado::Espejo>(ruta_espejo).accion_general();
        step();
    }

    std::vector<platform::AudioRequest> sonidos(const std::string& clip) {
        return pedidos_donde([&](const platform::AudioRequest& r) {
            return (r.kind == platform::AudioRequest::Kind::Play || r.kind == platform::AudioRequest::Kind::OneShot) &&
                   r.clip.find(clip) != std::string::npos;
        });
    }

    std::string estado_escopeta() {
        auto* a = ObjetosEnMano::escopeta->getComponentInChildren<platform::Animator>();
        return a ? a->currentState() : std::string();
    }
    bool aviso_visible() {
        auto* aviso = engine().findObjectOfType<encerrado::AvisoPsicopataDespierte>();
        return aviso && aviso->texto && aviso->texto->object().activeInHierarchy();
    }

    // Turns the view so the dart, leaving the blowpipe below and beside the
    // eye, flies to `objetivo` (its drop over the way included).
    void apuntar_dardo(const vec3& objetivo) {
        Bambu& b = bambu_en_mano();
        const float rapidez = b.fuerza / b.dardo_cargado->getComponent<platform::RigidBody>()->mass();
        camara().transform().lookAt(objetivo);
        for (int k = 0; k < 4; ++k) {
            const vec3 salida = b.transform().transformPoint(Bambu::salida_dardo);
            const float t = glm::distance(objetivo, salida) / rapidez;
            const vec3 alzado = objetivo + vec3(0, 0.5f * 9.81f * t * t, 0);
            const vec3 ojo = camara().transform().position();
            // The line from the exit to the aim, moved to the eye.
            camara().transform().lookAt(ojo + (alzado - salida));
        }
    }

    // Takes a weapon from wherever it lies (its cover broken).
    void tomar(Elemento& arma) {
        arma.accion_general();
        step();
    }
};

}  // namespace

// Before its cover is broken the view ray meets the cover and a take of the
// weapon does nothing; once it is broken the same look finds the weapon and
// "e" puts it in the hands.
TEST_F(Armas, EachWeaponIsTakenThroughTheViewOnlyOnceItsCoverIsBroken) {
    struct Caso {
        const char* que;
        const char* arma;
        const char* cubierta;
        std::function<void()> romper;
        ObjetosEnMano::Modelo& modelo;
        const char* estado;
    };
    const Caso casos[] = {
        // Any press breaks the painting.
        {"shotgun", ruta_escopeta, ruta_cuadro, [&] { pressKey("e"); }, ObjetosEnMano::escopeta, "E_Escopeta"},
        // The mirror needs the hammer: broken here by its own hand.
        {"blowpipe", ruta_bambu, ruta_espejo, [&] { en<encerrado::Espejo>(ruta_espejo).accion_general(); }, ObjetosEnMano::bambu,
         "E_Bambu"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SceneObject* arma = at(c.arma);
        SceneObject* cubierta = at(c.cubierta);
        ASSERT_TRUE(arma && cubierta);
        auto* elemento = arma->getComponent<encerrado::Arma>();
        ASSERT_NE(elemento, nullptr);
        ante(centro(*arma), cubierta->transform().forward(), 0.7f);
        EXPECT_NE(encerrado::Vista::vista->elemento_en_vista.get(), elemento) << "the cover hides it";
        elemento->accion_general();
        step();
        EXPECT_FALSE(cartera().contiene_algo()) << "not taken while covered";
        EXPECT_TRUE(arma->activeSelf());

        c.romper();
        stepSeconds(1.5);  // the shards fall out of the way
        camara().transform().lookAt(centro(*arma));
        step();
        const Elemento* visto = encerrado::Vista::vista->elemento_en_vista.get();
        ASSERT_EQ(visto, elemento) << "seen once the cover is broken, not " << (visto ? visto->object().name() : "nothing");
        pressKey("e");
        step();
        EXPECT_EQ(cartera().objeto_en_mano.get(), elemento);
        ASSERT_TRUE(cartera().arma_en_mano);
        EXPECT_FALSE(arma->activeSelf());
        EXPECT_TRUE(c.modelo->activeSelf());
        EXPECT_EQ(&cartera().arma_en_mano->object(), arma == at(ruta_escopeta) ? arma : c.modelo.get())
            << "the shotgun is its own weapon; the blowpipe's weapon is the one on the in-hand model";
        auto* animador = c.modelo->getComponentInChildren<platform::Animator>();
        ASSERT_NE(animador, nullptr);
        EXPECT_EQ(animador->currentState(), c.estado);
        // Hands emptied for the next one.
        cartera().obtener_contenido()->accion_secundaria(false);
        EXPECT_FALSE(cartera().arma_en_mano);
    }
}

// Every cartridge and dart of the house lies in the open where the view ray
// finds it; with the matching unloaded weapon in the hands, "e" on it loads
// the weapon and the ammunition is gone.
TEST_F(Armas, EveryCartridgeAndDartIsFoundByTheViewAndLoadsTheWeaponInTheHands) {
    romper_cubiertas();
    struct Caso {
        const char* ruta;
        Elemento* arma;
    };
    std::vector<Caso> casos;
    for (const char* r : rutas_cartuchos) casos.push_back({r, &escopeta()});
    for (const char* r : rutas_dardos) casos.push_back({r, &bambu_suelto()});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        SceneObject* municion = at(c.ruta);
        ASSERT_NE(municion, nullptr);
        tomar(*c.arma);
        encerrado::Arma* en_mano = cartera().arma_en_mano.get();
        ASSERT_NE(en_mano, nullptr);
        ASSERT_FALSE(en_mano->cargada);
        bool visto = false;
        for (int k = 0; k < 8 && !visto; ++k) {
            const float rumbo = glm::radians(45.0f * k);
            for (float distancia : {0.55f, 0.7f, 0.85f}) {
                const vec3 desde = centro(*municion) + distancia * vec3(std::sin(rumbo), 0, std::cos(rumbo));
                const auto piso = piso_bajo(vec3(desde.x, centro(*municion).y + 0.3f, desde.z));
                if (!piso || centro(*municion).y - *piso > 1.5f) continue;
                if (fisica().capsulePenetration(vec3(desde.x, *piso + 0.95f, desde.z), 0.3f, 1.8f,
                                                engine().project().layerMask({"Estatico", "ElementoConColision", "Elemento"}),
                                                &jugador()) != vec3(0))
                    continue;
                ante(centro(*municion), desde - centro(*municion), distancia);
                if (encerrado::Vista::vista->elemento_en_vista.get() == municion->getComponent<Elemento>()) {
                    visto = true;
                    break;
                }
            }
        }
        ASSERT_TRUE(visto) << "no place in front of it from which the view ray finds it";
        olvidar_sonidos();
        pressKey("e");
        step();
        EXPECT_TRUE(en_mano->cargada);
        EXPECT_FALSE(municion->activeSelf()) << "used up or hidden in the weapon";
        EXPECT_EQ(cartera().arma_en_mano.get(), en_mano) << "the hands still hold the weapon";
        EXPECT_EQ(sonidos(c.arma == &escopeta() ? "escopeta_recarga" : "agarrar_objeto").size(), 1u);
        // Unloaded again for the next one, and the hands emptied.
        if (auto* b = dynamic_cast<Bambu*>(en_mano); b && b->dardo_cargado) {
            b->dardo_cargado->transform().setParent(nullptr);
            b->dardo_cargado = nullptr;
        }
        en_mano->cargada = false;
        cartera().obtener_contenido()->accion_secundaria(false);
        step();
    }
}

// Ammunition loads only the weapon of its kind held unloaded in the hands;
// with anything else in them it does nothing and stays where it lies.
TEST_F(Armas, AmmunitionLoadsOnlyTheMatchingUnloadedWeaponInTheHands) {
    romper_cubiertas();
    enum class Mano { Nada, Escopeta, Bambu };
    struct Caso {
        const char* que;
        Mano mano;
        bool ya_cargada;
        bool es_dardo;
        bool carga;
    };
    const Caso casos[] = {
        {"cartridge, empty hands", Mano::Nada, false, false, false},
        {"cartridge, loaded shotgun", Mano::Escopeta, true, false, false},
        {"cartridge, blowpipe", Mano::Bambu, false, false, false},
        {"cartridge, unloaded shotgun", Mano::Escopeta, false, false, true},
        {"dart, empty hands", Mano::Nada, false, true, false},
        {"dart, shotgun", Mano::Escopeta, false, true, false},
        {"dart, loaded blowpipe", Mano::Bambu, true, true, false},
        {"dart, unloaded blowpipe", Mano::Bambu, false, true, true},
    };
    Cartucho& cartucho = en<Cartucho>(rutas_cartuchos[0]);
    Dardo& dardo = en<Dardo>(rutas_dardos[0]);
    platform::Transform* casa_del_dardo = dardo.transform().parent();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        if (c.mano == Mano::Escopeta) tomar(escopeta());
        if (c.mano == Mano::Bambu) tomar(bambu_suelto());
        encerrado::Arma* arma = cartera().arma_en_mano.get();
        ASSERT_EQ(arma != nullptr, c.mano != Mano::Nada);
        if (arma) arma->cargada = c.ya_cargada;
        Elemento& municion = c.es_dardo ? static_cast<Elemento&>(dardo) : cartucho;
        // The dart offers itself only to an unloaded blowpipe; the cartridge always.
        step();
        EXPECT_EQ(municion.accion, c.es_dardo && !c.carga ? Elemento::Accion::SinAccion : Elemento::Accion::Agarrar);
        olvidar_sonidos();
        municion.accion_general();
        step();
        EXPECT_EQ(!municion.object().activeSelf(), c.carga);
        if (arma) {
            EXPECT_EQ(arma->cargada, c.ya_cargada || c.carga);
        }
        EXPECT_EQ(cartera().arma_en_mano.get(), arma) << "the hands are not changed";
        EXPECT_EQ(sonidos(c.es_dardo ? "agarrar_objeto" : "escopeta_recarga").size(), c.carga ? 1u : 0u);
        if (c.carga && c.es_dardo) {
            EXPECT_EQ(bambu_en_mano().dardo_cargado.get(), &dardo);
            EXPECT_EQ(dardo.transform().parent(), &bambu_en_mano().transform()) << "it rides in the blowpipe";
            EXPECT_FALSE(dardo.dardo_disparado);
        }
        // Back as it was.
        if (arma) arma->cargada = false;
        bambu_en_mano().dardo_cargado = nullptr;
        dardo.transform().setParent(casa_del_dardo);
        dardo.object().setActive(true);
        cartucho.object().setActive(true);
        if (Elemento* e = cartera().obtener_contenido()) e->accion_secundaria(false);
        step();
    }
}

// A second weapon of the same kind in the house: the ammunition loads the one
// held, not the one it found when it was created, and nothing is lost.
TEST_F(Armas, AmmunitionLoadsTheHeldWeaponEvenWhenTheHouseHasAnother) {
    romper_cubiertas();
    std::vector<std::string> errores;
    struct Caso {
        const char* plantilla;
        const char* municion;
    };
    const Caso casos[] = {{"templates/objetos/escopeta.json", rutas_cartuchos[1]}, {"templates/objetos/dardo.json", rutas_dardos[1]}};
    // The second shotgun, behind the same painting.
    SceneObject* otra = engine().scenes().loader().instantiate(casos[0].plantilla, at(ruta_escopeta)->parent(), errores);
    ASSERT_NE(otra, nullptr);
    otra->getComponent<Escopeta>()->cuadro = &en<encerrado::Cuadro>(ruta_cuadro);
    step();
    ASSERT_EQ(en<Cartucho>(casos[0].municion).escopeta_jugador.get(), &escopeta()) << "the cartridge knows the house's shotgun";
    tomar(*otra->getComponent<Escopeta>());
    en<Cartucho>(casos[0].municion).accion_general();
    EXPECT_TRUE(otra->getComponent<Escopeta>()->cargada) << "the held shotgun is loaded";
    EXPECT_FALSE(escopeta().cargada);
    cartera().obtener_contenido()->accion_secundaria(false);

    // A dart pointed at the lying blowpipe: it still loads the one in the hands.
    Dardo& dardo = en<Dardo>(casos[1].municion);
    dardo.bambu = &bambu_suelto();
    tomar(bambu_suelto());
    dardo.accion_general();
    EXPECT_TRUE(bambu_en_mano().cargada);
    EXPECT_EQ(bambu_en_mano().dardo_cargado.get(), &dardo);
    EXPECT_FALSE(bambu_suelto().cargada);
    EXPECT_TRUE(errores.empty());
}

// Put down and taken again, each weapon keeps its load.
TEST_F(Armas, AWeaponPutDownAndTakenAgainKeepsItsLoad) {
    romper_cubiertas();
    struct Caso {
        const char* que;
        Elemento* arma;
        Elemento* municion;
    };
    const Caso casos[] = {{"shotgun", &escopeta(), &en<Cartucho>(rutas_cartuchos[2])},
                          {"blowpipe", &bambu_suelto(), &en<Dardo>(rutas_dardos[2])}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        tomar(*c.arma);
        encerrado::Arma* en_mano = cartera().arma_en_mano.get();
        ASSERT_NE(en_mano, nullptr);
        c.municion->accion_general();
        ASSERT_TRUE(en_mano->cargada);
        pressKey("r");  // thrown
        stepSeconds(1.0);
        EXPECT_FALSE(cartera().contiene_algo());
        EXPECT_FALSE(cartera().arma_en_mano);
        EXPECT_TRUE(c.arma->object().activeSelf()) << "back in the house";
        tomar(*c.arma);
        EXPECT_EQ(cartera().arma_en_mano.get(), en_mano) << "the same weapon";
        EXPECT_TRUE(en_mano->cargada);
        if (auto* b = dynamic_cast<Bambu*>(en_mano)) {
            EXPECT_EQ(b->dardo_cargado.get(), c.municion);
        }
        cartera().obtener_contenido()->accion_secundaria(false);
        step();
    }
}

// The shotgun's shot along the view, in order: an empty shotgun does
// nothing; a shot by a dead player, a shot at nothing and one at an ordinary
// element make the sound and the kick and unload it but knock nobody out;
// a shot through a wall at a bone knocks the enemy out.
TEST_F(Armas, TheShotgunKnocksTheEnemyOutOnlyWithABoneHitThroughWallsOrNot) {
    romper_cubiertas();
    tomar(escopeta());
    Escopeta& e = escopeta();
    encerrado::Jugador& j = *jugador().getComponent<encerrado::Jugador>();
    SceneObject& hueso = hueso_central();
    // In the big bedroom, the corridor wall between him and the enemy.
    const vec3 tras_el_muro{at("/Psicopata")->transform().position().x, 0, -3.0f};
    auto al_hueso = [&] {
        de_pie_en(tras_el_muro + vec3(0, 3, 0));
        camara().transform().lookAt(centro_hueso(hueso));
    };
    auto al_cielo = [&] {
        de_pie_en(vec3(-4.5f, 3, -4));
        camara().transform().lookAt(camara().transform().position() + vec3(0.01f, 1, 0));
    };
    auto al_cartucho = [&] {
        const vec3 c = centro(*at(rutas_cartuchos[0]));
        de_pie_en(c + vec3(0.7f, 0, 0));
        camara().transform().lookAt(c);
    };
    struct Caso {
        const char* que;
        std::function<void()> apuntar;
        bool cargada;
        bool muerto;
        bool suena;
        bool desmaya;
    };
    const Caso casos[] = {
        {"empty shotgun at a bone", al_hueso, false, false, false, false},
        {"dead player at a bone", al_hueso, true, true, true, false},
        {"at the sky", al_cielo, true, false, true, false},
        {"at a cartridge", al_cartucho, true, false, true, false},
        {"at a bone through the wall", al_hueso, true, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ObjetosEnMano::activar_elemento(ObjetosEnMano::escopeta.get(), "E_Escopeta");
        step();
        c.apuntar();
        e.cargada = c.cargada;
        j.muerto = c.muerto;
        olvidar_sonidos();
        pressKey("space");
        step();
        EXPECT_FALSE(e.cargada);
        EXPECT_EQ(sonidos("escopeta_disparo").size(), c.suena ? 1u : 0u);
        EXPECT_EQ(estado_escopeta(), c.suena ? "D_Escopeta" : "E_Escopeta");
        EXPECT_EQ(enemigo().desmayado, c.desmaya);
        EXPECT_EQ(aviso_visible(), c.desmaya);
        j.muerto = false;
    }
    // The shot really went through the wall, and the bone was the first thing on its line.
    platform::RaycastHit muro;
    const vec3 ojo = camara().transform().position();
    EXPECT_TRUE(fisica().linecast(ojo, centro_hueso(hueso), engine().project().layerMask({"Estatico"}), muro));
    EXPECT_TRUE(at(rutas_cartuchos[0])->activeSelf()) << "a shot does not take an item";
    EXPECT_FALSE(hueso.getComponent<platform::RigidBody>()->isKinematic()) << "the bone lies as a ragdoll";
}

// A shot at the hook frees it and counts one lock of the final door; a second
// shot at it before it falls away counts nothing more.
TEST_F(Armas, AShotFreesTheHookAndItCountsOnce) {
    auto* estado = encerrado::EstadoEscena::estadoEscena.get();
    ASSERT_TRUE(estado && estado->soga && estado->soga->activeSelf());
    auto ganchos = estado->soga->getComponentsInChildren<encerrado::Gancho>();
    ASSERT_EQ(ganchos.size(), 1u);
    encerrado::Gancho& gancho = *ganchos[0];
    auto* puerta = encerrado::PuertaFinal::puertaFinal.get();
    ASSERT_NE(puerta, nullptr);
    const int antes = puerta->trabas_desbloqueadas;
    romper_cubiertas();
    tomar(escopeta());
    const vec3 punto = centro(gancho.object());
    ante(punto, estado->soga->transform().forward(), 1.5f);
    for (int disparo = 0; disparo < 2; ++disparo) {
        SCOPED_TRACE(disparo);
        escopeta().asignar_cartucho();
        camara().transform().lookAt(punto);
        escopeta().disparar();
        EXPECT_TRUE(gancho.destruido);
        EXPECT_EQ(puerta->trabas_desbloqueadas, antes + 1);
    }
    stepSeconds(encerrado::Gancho::espera_desactivar + 0.1);
    EXPECT_FALSE(gancho.object().activeSelf());
    EXPECT_EQ(puerta->trabas_desbloqueadas, antes + 1);
}

// A shot at the surveillance camera breaks it as the hammer does; the
// cartridge is spent on it like on anything else.
TEST_F(Armas, AShotBreaksTheSurveillanceCamera) {
    auto* vigilancia = engine().findObjectOfType<encerrado::CamaraDeVigilancia>();
    ASSERT_NE(vigilancia, nullptr);
    ASSERT_FALSE(vigilancia->rota);
    romper_cubiertas();
    tomar(escopeta());
    const vec3 punto = centro(vigilancia->object());
    ante(punto, vigilancia->transform().forward(), 2.0f);
    // Unloaded, the shot breaks nothing.
    camara().transform().lookAt(punto);
    escopeta().disparar();
    EXPECT_FALSE(vigilancia->rota);
    escopeta().asignar_cartucho();
    camara().transform().lookAt(punto);
    escopeta().disparar();
    EXPECT_TRUE(vigilancia->rota);
    ASSERT_TRUE(vigilancia->parte_activa);
    EXPECT_FALSE(vigilancia->parte_activa->activeSelf());
    EXPECT_FALSE(escopeta().cargada);
}

// A dart that touches a bone knocks the enemy out and sticks in it; it can
// then be taken again with the unloaded blowpipe.
TEST_F(Armas, ADartOnABoneKnocksTheEnemyOutAndSticksWhereItCanBeTakenAgain) {
    romper_cubiertas();
    tomar(bambu_suelto());
    Dardo& dardo = en<Dardo>(rutas_dardos[0]);
    dardo.accion_general();
    ASSERT_TRUE(bambu_en_mano().cargada);
    SceneObject& hueso = hueso_central();
    // Along the upper corridor, four metres from him.
    de_pie_en(at("/Psicopata")->transform().position() + vec3(4, 0, 0), -90);
    apuntar_dardo(centro_hueso(hueso));
    olvidar_sonidos();
    const double disparo = engine().time().now();
    pressKey("space");
    step();
    EXPECT_FALSE(bambu_en_mano().cargada);
    EXPECT_FALSE(bambu_en_mano().dardo_cargado);
    EXPECT_NEAR(bambu_en_mano().tiempoActualEnElUltimoDisparo, disparo, 0.05);
    EXPECT_EQ(sonidos("lanzar_dardo").size(), 1u);
    EXPECT_TRUE(dardo.object().activeSelf());
    EXPECT_EQ(dardo.transform().parent(), nullptr) << "on its own in the house";
    for (int k = 0; k < 50 && !enemigo().desmayado; ++k) step();
    ASSERT_TRUE(enemigo().desmayado);
    EXPECT_TRUE(aviso_visible());
    EXPECT_EQ(sonidos("cortar").size(), 1u);
    ASSERT_NE(dardo.transform().parent(), nullptr);
    EXPECT_NE(dardo.transform().parent()->object().getComponent<encerrado::Hueso>(), nullptr) << "stuck in a bone";
    EXPECT_TRUE(dardo.cuerpo_dardo->isKinematic());
    EXPECT_TRUE(dardo.box_collider->isTrigger());
    // Still there as the body falls, and offered again to the unloaded blowpipe.
    stepSeconds(1.0);
    EXPECT_NE(dardo.transform().parent()->object().getComponent<encerrado::Hueso>(), nullptr);
    EXPECT_EQ(dardo.accion, Elemento::Accion::Agarrar);
    dardo.accion_general();
    EXPECT_TRUE(bambu_en_mano().cargada);
    EXPECT_FALSE(dardo.dardo_disparado);
}

// Fired level, at a glancing angle or steeply at the floor, the dart never
// touches the player it leaves: its first touch is the wall or floor ahead,
// where it keeps only a fifth of its speed and knocks nobody out.
TEST_F(Armas, ADartLeavesThePlayerUntouchedAndSlowsAtEachTouchOfAnythingButABone) {
    romper_cubiertas();
    tomar(bambu_suelto());
    Dardo& dardo = en<Dardo>(rutas_dardos[1]);
    const auto* capsula = jugador().getComponent<platform::CapsuleCollider>();
    ASSERT_NE(capsula, nullptr);
    struct Caso {
        float abajo;  // degrees below the horizon
    };
    // Into the wall, glancing off the floor, and into the floor at his feet.
    const Caso casos[] = {{0}, {25}, {60}, {75}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.abajo);
        dardo.accion_general();
        ASSERT_TRUE(bambu_en_mano().cargada);
        // In the big bedroom, facing the house's west wall 3.5 m away.
        de_pie_en(vec3(-4.5f, 3, -3.0f), -90);
        const float piso = jugador().transform().position().y - medio_cuerpo;
        camara().transform().setLocalRotation(platform::math::fromEuler(vec3(c.abajo, 0, 0)));
        pressKey("space");
        step();
        platform::RigidBody& cuerpo = *dardo.cuerpo_dardo;
        float rapidez = glm::length(cuerpo.velocity());
        ASSERT_GT(rapidez, 5.0f);
        // Falling only speeds it up: the first step that slows it is its first touch.
        bool toco = false;
        for (int k = 0; k < 100 && !toco; ++k) {
            step();
            const float ahora = glm::length(cuerpo.velocity());
            if (ahora < 0.9f * rapidez) {
                toco = true;
                const vec3 p = dardo.transform().position();
                const vec3 eje = capsula->worldCenter();
                const float del_eje = glm::length(glm::vec2(p.x - eje.x, p.z - eje.z));
                EXPECT_TRUE(del_eje > capsula->worldRadius() + 0.05f || p.y < piso + 0.15f)
                    << "first touch " << del_eje << " m from his axis, " << p.y - piso << " m above the floor";
                // Even a glancing touch, which would leave it sliding on, leaves it a fifth at most.
                EXPECT_LT(ahora, 0.25f * rapidez) << "from " << rapidez << " m/s";
            }
            rapidez = ahora;
        }
        EXPECT_TRUE(toco) << "it touched something and lost most of its speed";
        stepSeconds(3.0);
        EXPECT_FALSE(enemigo().desmayado);
        EXPECT_LT(glm::length(cuerpo.velocity()), 0.05f) << "it lies where it stops";
        EXPECT_EQ(dardo.transform().parent(), nullptr);
        EXPECT_EQ(dardo.accion, Elemento::Accion::Agarrar);
    }
}

// The dart is a body of its own: the shot frees the blowtorch held on its
// stand, and the dart, fired from the floor beside it, knocks it down.
TEST_F(Armas, ADartKnocksTheBlowtorchDownFromWhereItStands) {
    auto* estado = encerrado::EstadoEscena::estadoEscena.get();
    ASSERT_TRUE(estado && estado->soplete);
    SceneObject& soplete = *estado->soplete;
    soplete.setActive(true);
    step();
    auto* s = soplete.getComponent<encerrado::Soplete>();
    ASSERT_NE(s, nullptr);
    romper_cubiertas();
    tomar(bambu_suelto());
    en<Dardo>(rutas_dardos[0]).accion_general();
    ASSERT_TRUE(bambu_en_mano().cargada);
    auto* cuerpo = soplete.getComponent<platform::RigidBody>();
    ASSERT_NE(cuerpo, nullptr);
    const vec3 objetivo = centro(soplete);
    // Somewhere on the floor 1.5 m from it with nothing in between.
    const std::uint32_t solido =
        engine().project().layerMask({"Estatico", "Elemento", "ElementoConColision", "RealTimeLight", "Techo"});
    bool libre = false;
    for (int k = 0; k < 8 && !libre; ++k) {
        const float rumbo = glm::radians(45.0f * k);
        const vec3 donde = objetivo + 1.5f * vec3(std::sin(rumbo), 0, std::cos(rumbo));
        const auto piso = piso_bajo(vec3(donde.x, objetivo.y + 0.3f, donde.z));
        if (!piso) continue;
        if (fisica().capsulePenetration(vec3(donde.x, *piso + 0.95f, donde.z), 0.3f, 1.8f, solido, &jugador()) != vec3(0))
            continue;
        de_pie_en(donde);
        apuntar_dardo(objetivo);
        platform::RaycastHit golpe;
        const vec3 salida = bambu_en_mano().transform().transformPoint(Bambu::salida_dardo);
        libre = fisica().linecast(salida, objetivo, solido, golpe) && golpe.object.get() == &soplete;
    }
    ASSERT_TRUE(libre) << "no clear shot at it";
    // Held until the shot itself frees it.
    ASSERT_TRUE(cuerpo->isKinematic());
    const vec3 antes = soplete.transform().position();
    pressKey("space");
    step();
    EXPECT_FALSE(bambu_en_mano().cargada);
    stepSeconds(encerrado::Soplete::espera_liberado + 0.2);
    EXPECT_GT(glm::distance(soplete.transform().position(), antes), encerrado::Soplete::distancia_derribo);
    EXPECT_TRUE(s->derribado);
    EXPECT_FALSE(cuerpo->isKinematic()) << "left loose where it fell";
    step();
    EXPECT_EQ(s->accion, Elemento::Accion::Agarrar);
}
