/*
 * Builds a complete small house around the player, with the enemy, the HUD, the ads and the
 * sounds, and gives tests short ways to read and drive it. The constructor puts generated clips
 * and animator controllers among the engine's assets, and cargar loads a scene that refers to them
 * by path, so the paths in both must agree. The accessors look up objects of that scene and are
 * usable only after cargar. For timed checks, cambios steps the game frame by frame through
 * paso_sin_anuncios, which closes ads on the way, and notes when each condition flips.
 */
#include "tests/world/player/CasaDelJugador.h"

#include <memory>

#include "ads/AdsManager.h"
#include "app/GameSetup.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "flow/EstadoEscena.h"
#include "platform/ads/AdService.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "tests/world/player/CasaDePrueba.h"
#include "world/player/Jugador.h"

namespace pruebas_jugador {

namespace {
// Writes six decimals, so 1.5 becomes 1.500000 and anything finer than a millionth is lost.
std::string json(const platform::vec3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// Each name becomes "pruebas/<name>.wav"; the scene in cargar uses these paths, and
// sonidos_de_hora compares against the first.
const char* const clips[] = {"cambio_de_hora", "psicopata_grito", "agitacion"};
}  // namespace

CasaDelJugador::CasaDelJugador() {
    encerrado::setupGame(engine(), platform::CommandLine{});
    platform::ClassRegistry::global().add<ObjetoDePrueba>("ObjetoDePrueba");
    // The journal is shared between tests, so entries left by an earlier one are dropped here.
    testing_support::journal().clear();
    // 4410 samples at 44100 per second make a tenth of a second of mono sound. All three paths
    // share this one clip, so recorded requests differ by path and not by content.
    auto corto = std::make_shared<platform::AudioClip>(1, 44100, std::vector<std::int16_t>(4410, 1000));
    for (const char* c : clips) engine().assets().put<platform::AudioClip>(std::string("pruebas/") + c + ".wav", corto);

    // Gathers the problems of every parse below; they are reported together at the end of the
    // constructor, and a result that came back null is not stored.
    std::vector<std::string> errores;
    // Each body state lays the torso down for its length and ends at rest.
    std::string estados = R"({"name": "Neutro"})";
    // The middle key is fixed at 1 s, so each length must be greater than that. Morir, for
    // example, sinks one unit in the first second and rises back over the remaining 4.5. The track
    // path is relative to the object with the Animator, and the camera hangs under Torso, so the
    // eyes go down with the body.
    for (const auto& [estado, segundos] : std::vector<std::pair<std::string, double>>{
             {"Morir", 5.5}, {"Morir_2", 5.5}, {"Electrocutar", 6}, {"Examinar", 7.5}}) {
        const std::string archivo = "pruebas/" + estado + ".clip.json";
        auto clip = platform::AnimationClip::parseText(
            R"({"length": )" + std::to_string(segundos) + R"(, "tracks": [{"path": "Torso", "property": "position",
                "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, -1, 0]}, {"t": )" +
                std::to_string(segundos) + R"(, "value": [0, 0, 0]}]}]})",
            archivo, errores);
        if (clip) engine().assets().put<platform::AnimationClip>(archivo, clip);
        estados += R"(, {"name": ")" + estado + R"(", "clip": ")" + archivo + "\"}";
    }
    auto cuerpo = platform::AnimatorController::parseText(R"({"defaultState": "Neutro", "states": [)" + estados + "]}",
                                                          "pruebas/jugador.controller.json", errores);
    if (cuerpo) engine().assets().put<platform::AnimatorController>("pruebas/jugador.controller.json", cuerpo);
    // Neither state has a clip, so a test can tell them apart only by the current state's name.
    auto parpado = platform::AnimatorController::parseText(
        R"({"defaultState": "Cerrado", "states": [{"name": "Cerrado"}, {"name": "Parpado2"}]})",
        "pruebas/parpado.controller.json", errores);
    if (parpado) engine().assets().put<platform::AnimatorController>("pruebas/parpado.controller.json", parpado);
    // Declares the Estado parameter but no transitions, so changing its value does not move the
    // enemy to another state.
    auto psicopata = platform::AnimatorController::parseText(R"({"parameters": {"Estado": 0}, "states": [{"name": "Caminar"}]})",
                                                             "pruebas/psicopata.controller.json", errores);
    if (psicopata) engine().assets().put<platform::AnimatorController>("pruebas/psicopata.controller.json", psicopata);
    for (auto& e : errores) ADD_FAILURE() << e;
}

// The members sotano, encierro, giro_encierro and anuncios_llenos are read while the scene text is
// built, so a test must set them before this call. `extra` holds further top-level objects
// separated by commas, without a leading one.
void CasaDelJugador::cargar(const std::string& extra) {
    const std::string panel = R"({"name": "%"})";
    std::string paneles;
    for (const char* p : {"Sangre", "Sangre estatica", "Hora", "Fin del juego", "Desvanecer", "Joystick", "Agacharse",
                          "Dejar caer", "Configuracion"}) {
        // These five start inactive and the other four shown. The names must match the ones given
        // to UI_Canvas in the scene below.
        const bool oculto = std::string(p) == "Sangre" || std::string(p) == "Sangre estatica" ||
                            std::string(p) == "Hora" || std::string(p) == "Fin del juego" ||
                            std::string(p) == "Desvanecer";
        paneles += R"(, {"name": ")" + std::string(p) + "\"" + (oculto ? R"(, "active": false)" : "") + "}";
    }
    // Set before the scene loads, so its ad components meet the chosen outcome from their first
    // request.
    if (auto* servicio = engine().subsystem<platform::AdService>())
        servicio->script().setLoads(platform::AdUnit::Interstitial, anuncios_llenos ? platform::AdLoadOutcome::fill()
                                                                                     : platform::AdLoadOutcome::never());
    // The floor's top is at 0. The player's 1.8 m capsule is centred at 0.9 so that it stands on
    // it, and Modelo is lowered by the same 0.9, which puts the camera 1.55 m above the floor. The
    // enemy starts 18 m away, turned 180 degrees so that he faces away from the player. Movement,
    // look and body animation start disabled.
    loadScene(R"({"objects": [
      {"name": "Cartera", "components": [{"type": "Cartera"}]},
      {"name": "Banco", "components": [{"type": "Sonidos", "cambio_de_hora": "pruebas/cambio_de_hora.wav",
                                         "psicopata_grito": "pruebas/psicopata_grito.wav"}]},
      {"name": "Estado", "components": [{"type": "EstadoEscena"}]},
      {"name": "Anuncios", "components": [{"type": "Advertisements"}, {"type": "AdsManager"}, {"type": "AnalyticsManager"}]},
      {"name": "Agitacion", "components": [{"type": "AudioSource", "clip": "pruebas/agitacion.wav", "loop": true},
                                           {"type": "Agitacion"}]},
      {"name": "Piso", "tag": "Piso", "layer": "PisoAgente", "position": [0, -0.1, 0],
       "components": [{"type": "BoxCollider", "size": [30, 0.2, 30]}]},
      {"name": "Paquete", "active": false},
      {"name": "Sotano", "position": )" + json(sotano) + R"(},
      {"name": "Punto0", "position": [-6, 0, 6]}, {"name": "Punto1", "position": [6, 0, -6]},
      {"name": "Jugador", "tag": "Jugador", "layer": "Jugador", "position": [0, 0.9, 10], "components": [
        {"type": "RigidBody", "isKinematic": true},
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8},
        {"type": "FirstPersonController", "height": 1.8, "crouchHeight": 1.0, "radius": 0.3,
         "view": "Cuerpo/Modelo/Torso/Camara", "enabled": false},
        {"type": "FirstPersonLook", "camera": "Cuerpo/Modelo/Torso/Camara", "enabled": false},
        {"type": "Jugador", "posicion_encerrado": )" + json(encierro) + R"(, "rotacion_encerrado": [0, )" +
              std::to_string(giro_encierro) + R"(, 0], "paquete_animacion_final": "/Paquete"}],
       "children": [{"name": "Cuerpo", "children": [{"name": "Modelo", "position": [0, -0.9, 0],
         "components": [{"type": "Animator", "controller": "pruebas/jugador.controller.json", "enabled": false}],
         "children": [{"name": "Torso", "children": [{"name": "Camara", "position": [0, 1.55, 0], "components": [
           {"type": "Camera"}, {"type": "AudioSource"}, {"type": "Camara"},
           {"type": "Mirar_A", "enabled": false, "tipo": "Suave", "eje": "Todos", "objetivo": "/Psicopata/Ojos"}]}]}]}]}]},
      {"name": "HUD", "components": [{"type": "UI_Canvas", "sangre": "Sangre", "sangreEstatica": "Sangre estatica",
          "parpado": "Parpado", "hora": "Hora", "game_over": "Fin del juego", "desvanecer": "Desvanecer",
          "joystick": "Joystick", "agacharse": "Agacharse", "mano": "Mano", "dejar_caer": "Dejar caer",
          "configuracion": "Configuracion"}],
       "children": [
         {"name": "Parpado", "active": false,
          "components": [{"type": "Animator", "controller": "pruebas/parpado.controller.json"}]},
         {"name": "Mano", "components": [{"type": "Controlador"}]})" +
              paneles + R"(]},
      {"name": "Parpadeo", "components": [{"type": "Parpadeo", "lightGround": "/LuzSuelo", "lightPlayer": "/LuzJugador"}]},
      {"name": "LuzSuelo"}, {"name": "LuzJugador", "active": false},
      {"name": "Psicopata", "layer": "Disparador", "position": [0, 0, -8], "rotation": [0, 180, 0], "components": [
        {"type": "Psicopata", "animator": "/Psicopata", "ojos": "/Psicopata/Ojos", "punto_sotano": "/Sotano",
         "velocidadPatrullaD": 2.0, "velocidadPersecucionD": 4.0, "velocidadAlertaD": 0.5, "tiempoDormirD": 15},
        {"type": "NavigationAgent", "acceleration": 50},
        {"type": "Animator", "controller": "pruebas/psicopata.controller.json"},
        {"type": "EstadoPatrulla", "enabled": false, "animator": "/Psicopata", "puntos_de_camino": ["/Punto0", "/Punto1"]},
        {"type": "EstadoAlerta", "enabled": false, "animator": "/Psicopata"},
        {"type": "EstadoPersecucion", "enabled": false, "animator": "/Psicopata"},
        {"type": "Mirar_A", "enabled": false, "tipo": "Suave", "eje": "Y", "objetivo": "/Jugador"},
        {"type": "RigidBody", "isKinematic": true},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 0.9, 0], "size": [1.2, 1.8, 1.2]}],
       "children": [
        {"name": "Ojos", "position": [0, 1.6, 0]},
        {"name": "Vista", "layer": "Disparador", "position": [0, 1.6, 0], "components": [{"type": "VistaPsicopata"},
          {"type": "MeshCollider", "mesh": "meshes/cono_vision.json", "convex": true, "isTrigger": true},
          {"type": "CapsuleCollider", "isTrigger": true, "enabled": false, "radius": 3, "height": 12,
           "direction": "Z", "center": [0, 0, 3]}]}]})" +
              (extra.empty() ? "" : ",\n" + extra) + "]}");
    // Callers get the scene after 6.7 s of play, so what it does on starting is behind them, and
    // moving objects may have left the positions written above.
    stepSeconds(6.7);
    // Drops the sounds requested so far, so that counts made by a test begin at zero.
    engine().subsystem<platform::AudioSystem>()->recording()->clearRequests();
}

