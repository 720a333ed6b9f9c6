#pragma once

#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

namespace encerrado {

// The electric lock of the final door. It takes two cuts with the pliers, in
// either order: one in the fuse box (Cortar1) and one on its own wires
// (Cortar2). Each cut turns one of the box's two lights green; whichever
// comes second counts the lock, so it counts once.
class TrabaElectricidad : public Elemento {
public:
    static void declare(platform::ClassBuilder<TrabaElectricidad>& c);

    static constexpr float volumen_cortar = 0.3f;
    static constexpr const char* id_traba = "electricidad";
    // The box's material slots.
    static constexpr int slot_caja = 0;
    static constexpr int slot_fusibles = 1;
    static constexpr int slot_cables = 2;

    platform::Ref<platform::SceneObject> cable_1;
    platform::Ref<platform::SceneObject> cable_2;
    platform::Ref<platform::SceneObject> cable_cortado_1;
    platform::Ref<platform::SceneObject> cable_cortado_2;
    // Designer's object; the lock does not use it.
    platform::Ref<platform::SceneObject> caja;
    // On the lock's own object: the box and its two lights.
    platform::Ref<platform::MeshRenderer> renderizador_caja;
    platform::Asset<platform::Material> caja_de_fusibles;
    platform::Asset<platform::Material> rojo;
    platform::Asset<platform::Material> verde;
    bool cortado_1 = false;
    bool cortado_2 = false;
    bool accionado = false;

    // The wire cut, once.
    void accion_general() override;
    // The fuse-box cut; light 1 goes green.
    void Cortar1();
    // The wire cut; the wires show cut and light 2 goes green.
    void Cortar2();
    void OnUnlock();

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;

private:
    // The box's three slots with `slot` set to green and the others kept.
    void encender(int slot);
    void contar();
};

}  // namespace encerrado
