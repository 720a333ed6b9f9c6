/*
 * Writes a scene as JSON text around one complete enemy, loads it, and gives the tests handles on
 * what came of it. The constructor puts the clips and the animator controller into the engine's
 * assets under the paths which that text names, so it has to run before cargar. cargar fills the
 * text from a Casa, loads it and empties the sound record. From then on the accessors look objects
 * up by name at each call, and the sound queries filter the requests that the audio system's
 * recording backend has gathered since the record was last emptied.
 */
#include "tests/enemy/CasaDelEnemigo.h"

#include <cstring>
#include <memory>

#include "app/GameSetup.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "enemy/Voz.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"

namespace pruebas_enemigo {

namespace {
// std::to_string gives six decimals, so {0, 0.9, 20} becomes [0.000000, 0.900000, 20.000000];
// anything finer is lost.
std::string json(const platform::vec3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// Clips: "pruebas/<name>.wav", 0.1 s each, except the long voice line.
const char* const clips[] = {"psicopata_grito", "piso-0", "piso-1", "piso-2", "piso-3", "escalera-0",
                             "escalera-1", "escalera-2", "escalera-3", "patrulla", "alerta", "persecucion",
                             "patrulla_y_alerta", "patrulla_y_persecucion", "piso_cruje-0", "piso_cruje-1",
                             "caida_objeto-0", "caida_objeto-1", "suelo_derrumbe", "perro", "sirena"};
}  // namespace

// The assets are made in memory, so the scene's "pruebas/" paths need no files behind them.
CasaDelEnemigo::CasaDelEnemigo() {
    encerrado::setupGame(engine(), platform::CommandLine{});
    // 4410 samples at 44100 a second make the 0.1 s. All the short paths share this one clip
    // object.
    auto corto = std::make_shared<platform::AudioClip>(1, 44100, std::vector<std::int16_t>(4410, 1000));
    for (const char* c : clips) engine().assets().put<platform::AudioClip>(std::string("pruebas/") + c + ".wav", corto);
    // A voice line of 5 s, to be playing when another request comes.
    auto largo = std::make_shared<platform::AudioClip>(1, 44100, std::vector<std::int16_t>(44100 * 5, 1000));
    // The house that cargar writes does not name this clip; a test brings it in through its own
    // text, such as Casa::voz.
    engine().assets().put<platform::AudioClip>("pruebas/largo.wav", largo);
    std::vector<std::string> errors;
    auto controller = platform::AnimatorController::parseText(
        R"({"parameters": {"Estado": 0}, "states": [{"name": "Caminar"}]})", "pruebas/psicopata.controller.json",
        errors);
    // ADD_FAILURE records the parse error and goes on, as a fatal assertion cannot be used in a
    // constructor. Without a controller nothing is registered under the path.
    for (auto& e : errors) ADD_FAILURE() << e;
    if (controller) engine().assets().put<platform::AnimatorController>("pruebas/psicopata.controller.json", controller);
}

// Nothing from the Casa is escaped: tagPiso, voz and extra go into the text as they are and must
// be valid JSON where they land. voz follows a finished field, so it starts with its own comma,
// while extra gets its comma here.
void CasaDelEnemigo::cargar(const Casa& casa) {
    std::string puntos, nombres;
    // The two strings differ in their commas. puntos is appended after the enemy's object, so each
    // entry begins with one; nombres fills a list of its own, so the comma starts with the second:
    // "/Punto0", "/Punto1". The scene also names /Punto0 as punto_sotano, so a house needs at
    // least one point.
    for (size_t i = 0; i < casa.puntos.size(); ++i) {
        puntos += R"(, {"name": "Punto)" + std::to_string(i) + R"(", "position": )" + json(casa.puntos[i]) + "}";
        nombres += std::string(i ? ", " : "") + "\"/Punto" + std::to_string(i) + "\"";
    }
    const std::string pasos = R"([
        {"tag": "Piso", "clips": ["pruebas/piso-0.wav", "pruebas/piso-1.wav", "pruebas/piso-2.wav", "pruebas/piso-3.wav"]},
        {"tag": "Escalera", "clips": ["pruebas/escalera-0.wav", "pruebas/escalera-1.wav", "pruebas/escalera-2.wav",
                                      "pruebas/escalera-3.wav"]}])";
    // The floor is 0.2 thick and centred at y = -0.1, so its top lies at y = 0. The player's
    // capsule, 1.8 high, therefore stands on it with its centre at 0.9, the default in Casa. The
    // four sets of speeds and sleep times all differ, so a test can tell from a value which set
    // the enemy took.
    std::string escena = std::string(R"({"objects": [
      {"name": "Banco", "components": [{"type": "Sonidos", "psicopata_grito": "pruebas/psicopata_grito.wav",
        "piso_cruje": ["pruebas/piso_cruje-0.wav", "pruebas/piso_cruje-1.wav"],
        "caida_objeto": ["pruebas/caida_objeto-0.wav", "pruebas/caida_objeto-1.wav"],
        "suelo_derrumbe": "pruebas/suelo_derrumbe.wav"}]})" +
              std::string(casa.estadoJuego ? R"(, {"name": "Opciones", "components": [{"type": "EstadoJuego"}]})" : "") +
              R"(,
      {"name": "Piso", "tag": ")" + casa.tagPiso + R"(", "layer": "PisoAgente", "position": [0, -0.1, 0],
       "components": [{"type": "BoxCollider", "size": [30, 0.2, 30]}]},
      {"name": "Jugador", "tag": "Jugador", "layer": "Jugador", "position": )" + json(casa.jugador) + R"(, "components": [
        {"type": "RigidBody", "isKinematic": true},
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8}, {"type": "Jugador"}]},
      {"name": "Psicopata", "layer": "Disparador", "position": )" + json(casa.enemigo) + R"(, "components": [
        {"type": "Psicopata", "animator": "/Psicopata", "ojos": "/Psicopata/Ojos", "fuentePasos": "/Psicopata/Pasos",
         "fuenteExtra": "/Psicopata/Extra", "punto_sotano": "/Punto0",
         "velocidadPatrullaF": 1.0, "velocidadPersecucionF": 2.0, "velocidadAlertaF": 0.4, "tiempoDormirF": 30,
         "velocidadPatrullaN": 1.5, "velocidadPersecucionN": 3.0, "velocidadAlertaN": 0.45, "tiempoDormirN": 20,
         "velocidadPatrullaD": 2.0, "velocidadPersecucionD": 4.0, "velocidadAlertaD": 0.5, "tiempoDormirD": 15,
         "velocidadPatrullaE": 2.5, "velocidadPersecucionE": 5.0, "velocidadAlertaE": 0.6, "tiempoDormirE": 10},
        {"type": "NavigationAgent", "acceleration": 50},
        {"type": "Animator", "controller": "pruebas/psicopata.controller.json"},
        {"type": "EstadoPatrulla", "enabled": false, "animator": "/Psicopata", "puntos_de_camino": [)" + nombres + R"(]},
        {"type": "EstadoAlerta", "enabled": false, "animator": "/Psicopata"},
        {"type": "EstadoPersecucion", "enabled": false, "animator": "/Psicopata"},
        {"type": "Voz", "fuente": "/Psicopata/Voz",
         "estadoPatrulla": ["pruebas/patrulla.wav"], "estadoAlerta": ["pruebas/alerta.wav"],
         "estadoPersecucion": ["pruebas/persecucion.wav"], "estadoPatrullaYAlerta": ["pruebas/patrulla_y_alerta.wav"],
         "estadoPatrullaYPersecucion": ["pruebas/patrulla_y_persecucion.wav"])" + casa.voz + R"(},
        {"type": "Pasos", "footsteps": )" + pasos + R"(},
        {"type": "RigidBody", "isKinematic": true},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 0.9, 0], "size": [1.2, 1.8, 1.2]},
        {"type": "BoxCollider", "enabled": false, "center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}],
       "children": [
        {"name": "Ojos", "position": [0, 1.6, 0]},
        {"name": "Voz", "components": [{"type": "AudioSource"}]},
        {"name": "Pasos", "components": [{"type": "AudioSource"}]},
        {"name": "Extra", "components": [{"type": "AudioSource", "clip": "pruebas/piso-0.wav", "loop": true}]},
        {"name": "Vista", "layer": "Disparador", "position": [0, 1.6, 0], "components": [{"type": "VistaPsicopata"},
          {"type": "MeshCollider", "mesh": "meshes/cono_vision.json", "convex": true, "isTrigger": true},
          {"type": "CapsuleCollider", "isTrigger": true, "enabled": false, "radius": 3, "height": 12,
           "direction": "Z", "center": [0, 0, 3]}]}]})" +
              puntos + (casa.extra.empty() ? "" : ",\n" + casa.extra) + "]}");
    // The body is spliced into the finished text. The first "children" list is the enemy's, since
    // the objects before him have none and extra comes after him; a voz holding that key would
    // break this.
    if (casa.cuerpo) {
        const std::string hijos = R"("children": [)";
        escena.insert(escena.find(hijos) + hijos.size(), R"({"template": "generated/rigs/psicopata.json"}, )");
        // Turns each "/Psicopata" animator into "/Psicopata/Cuerpo", on the enemy and on his three
        // states. The search includes the closing quote and the insertion goes in before it, so a
        // path already changed no longer matches and the loop ends.
        for (size_t at = 0; (at = escena.find(R"("animator": "/Psicopata")", at)) != std::string::npos;)
            escena.insert(at += std::strlen(R"("animator": "/Psicopata)"), "/Cuerpo");
    }
    loadScene(escena);
    // Drops whatever was requested during the load, so a test counts only what comes after it.
    olvidarSonidos();
}