encerrado::Jugador& CasaDelJugador::jugador() { return *component<encerrado::Jugador>("Jugador"); }
encerrado::Psicopata& CasaDelJugador::enemigo() { return *component<encerrado::Psicopata>("Psicopata"); }
encerrado::VistaPsicopata& CasaDelJugador::vista() { return *component<encerrado::VistaPsicopata>("Vista"); }
// This one and anuncios go through the class's own static instance instead of a lookup by object
// name.
encerrado::EstadoEscena& CasaDelJugador::estado() { return *encerrado::EstadoEscena::estadoEscena; }
encerrado::AdsManager& CasaDelJugador::anuncios() { return *encerrado::AdsManager::instance; }
// The Animator sits on Modelo, a child of the object called Cuerpo.
platform::Animator& CasaDelJugador::cuerpo() { return *component<platform::Animator>("Modelo"); }

// Reads the object's own flag only: a child left active under a hidden parent still counts as
// visible. The name must exist in the scene.
bool CasaDelJugador::visible(const std::string& nombre) { return find(nombre)->activeSelf(); }

// Needs both walking and looking enabled. When both are off, this and solo_mira are both false.
bool CasaDelJugador::se_mueve() {
    return component<platform::FirstPersonController>("Jugador")->enabled() &&
           component<platform::FirstPersonLook>("Jugador")->enabled();
}

