#pragma once

// A small house for the tests of the player and the HUD: a floor, the player
// with the first-person kit, the eyes with the view ray, the inventory and
// the action button on a canvas, plus whatever a test adds. Real physics.

#include <string>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/core/ClassRegistry.h"
#include "platform/ui/InterfaceSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestComponents.h"
#include "world/items/Arma.h"
#include "world/player/Cartera.h"

namespace pruebas_jugador {

// An item whose taking and throwing only fill and empty the hand slot, each
// step written to the journal as "<etiqueta>.tomar", ".lanzar", ".dejar".
class ObjetoDePrueba : public encerrado::Objeto {
public:
    static void declare(platform::ClassBuilder<ObjetoDePrueba>& c) {
        c.inherit<encerrado::Objeto>().field("etiqueta", &ObjetoDePrueba::etiqueta);
    }
    std::string etiqueta = "objeto";

    void accion_general() override {
        testing_support::journal().push_back(etiqueta + ".tomar");
        if (encerrado::Cartera* c = encerrado::Cartera::actual()) c->objeto_en_mano = this;
    }
    void accion_secundaria(bool lanzar) override {
        testing_support::journal().push_back(etiqueta + (lanzar ? ".lanzar" : ".dejar"));
        encerrado::Cartera* c = encerrado::Cartera::actual();
        if (c && c->objeto_en_mano.get() == this) c->objeto_en_mano = nullptr;
    }
};

// A weapon held in both slots, loaded by the test; "<etiqueta>.disparar" on a shot.
class ArmaDePrueba : public encerrado::Arma {
public:
    static void declare(platform::ClassBuilder<ArmaDePrueba>& c) {
        c.inherit<encerrado::Arma>().field("etiqueta", &ArmaDePrueba::etiqueta);
    }
    std::string etiqueta = "arma";

    void disparar() override { testing_support::journal().push_back(etiqueta + ".disparar"); }
    void tomar() {
        encerrado::Cartera* c = encerrado::Cartera::actual();
        c->objeto_en_mano = this;
        c->arma_en_mano = this;
    }
};

class CasaDePrueba : public testing_support::EngineFixture {
protected:
    CasaDePrueba() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        auto& clases = platform::ClassRegistry::global();
        clases.add<ObjetoDePrueba>("ObjetoDePrueba");
        clases.add<ArmaDePrueba>("ArmaDePrueba");
        testing_support::journal().clear();
    }

    // The player stands at the origin looking along +z, eyes 1.6 m up, with
    // a view ray of 3 m. `hud` adds components to the canvas and `hijos`
    // objects under it; `controlador` adds fields to the first-person controller.
    static std::string escena(const std::string& objetos, const std::string& hud = "",
                              const std::string& controlador = "", const std::string& hijos = "") {
        return R"({"objects": [
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Suelo", "layer": "Estatico", "position": [0, -0.5, 0],
           "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
          {"name": "Jugador", "tag": "Jugador", "layer": "Jugador", "components": [
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
            {"type": "FirstPersonController", "view": "Ojos")" +
               controlador + R"(},
            {"type": "FirstPersonLook"}, {"type": "Jugador"}],
           "children": [{"name": "Ojos", "position": [0, 1.6, 0], "components": [
             {"type": "Camara"}, {"type": "AudioSource"}, {"type": "Vista", "distancia_minima": 3}]}]})" +
               (objetos.empty() ? "" : ",\n" + objetos) + R"(,
          {"name": "HUD", "components": [{"type": "Canvas"})" +
               (hud.empty() ? "" : ", " + hud) + R"(], "children": [
            {"name": "Mano", "components": [
              {"type": "UiRect", "anchoredPosition": [500, 200], "size": [120, 120]},
              {"type": "Image", "picture": "generated/pictures/boton_mano.png"},
              {"type": "Controlador", "imagenPrincipal": "Icono", "imagenInferior": "Marca",
               "imagenSuperiorIzquierda": "Postura", "puntero": "/HUD/Puntero", "texto_seleccion": "/HUD/Puntero/Nombre",
               "iconos": ["generated/pictures/accion_agarrar.png", "generated/pictures/accion_romper.png",
                          "generated/pictures/accion_cortar.png", "generated/pictures/accion_disparar.png"]}],
             "children": [
              {"name": "Icono", "components": [{"type": "UiRect", "size": [80, 80]}, {"type": "Image", "takesPresses": false}]},
              {"name": "Marca", "components": [{"type": "UiRect", "anchoredPosition": [0, 50], "size": [20, 20]},
                                               {"type": "Image", "takesPresses": false}]},
              {"name": "Postura", "components": [{"type": "UiRect", "anchoredPosition": [-50, -50], "size": [20, 20]},
                                                 {"type": "Image", "takesPresses": false}]}]},
            {"name": "Puntero", "children": [{"name": "Nombre", "components": [{"type": "UiRect"}, {"type": "Text"}]}]})" +
               (hijos.empty() ? "" : ",\n" + hijos) + R"(]}
        ]})";
    }

    // A press on a shown interface object, delivered by the next frame.
    void presionar(const std::string& nombre) {
        std::string problema;
        auto* ui = engine().subsystem<platform::ui::InterfaceSystem>();
        ASSERT_NE(ui, nullptr);
        platform::SceneObject* objeto = find(nombre);
        ASSERT_NE(objeto, nullptr) << nombre;
        ASSERT_TRUE(ui->press(*objeto, problema)) << nombre << ": " << problema;
        step();
    }
};

}  // namespace pruebas_jugador
