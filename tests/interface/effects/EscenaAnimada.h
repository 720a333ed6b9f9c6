#pragma once

#include <string>

#include "tests/support/EngineFixture.h"

namespace pruebas_efectos {

// The game's classes in a headless engine, with clips and controllers written
// in the test put under asset paths that scene data can name.
class EscenaAnimada : public testing_support::EngineFixture {
protected:
    EscenaAnimada();

    // A controller whose only state plays `clip` (JSON) once, stored as
    // "pruebas/<nombre>.controller.json".
    void animacion(const std::string& nombre, const std::string& clip);
    // A mono clip of `segundos`, stored under `ruta`.
    void sonido(const std::string& ruta, double segundos);
    // Frames of `dt` until the game clock reads `t`.
    void hasta(double t, double dt = 0.05);
};

}  // namespace pruebas_efectos