bool CasaDelJugador::solo_mira() {
    return !component<platform::FirstPersonController>("Jugador")->enabled() &&
           component<platform::FirstPersonLook>("Jugador")->enabled();
}

// Sets the flag and attacks with no frame in between, so the sight component has no chance to
// overwrite it first.
void CasaDelJugador::atrapar() {
    // Whatever the line of this frame found: he sees the player now.
    vista().loVe = true;
    enemigo().atacar();
}

// Counts play requests since the record was last cleared. The source must contain "Camara", so the
// same clip played from another object is left out.
int CasaDelJugador::sonidos_de_hora() {
    int n = 0;
    for (auto& r : engine().subsystem<platform::AudioSystem>()->recording()->requests())
        if (r.kind == platform::AudioRequest::Kind::Play && r.clip == "pruebas/cambio_de_hora.wav" &&
            r.source.find("Camara") != std::string::npos)
            ++n;
    return n;
}

// Runs one frame and then closes an ad it finds on screen, so an ad does not stay up into the next
// step. Each closing adds one to mostrados_.
void CasaDelJugador::paso_sin_anuncios(double dt) {
    step(1, dt);
    platform::AdService* servicio = engine().subsystem<platform::AdService>();
    if (servicio && servicio->adOnScreen()) {
        ++mostrados_;
        servicio->closeAd();
    }
}

