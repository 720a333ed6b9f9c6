#pragma once

#include <initializer_list>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

class Psicopata;

// The enemy's spoken lines, requested when a behaviour state begins. Half
// of the requests stay silent; a line starts a quarter of a second after its
// request; a chase line is said once until a patrol or alert line passes,
// and never cuts another line off.
class Voz : public platform::Component {
public:
    using Clip = platform::Asset<platform::AudioClip>;
    using Clips = std::vector<Clip>;
    // Request identifiers.
    static constexpr int patrulla = 0;
    static constexpr int persecucion = 1;
    static constexpr int alerta = 2;

    static void declare(platform::ClassBuilder<Voz>& c);

    platform::Ref<Psicopata> psicopata;
    platform::Ref<platform::AudioSource> fuente;
    Clips estadoPatrulla;
    Clips estadoAlerta;
    Clips estadoPersecucion;
    Clips estadoPatrullaYAlerta;
    Clips estadoPatrullaYPersecucion;
    // The last request that passed the once-only test.
    int identificador_actual = patrulla;

    void SolicitarVoz(int identificador);
    platform::Routine reproducir_voz(bool forzarReinicio, bool reproduccionUnica, int identificador);
    void asignar_clip(float volumen, const Clip& clip, bool forzarReinicio);
    // A group drawn uniformly, then a clip of it; groups without clips are passed over.
    Clip clip_al_azar(std::initializer_list<const Clips*> grupos);

protected:
    void onCreate() override;
    void onFrame() override;

private:
    bool callado() const;
};

}  // namespace encerrado
