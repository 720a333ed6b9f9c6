#include "interface/effects/Mirar_A.h"

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/render/Camera.h"

namespace encerrado {

namespace math = platform::math;

namespace {

// Game time in ticks, on the physics clock after a physics step, so that the
// end of a turn falls on the very step that reaches it.
std::int64_t ahora(const platform::Engine& engine) {
    const platform::GameTime& reloj = engine.time();
    return reloj.inPhysicsStep() ? reloj.physicsTicks() : reloj.ticks();
}

// The start and end of one timed interpolation, and how far along it is.
struct Tramo {
    std::int64_t t0;
    std::int64_t t1;

    Tramo(std::int64_t inicio, float duracion)
        : t0(inicio), t1(inicio + platform::GameTime::toTicks(duracion)) {}
    bool en_curso(std::int64_t momento) const { return momento < t1; }
    float t(std::int64_t momento) const {
        // A duration of zero ticks would divide by zero below; it counts as finished instead.
        // en_curso is then false from the start, so a routine's loop takes no step.
        if (t1 <= t0) return 1;
        return math::clamp01(static_cast<float>(momento - t0) / static_cast<float>(t1 - t0));
    }
};

// The component of an Euler triple that an axis names; none for Todos.
int componente(Mirar_A::Eje eje) {
    switch (eje) {
        case Mirar_A::Eje::X: return 0;
        case Mirar_A::Eje::Y: return 1;
        case Mirar_A::Eje::Z: return 2;
        default: return -1;
    }
}

}  // namespace

void Mirar_A::declare(platform::ClassBuilder<Mirar_A>& c) {
    platform::EnumNames::declare<Tipo>({{"Estatico", Tipo::Estatico}, {"Suave", Tipo::Suave}});
    platform::EnumNames::declare<Eje>({{"X", Eje::X}, {"Y", Eje::Y}, {"Z", Eje::Z}, {"Todos", Eje::Todos}});
    c.field("tipo", &Mirar_A::tipo)
        .field("eje", &Mirar_A::eje)
        .field("objetivo", &Mirar_A::objetivo)
        .field("suavidad", &Mirar_A::suavidad)
        .field("offset", &Mirar_A::offset);
}

void Mirar_A::onCreate() {
    camara_fp = engine().findObjectOfType<platform::FirstPersonLook>();
    camara_asociada = engine().findObjectOfType<platform::Camera>();
    if (!objetivo) platform::Log::warning(describe() + ": no target; it turns nowhere");
    if (tipo == Tipo::Suave && !camara_fp)
        platform::Log::warning(describe() + ": no first-person look in the scene; a turn leaves the look alone");
    if (tipo == Tipo::Suave && eje == Eje::Todos && !camara_asociada)
        platform::Log::warning(describe() + ": no camera in the scene; a turn does not zoom");
}

void Mirar_A::onFrame() {
    if (tipo == Tipo::Estatico) {
        if (objetivo) transform().lookAt(objetivo->position());
        return;
    }
    if (tipo != Tipo::Suave || !activado) return;

    if (objetivo) {
        const platform::vec3 direccion = objetivo->position() - transform().position();
        const platform::quat rotacion = math::lookRotation(direccion, math::up);
        if (eje == Eje::Todos) {
            startRoutine(girar_hacia(rotacion, tiempo_giro), "RutinaGirarHacia");
            startRoutine(cambiar_campo_de_vision(campo_cercano, tiempo_acercar, true), "RutinaCampoDeVision");
        } else if (const int i = componente(eje); i >= 0) {
            startRoutine(girar_eje(math::toEuler(rotacion)[i], tiempo_giro), "RutinaGirarEje");
        }
    }
    // Also done when there is no target: the request is used up and the look goes off all the
    // same. Clearing activado keeps the next frame from starting the turn again.
    if (camara_fp) camara_fp->setEnabled(false);
    activado = false;
}

platform::Routine Mirar_A::girar_hacia(platform::quat rotacionFinal, float tiempoLerp) {
    const Tramo tramo(ahora(engine()), tiempoLerp);
    // Each step starts from the rotation the last one reached, so the turn
    // closes in faster than linearly; it ends without a final assignment.
    while (tramo.en_curso(ahora(engine()))) {
        const float t = tramo.t(ahora(engine()));
        // With t at 0.2 and then 0.4, the way left is 0.8 and then 0.8 * 0.6 = 0.48 of the whole,
        // where a linear turn would still have 0.6.
        transform().setRotation(math::slerp(transform().rotation(), rotacionFinal, t));
        co_await platform::PhysicsStep{};
    }
}

platform::Routine Mirar_A::girar_eje(float rotacionFinal, float tiempoLerp) {
    const Tramo tramo(ahora(engine()), tiempoLerp);
    while (tramo.en_curso(ahora(engine()))) {
        const float t = tramo.t(ahora(engine()));
        const platform::vec3 actual = transform().eulerAngles();
        platform::vec3 destino = actual;
        // Only the named angle gets a new goal; the other two aim at their present values, read
        // again at each step.
        if (const int i = componente(eje); i >= 0) destino[i] = rotacionFinal;
        transform().setEulerAngles(math::slerp(actual, destino, t));
        co_await platform::PhysicsStep{};
    }
}

platform::Routine Mirar_A::cambiar_campo_de_vision(float valor, float tiempoLerp, bool activarSecundaria) {
    const Tramo tramo(ahora(engine()), tiempoLerp);
    const float inicial = camara_asociada ? camara_asociada->fieldOfView : valor;
    while (tramo.en_curso(ahora(engine()))) {
        const float t = tramo.t(ahora(engine()));
        // Measured from the fixed starting value, so this change is linear: from 60 to 25, halfway
        // gives 60 - 35 * 0.5 = 42.5.
        if (camara_asociada) camara_asociada->fieldOfView = inicial + (valor - inicial) * t;
        co_await platform::PhysicsStep{};
    }
    // The loop stops as soon as the time is up, before a step with the full value, so the exact
    // value is set here.
    if (camara_asociada) camara_asociada->fieldOfView = valor;
    // The way in starts the way out with false, which ends the chain: 0.5 seconds to 25, then 1
    // second back to 60.
    if (activarSecundaria)
        startRoutine(cambiar_campo_de_vision(campo_normal, tiempo_alejar, false), "RutinaCampoDeVision");
}

}  // namespace encerrado
