#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace pruebas_idioma {

// One run of the game: a fresh headless engine with the interface and the
// game's interface classes, and its log captured. Several runs in one test
// stand for starting the game again over the same data folder.
class Partida {
public:
    Partida();
    ~Partida();
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    platform::Engine& engine() { return *engine_; }
    const platform::Log::Capture& log() const { return log_; }

    // A scene written in the test; fails the test on any load error.
    void cargar(const std::string& json, const std::string& nombre);
    std::vector<std::string> errores(const std::string& json);
    // The start-up scene, its first frame, then the menu and its first frame.
    void arrancar(const std::string& arranque, const std::string& menu);
    void paso(int frames = 1);
    // A press on a shown interface object, and the frame that delivers it.
    void presionar(const std::string& nombre);

    // Any object with this name, active or not.
    platform::SceneObject* buscar(const std::string& nombre);
    template <class T>
    T* componente(const std::string& nombre) {
        platform::SceneObject* o = buscar(nombre);
        return o ? o->getComponent<T>() : nullptr;
    }
    // What the Text of that object shows.
    std::string texto(const std::string& nombre);
    bool visible(const std::string& nombre);

private:
    platform::Log::Capture log_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace pruebas_idioma