// Returns, for each condition, the times of its changes in either direction, counted from `desde`.
// A condition that starts false and gives 0.5 and 2.0 was true between those two moments.
// Conditions are read once after each frame, so a time can be up to `dt` late, and a flip there
// and back within one frame goes unseen.
std::map<std::string, std::vector<double>> CasaDelJugador::cambios(const Condiciones& condiciones, double segundos,
                                                                    double desde, double dt) {
    std::map<std::string, bool> antes;
    // The starting values are taken before the first frame, so a condition already true is not
    // reported as a change.
    for (const auto& [nombre, f] : condiciones) antes[nombre] = f();
    std::map<std::string, std::vector<double>> vistos;
    // Indexing creates an empty list, so a condition that never changes is still present in the
    // result.
    for (const auto& [nombre, f] : condiciones) vistos[nombre];
    const double fin = ahora() + segundos;
    // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0, and
    // without it an eleventh frame would run.
    while (ahora() < fin - 1e-9) {
        paso_sin_anuncios(dt);
        for (const auto& [nombre, f] : condiciones) {
            const bool valor = f();
            if (valor != antes[nombre]) vistos[nombre].push_back(ahora() - desde);
            // Updated every frame, so each change is measured against the previous frame and not
            // against the start.
            antes[nombre] = valor;
        }
    }
    return vistos;
}

}  // namespace pruebas_jugador
