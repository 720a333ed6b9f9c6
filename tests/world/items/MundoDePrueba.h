#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/audio/AudioRequest.h"
#include "platform/core/Math.h"
#include "tests/support/EngineFixture.h"

namespace world_tests {

// The whole game set up headless, with short clips under "pruebas/" for the
// sound bank, so that tests read which clip played where and how loud.
class MundoDePrueba : public testing_support::EngineFixture {
protected:
    MundoDePrueba();

    // A scene object with the sound bank, every clip a file of its own
    // ("pruebas/<field>.wav"; arrays "pruebas/<field>-<i>.wav", two each).
    static std::string banco();
    // The same with further single clips of the bank, `propios`, set up alike.
    std::string banco(std::initializer_list<const char*> propios);
    // One-shots recorded so far, optionally only those of one clip.
    std::vector<platform::AudioRequest> sonidos(const std::string& clip = {});
    void olvidarSonidos();

    // Animation data written in the test, put under the given asset paths.
    void putController(const std::string& path, const std::string& json);
    void putClip(const std::string& path, const std::string& json);
    // A mask of named layers of the project.
    std::uint32_t capas(std::initializer_list<const char*> nombres);
    int capa(const char* nombre);

    // The house's safe at `donde` facing +z (named "Caja fuerte") with its
    // mirror in front, and the hammer ("Martillo del espejo") and the paper
    // ("Papel de la caja") that open it lying beside it: objects for a scene.
    static std::string cajaFuerte(const platform::vec3& donde);
    // A red key from its template, lying at `donde` and gated by that safe.
    static std::string llaveRoja(const std::string& nombre, const platform::vec3& donde);
    // Opens that safe the player's way: the camera "Camara" goes up to it,
    // takes the hammer, breaks the mirror, takes the paper, opens the safe and
    // puts the paper down; then it goes back where it was with empty hands.
    // What sounded meanwhile is forgotten.
    void abrirCajaFuerte();
};

// "[x, y, z]"
std::string json(const platform::vec3& v);

}  // namespace world_tests
