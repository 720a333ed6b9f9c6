/*
 * Sets up the game for item tests and gives them scene fragments and recorded sounds to work with.
 * The constructor stores a short clip under a path for each name in the two lists below, and
 * banco() writes a scene object whose fields point at those same paths, so the lists drive both
 * sides. Tests splice the returned JSON into a scene, act on it and read the one-shots back
 * through sonidos(). abrirCajaFuerte() needs a loaded scene that holds the objects of cajaFuerte()
 * and a camera.
 */
#include "tests/world/items/MundoDePrueba.h"

#include <memory>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "world/items/Objeto.h"
#include "world/puzzles/CajaFuerte.h"
#include "world/puzzles/Espejo.h"

namespace world_tests {

namespace {
const char* const clips[] = {"agarrar_objeto", "cerrar_puerta", "caida_botella", "caida_al_agua", "abrir_cajon",
                             "arrastrar_mueble"};
// These fields take two clips, "-0" and "-1". The constructor and banco() both rely on that count,
// so they must change together.
const char* const arrays[] = {"abrir_puerta", "caida_objeto", "abrir_puerta_pequeña"};
}  // namespace

MundoDePrueba::MundoDePrueba() {
    encerrado::setupGame(engine(), platform::CommandLine{});
    // 4410 samples at 44100 Hz last a tenth of a second. All paths share this one clip, so tests
    // tell sounds apart by path.
    auto clip = std::make_shared<platform::AudioClip>(1, 44100, std::vector<std::int16_t>(4410, 1000));
    for (const char* c : clips) engine().assets().put<platform::AudioClip>(std::string("pruebas/") + c + ".wav", clip);
    for (const char* a : arrays)
        for (int i = 0; i < 2; ++i)
            engine().assets().put<platform::AudioClip>(std::string("pruebas/") + a + "-" + std::to_string(i) + ".wav",
                                                       clip);
}

std::string MundoDePrueba::banco() {
    std::string s = R"({"name": "Banco", "components": [{"type": "Sonidos")";
    for (const char* c : clips) s += std::string(", \"") + c + "\": \"pruebas/" + c + ".wav\"";
    for (const char* a : arrays)
        s += std::string(", \"") + a + "\": [\"pruebas/" + a + "-0.wav\", \"pruebas/" + a + "-1.wav\"]";
    return s + "}]}";
}

std::string MundoDePrueba::banco(std::initializer_list<const char*> propios) {
    auto clip = std::make_shared<platform::AudioClip>(1, 44100, std::vector<std::int16_t>(4410, 1000));
    std::string extra;
    for (const char* c : propios) {
        engine().assets().put<platform::AudioClip>(std::string("pruebas/") + c + ".wav", clip);
        extra += std::string(", \"") + c + "\": \"pruebas/" + c + ".wav\"";
    }
    std::string s = banco();
    // The bank's text ends in the three characters "}]}", so this position lies just after the
    // last field, still inside the component. A different ending in banco() would break it.
    return s.insert(s.size() - 3, extra);
}

std::vector<platform::AudioRequest> MundoDePrueba::sonidos(const std::string& clip) {
    std::vector<platform::AudioRequest> out;
    auto* audio = engine().subsystem<platform::AudioSystem>();
    for (auto& r : audio->recording()->requests())
        if (r.kind == platform::AudioRequest::Kind::OneShot && (clip.empty() || r.clip == clip)) out.push_back(r);
    return out;
}

void MundoDePrueba::olvidarSonidos() { engine().subsystem<platform::AudioSystem>()->recording()->clearRequests(); }

void MundoDePrueba::putController(const std::string& path, const std::string& text) {
    std::vector<std::string> errors;
    auto controller = platform::AnimatorController::parseText(text, path, errors);
    // Parse errors fail the test without stopping it, and a controller that was still returned is
    // stored.
    for (auto& e : errors) ADD_FAILURE() << e;
    if (controller) engine().assets().put<platform::AnimatorController>(path, controller);
}

void MundoDePrueba::putClip(const std::string& path, const std::string& text) {
    std::vector<std::string> errors;
    auto clip = platform::AnimationClip::parseText(text, path, errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    if (clip) engine().assets().put<platform::AnimationClip>(path, clip);
}

int MundoDePrueba::capa(const char* nombre) {
    return engine().project().layer(nombre);
}

std::uint32_t MundoDePrueba::capas(std::initializer_list<const char*> nombres) {
    std::uint32_t mask = 0;
    // The layer number is the shift count, so it must lie in 0 to 31. Layers 3 and 5 give 8 | 32 =
    // 40.
    for (const char* n : nombres) mask |= 1u << capa(n);
    return mask;
}

std::string MundoDePrueba::cajaFuerte(const platform::vec3& donde) {
    // Four objects joined by commas without outer brackets, ready for an "objects" list. Adding
    // 0.05 - donde.y cancels the safe's height: at 1.2 m, 1.2 + 0.05 - 1.2 leaves the hammer and
    // the paper at 0.05.
    return R"({"template": "templates/muebles/caja_fuerte.json", "position": )" + json(donde) + R"(,
        "overrides": {"Cerradura": {"components": [{"type": "CajaFuerte", "espejo": "/Espejo de la caja"}]}}},
      {"template": "templates/muebles/espejo.json", "name": "Espejo de la caja", "position": )" +
           json(donde + platform::vec3(0, -0.15f, 0.36f)) + R"(},
      {"template": "templates/objetos/martillo.json", "name": "Martillo del espejo", "position": )" +
           json(donde + platform::vec3(1, 0.05f - donde.y, 1)) + R"(},
      {"template": "templates/objetos/codigo.json", "name": "Papel de la caja", "position": )" +
           json(donde + platform::vec3(-1, 0.05f - donde.y, 1)) + "}";
}

std::string MundoDePrueba::llaveRoja(const std::string& nombre, const platform::vec3& donde) {
    return R"({"template": "templates/objetos/llave_roja.json", "name": ")" + nombre + R"(", "position": )" +
           json(donde) + R"(, "components": [{"type": "LlaveRoja", "caja_fuerte": "/Caja fuerte/Cerradura"}]})";
}

void MundoDePrueba::abrirCajaFuerte() {
    using A = encerrado::Elemento::Accion;
    platform::SceneObject* camara = find("Camara");
    auto* caja = component<encerrado::CajaFuerte>("Cerradura");
    auto* espejo = component<encerrado::Espejo>("Espejo de la caja");
    auto* martillo = component<encerrado::Objeto>("Martillo del espejo");
    auto* papel = component<encerrado::Objeto>("Papel de la caja");
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(camara && caja && espejo && martillo && papel);
    const platform::vec3 antes = camara->transform().position();
    const platform::quat giro = camara->transform().rotation();
    // In front of the safe, so that what is put down falls there.
    camara->transform().setPosition(caja->transform().position() + platform::vec3(0, 0.35f, 0.7f));
    step();
    martillo->accion_general();
    step();
    ASSERT_EQ(espejo->accion, A::Romper);
    espejo->accion_general();
    // Taking the paper while the hammer is carried puts the hammer down, so the paper is the last
    // thing to release.
    papel->accion_general();
    step();
    ASSERT_EQ(caja->accion, A::Agarrar);
    caja->accion_general();
    ASSERT_TRUE(caja->abierta);
    papel->accion_secundaria(false);
    // Let the hammer, the paper and the shards land.
    stepSeconds(2);
    camara->transform().setPosition(antes);
    camara->transform().setRotation(giro);
    step();
    // Cleared last, because the landings during the two seconds above are recorded too.
    olvidarSonidos();
}

std::string json(const platform::vec3& v) {
    // std::to_string writes six decimals, so 0.05f becomes "0.050000" and anything finer is lost.
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

}  // namespace world_tests