// These dereference the lookup at once, so the house must be loaded before they are called.
encerrado::Psicopata& CasaDelEnemigo::enemigo() { return *component<encerrado::Psicopata>("Psicopata"); }
encerrado::VistaPsicopata& CasaDelEnemigo::vista() { return *component<encerrado::VistaPsicopata>("Vista"); }
encerrado::Voz& CasaDelEnemigo::voz() { return *component<encerrado::Voz>("Psicopata"); }

// Finds a component of the enemy by its exact class name, the first if there are several, and
// gives null if he has none. It serves for more than the states.
platform::Component* CasaDelEnemigo::estado(const std::string& clase) {
    for (auto& c : find("Psicopata")->components())
        if (c->className() == clase) return c.get();
    return nullptr;
}

// Sets the position outright: nothing walks there, and no frame is stepped.
void CasaDelEnemigo::mover(const std::string& nombre, const platform::vec3& a) {
    find(nombre)->transform().setPosition(a);
}

platform::vec3 CasaDelEnemigo::posicion(const std::string& nombre) { return find(nombre)->transform().position(); }

// Copies the matching requests in the order they were recorded, so the list stays valid after
// olvidarSonidos.
std::vector<platform::AudioRequest> CasaDelEnemigo::reproducciones(const std::string& fuente) {
    std::vector<platform::AudioRequest> out;
    for (auto& r : engine().subsystem<platform::AudioSystem>()->recording()->requests())
        if (r.kind == platform::AudioRequest::Kind::Play && r.source == fuente) out.push_back(r);
    return out;
}

// Matches one-shots by clip alone, whatever source they were played on; looped or plain plays are
// left to reproducciones.
std::vector<platform::AudioRequest> CasaDelEnemigo::sonidos(const std::string& clip) {
    std::vector<platform::AudioRequest> out;
    for (auto& r : engine().subsystem<platform::AudioSystem>()->recording()->requests())
        if (r.kind == platform::AudioRequest::Kind::OneShot && r.clip == clip) out.push_back(r);
    return out;
}

// Empties the one record that both queries read, so plays and one-shots are forgotten together.
void CasaDelEnemigo::olvidarSonidos() { engine().subsystem<platform::AudioSystem>()->recording()->clearRequests(); }

}  // namespace pruebas_enemigo
