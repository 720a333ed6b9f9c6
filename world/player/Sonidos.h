#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// The bank of the game's short sound effects. Each scene that plays them has
// one; its clips are scene data and every caller plays them its own way (see
// Reproduccion).
class Sonidos : public platform::Component {
public:
    using Clip = platform::Asset<platform::AudioClip>;
    using Clips = std::vector<Clip>;

    static void declare(platform::ClassBuilder<Sonidos>& c);

    static inline platform::Ref<Sonidos> sonidos;

    Clip agarrar_objeto;
    Clips abrir_puerta;
    Clip cerrar_puerta;
    Clips caida_objeto;
    Clip caida_botella;
    Clip caida_al_agua;
    Clip suelo_derrumbe;
    Clip abrir_cajon;
    Clips abrir_puerta_pequeña;
    Clip escopeta_disparo;
    Clip escopeta_recarga;
    Clip baul_abrir;
    Clip caja_rompiendose;
    Clip madera_rompiendose;
    Clip cortar;
    Clip soplete;
    Clip abrir_puerta_de_metal;
    Clip desbloquear_candado;
    Clip romper_vidrio;
    Clip lanzar_dardo;
    Clip arrastrando_cuerpo;
    Clip atravesar_agujero;
    Clip camara_beep_beep;
    Clip destruir_camara;
    Clip romper_pintura;
    Clip arrastrar_mueble;
    Clip cambio_de_hora;
    Clip psicopata_grito;
    Clip suspenso_3;
    Clip abrir_puerta_2;
    Clips piso_cruje;
    Clip quitando_clavo;
    Clip seleccionar;
    Clip seleccionar_2;

protected:
    void onCreate() override { sonidos = this; }
};

}  // namespace encerrado
