/*
 * Exposes the sound bank's clips to scene data by name, and holds no playing logic. The bank
 * publishes itself in a static reference when it is created, so a bank created later takes the
 * place of an earlier one. Users fetch it from there, test it for null and hand a clip to
 * Reproduccion, as the chest and the fuse box do.
 */
#include "world/player/Sonidos.h"

namespace encerrado {

void Sonidos::declare(platform::ClassBuilder<Sonidos>& c) {
    // Each string is the key for its member, so renaming one side alone breaks the match with the
    // scene's data. abrir_puerta, caida_objeto, abrir_puerta_pequeña and piso_cruje are arrays of
    // variants; the others hold a single clip.
    c.field("agarrar_objeto", &Sonidos::agarrar_objeto)
        .field("abrir_puerta", &Sonidos::abrir_puerta)
        .field("cerrar_puerta", &Sonidos::cerrar_puerta)
        .field("caida_objeto", &Sonidos::caida_objeto)
        .field("caida_botella", &Sonidos::caida_botella)
        .field("caida_al_agua", &Sonidos::caida_al_agua)
        .field("suelo_derrumbe", &Sonidos::suelo_derrumbe)
        .field("abrir_cajon", &Sonidos::abrir_cajon)
        .field("abrir_puerta_pequeña", &Sonidos::abrir_puerta_pequeña)
        .field("escopeta_disparo", &Sonidos::escopeta_disparo)
        .field("escopeta_recarga", &Sonidos::escopeta_recarga)
        .field("baul_abrir", &Sonidos::baul_abrir)
        .field("caja_rompiendose", &Sonidos::caja_rompiendose)
        .field("madera_rompiendose", &Sonidos::madera_rompiendose)
        .field("cortar", &Sonidos::cortar)
        .field("soplete", &Sonidos::soplete)
        .field("abrir_puerta_de_metal", &Sonidos::abrir_puerta_de_metal)
        .field("desbloquear_candado", &Sonidos::desbloquear_candado)
        .field("romper_vidrio", &Sonidos::romper_vidrio)
        .field("lanzar_dardo", &Sonidos::lanzar_dardo)
        .field("arrastrando_cuerpo", &Sonidos::arrastrando_cuerpo)
        .field("atravesar_agujero", &Sonidos::atravesar_agujero)
        .field("camara_beep_beep", &Sonidos::camara_beep_beep)
        .field("destruir_camara", &Sonidos::destruir_camara)
        .field("romper_pintura", &Sonidos::romper_pintura)
        .field("arrastrar_mueble", &Sonidos::arrastrar_mueble)
        .field("cambio_de_hora", &Sonidos::cambio_de_hora)
        .field("psicopata_grito", &Sonidos::psicopata_grito)
        .field("suspenso_3", &Sonidos::suspenso_3)
        .field("abrir_puerta_2", &Sonidos::abrir_puerta_2)
        .field("piso_cruje", &Sonidos::piso_cruje)
        .field("quitando_clavo", &Sonidos::quitando_clavo)
        .field("seleccionar", &Sonidos::seleccionar)
        .field("seleccionar_2", &Sonidos::seleccionar_2);
}

}  // namespace encerrado
