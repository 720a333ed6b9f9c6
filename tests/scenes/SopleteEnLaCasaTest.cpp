// The blowtorch, its pipe and the photo camera in the real house: the
// blowtorch's stand is high enough that a fall knocks it down, it cuts the
// final door's pipe from in front of the door, and the photo control saves a
// picture while the camera is carried.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "flow/EstadoEscena.h"
#include "interface/ui/UI_Fotografia.h"
#include "platform/ads/AdService.h"
#include "platform/app/CommandLine.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "tests/scenes/CasaDePrueba.h"
#include "world/items/CamaraFotografica.h"
#include "world/items/Soplete.h"
#include "world/player/Cartera.h"
#include "world/player/Jugador.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/TrabaSoplete.h"

using encerrado::Elemento;
using encerrado::EstadoEscena;
using platform::SceneObject;
using platform::vec3;

namespace pruebas_soplete_en_la_casa {
namespace {

class SopleteEnLaCasa : public pruebas_casa::CasaDePrueba {
protected:
    SopleteEnLaCasa() {
        step();
        estado_ = EstadoEscena::estadoEscena.get();
        // The default options leave them out: show both, as the extra locks do.
        if (estado_) {
            estado_->soplete->setActive(true);
            estado_->tubo->setActive(true);
        }
        step();
    }

    encerrado::Soplete* soplete() { return estado_->soplete->getComponent<encerrado::Soplete>(); }
    encerrado::TrabaSoplete* traba() { return estado_->tubo->getComponent<encerrado::TrabaSoplete>(); }

    EstadoEscena* estado_ = nullptr;
};

TEST_F(SopleteEnLaCasa, TheBlowtorchStandsMoreThanAMetreAboveTheFloorAndFallsOffKnockedDown) {
    ASSERT_NE(estado_, nullptr);
    encerrado::Soplete* s = soplete();
    ASSERT_NE(s, nullptr);
    step();
    EXPECT_EQ(s->accion, Elemento::Accion::SinAccion) << "out of reach before any shot";
    const vec3 inicio = s->transform().position();
    // The stand under it: the floor of the room more than a metre below.
    auto* fisica = platform::PhysicsWorld::of(engine());
    platform::RaycastHit hit;
    ASSERT_TRUE(fisica->raycast(inicio + vec3(0, 0.05f, 0), vec3(0, -1, 0), 3,
                                engine().project().layerMask({"Estatico"}), hit));
    EXPECT_LT(inicio.y - hit.point.y, 0.02f) << "it stands on its stand, " << hit.object->name();
    ASSERT_TRUE(fisica->raycast(inicio + vec3(0, 0.05f, 0), vec3(0, -1, 0), 3,
                                engine().project().layerMask({"PisoAgente"}), hit));
    EXPECT_GT(inicio.y - hit.point.y, encerrado::Soplete::distancia_derribo) << "the floor under it";
    // Knocked off its stand towards the storeroom's door.
    s->empezar_liberacion();
    auto* cuerpo = s->getComponent<platform::RigidBody>();
    ASSERT_NE(cuerpo, nullptr);
    const vec3 fuera = -s->transform().parent()->forward();
    cuerpo->addForce(glm::normalize(vec3(fuera.x, 0, fuera.z)) * 0.5f, platform::ForceMode::Impulse);
    stepSeconds(3.1);
    EXPECT_GT(glm::distance(s->transform().position(), inicio), 1.0f);
    EXPECT_TRUE(s->derribado);
    step();
    EXPECT_EQ(s->accion, Elemento::Accion::Agarrar);
}

TEST_F(SopleteEnLaCasa, CarriedToTheFinalDoorItCutsThePipeOnce) {
    ASSERT_NE(estado_, nullptr);
    ASSERT_NE(traba(), nullptr);
    encerrado::PuertaFinal* puerta = encerrado::PuertaFinal::puertaFinal.get();
    ASSERT_NE(puerta, nullptr);
    soplete()->derribado = true;
    soplete()->accion_general();
    step();
    EXPECT_EQ(traba()->accion, Elemento::Accion::Cortar);
    // The player (who starts upstairs, a storey of 3 m) in front of the door
    // on the ground floor, a metre and a half from the pipe.
    const vec3 tubo = traba()->transform().position();
    const vec3 delante = traba()->transform().forward();
    const vec3 donde = tubo + 1.5f * glm::normalize(vec3(delante.x, 0, delante.z));
    jugador().transform().setPosition(vec3(donde.x, jugador().transform().position().y - 3, donde.z));
    step();
    const int antes = puerta->trabas_desbloqueadas;
    traba()->accion_general();
    stepSeconds(2.1);
    EXPECT_TRUE(traba()->accionado) << "the player is " << glm::distance(jugador().transform().position(), tubo)
                                    << " m away";
    EXPECT_EQ(puerta->trabas_desbloqueadas, antes + 1);
    traba()->accion_general();
    stepSeconds(2.5);
    EXPECT_EQ(puerta->trabas_desbloqueadas, antes + 1);
    EXPECT_TRUE(traba()->caño_cortado_1->activeSelf());
    EXPECT_LT(traba()->caño_cortado_1->transform().position().y, tubo.y - 0.2f) << "the pieces fall";
}

TEST_F(SopleteEnLaCasa, ThePhotoCameraIsInTheHouseAndItsControlSavesAPicture) {
    auto* camara = engine().findObjectOfType<encerrado::CamaraFotografica>();
    ASSERT_NE(camara, nullptr);
    auto* control = engine().findObjectOfType<encerrado::UI_Fotografia>();
    ASSERT_NE(control, nullptr) << "the HUD has the photo control";
    auto* imagen = control->getComponent<platform::ui::Image>();
    ASSERT_NE(imagen, nullptr);
    EXPECT_FALSE(imagen->enabled());
    EXPECT_EQ(camara->accion, Elemento::Accion::Agarrar);
    const auto ruta = encerrado::CamaraFotografica::ruta_foto();
    std::error_code ec;
    std::filesystem::remove(ruta, ec);
    camara->accion_general();
    step();
    EXPECT_TRUE(imagen->enabled());
    control->onPointerDown(platform::PointerEvent{});
    step(2);
    EXPECT_TRUE(std::filesystem::exists(ruta));
    EXPECT_FALSE(camara->capturando);
    std::filesystem::remove(ruta, ec);
}

}  // namespace
}  // namespace pruebas_soplete_en_la_casa
