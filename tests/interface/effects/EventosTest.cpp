// The receivers of animation events: each effect comes from an event of a
// clip, as the scenes will fire them. Sounds never cut each other off: a
// sound that arrives while the main source plays gets a source of its own.
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "interface/effects/EventosAudio.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "tests/interface/effects/EscenaAnimada.h"

using encerrado::EventosAudio;
using platform::AudioRequest;
using platform::vec3;

namespace pruebas_efectos {
namespace {

class Eventos : public EscenaAnimada {
protected:
    // The lengths decide which sounds overlap in the tests below. The clips are stored before any
    // scene names them.
    Eventos() {
        sonido("pruebas/largo.wav", 2.0);
        sonido("pruebas/corto.wav", 0.3);
        sonido("pruebas/medio.wav", 0.5);
    }

    // The requests of one kind, in the order the recording backend received them. They are copies,
    // so a list taken earlier does not change as more frames run.
    std::vector<AudioRequest> pedidos(AudioRequest::Kind tipo) {
        std::vector<AudioRequest> out;
        for (auto& r : engine().subsystem<platform::AudioSystem>()->recording()->requests())
            if (r.kind == tipo) out.push_back(r);
        return out;
    }
    std::vector<std::string> clips(AudioRequest::Kind tipo) {
        std::vector<std::string> out;
        for (auto& r : pedidos(tipo)) out.push_back(r.clip);
        return out;
    }
    // The source written in the scene comes first, so index 0 is the main one and the sources
    // added at run time follow it.
    std::vector<platform::AudioSource*> fuentes() { return find("Animado")->getComponents<platform::AudioSource>(); }
    EventosAudio& eventos() { return *component<EventosAudio>("Animado"); }
};

// The long sound holds the main source from 0 to about 2.0 s, so the events at 0.1, 0.2, 0.3 and
// 1.0 s find it busy and each needs a source of its own. The short ones last 0.3 s and are over by
// about 0.6 s, well before the event at 1.0 s clears them away. At 2.5 s the main source is idle
// again and takes the sound itself.
TEST_F(Eventos, ASoundWhileTheMainSourcePlaysGetsASourceOfItsOwnAndFinishedOnesGoWhenTheNextArrives) {
    animacion("sonidos", R"({"length": 4, "events": [
        {"t": 0, "method": "reproducir_audio", "int": 0},
        {"t": 0.1, "method": "reproducir_audio", "int": 1},
        {"t": 0.2, "method": "reproducir_audio", "int": 1},
        {"t": 0.3, "method": "reproducir_audio", "int": 1},
        {"t": 1.0, "method": "reproducir_audio", "int": 2},
        {"t": 2.5, "method": "reproducir_audio", "int": 1}]})");
    // The main source is spatial: the added ones keep the defaults all the same.
    loadScene(R"({"objects": [{"name": "Animado", "components": [
        {"type": "AudioSource", "spatial": true},
        {"type": "Animator", "controller": "pruebas/sonidos.controller.json"},
        {"type": "EventosAudio", "tipo": "DesdeElComponente", "fuente": "/Animado",
         "audios": ["pruebas/largo.wav", "pruebas/corto.wav", "pruebas/medio.wav"],
         "volumenes": [0.9, 0.5, 0.3]}]}]})");
    platform::AudioSource* fuente = fuentes()[0];

    hasta(0.05);
    EXPECT_TRUE(fuente->isPlaying()) << "idle: the first sound plays on the main source";
    EXPECT_EQ(fuente->clip().path, "pruebas/largo.wav");
    EXPECT_FLOAT_EQ(fuente->volume(), 0.9f);
    EXPECT_EQ(fuentes().size(), 1u) << "and adds no source";

    // The first short sound runs from 0.1 to about 0.4 s and the third starts at 0.3 s, so all
    // three are heard together only in this narrow window.
    hasta(0.35);
    ASSERT_EQ(eventos().fuentes_extra.size(), 3u);
    EXPECT_EQ(fuentes().size(), 4u);
    for (auto& extra : eventos().fuentes_extra) {
        ASSERT_TRUE(extra);
        EXPECT_TRUE(extra->isPlaying()) << "three at once";
        EXPECT_EQ(extra->clip().path, "pruebas/corto.wav");
        EXPECT_FLOAT_EQ(extra->volume(), 0.5f);
        EXPECT_FALSE(extra->spatial()) << "nothing is copied from the main source";
        EXPECT_EQ(&extra->object(), find("Animado")) << "on the component's own object";
    }
    EXPECT_EQ(fuente->clip().path, "pruebas/largo.wav") << "the main sound is never cut off";

    // The three have finished; the main source still plays.
    hasta(1.05);
    // The rest depends on this: finished sources are cleared only when a sound arrives while the
    // main source is busy.
    ASSERT_TRUE(fuente->isPlaying());
    ASSERT_EQ(eventos().fuentes_extra.size(), 1u) << "the finished three are destroyed";
    // Kept to compare identity later. The pointer stays good because the next sound finds the main
    // source idle and so clears nothing.
    platform::AudioSource* cuarta = eventos().fuentes_extra[0].get();
    EXPECT_EQ(cuarta->clip().path, "pruebas/medio.wav");
    EXPECT_FLOAT_EQ(cuarta->volume(), 0.3f);
    EXPECT_TRUE(cuarta->isPlaying());
    // The list drops the finished sources at once, but the object's own components are counted
    // after one more frame. Two remain: the main source and the fourth.
    step();
    EXPECT_EQ(fuentes().size(), 2u) << "the three are gone from the object";

    // The main source has stopped: the next sound plays there, and the finished
    // fourth waits in the list for the next busy moment.
    hasta(2.55);
    EXPECT_EQ(fuente->clip().path, "pruebas/corto.wav");
    EXPECT_FLOAT_EQ(fuente->volume(), 0.5f);
    EXPECT_TRUE(fuente->isPlaying());
    ASSERT_EQ(eventos().fuentes_extra.size(), 1u);
    EXPECT_EQ(eventos().fuentes_extra[0].get(), cuarta);
    EXPECT_FALSE(cuarta->isPlaying());
    EXPECT_EQ(fuentes().size(), 2u);

    // One entry for each of the six events, in event order, whichever source played it.
    EXPECT_THAT(clips(AudioRequest::Kind::Play),
                testing::ElementsAre("pruebas/largo.wav", "pruebas/corto.wav", "pruebas/corto.wav", "pruebas/corto.wav",
                                     "pruebas/medio.wav", "pruebas/corto.wav"));
    // Sources that ended by themselves and were then destroyed leave no Stop request, so any entry
    // here would mean a sound was interrupted.
    EXPECT_TRUE(pedidos(AudioRequest::Kind::Stop).empty()) << "no sound was cut off";
}

// The event's number picks the clip, the volume and the position together: 1 means medio.wav at
// 0.7 at /Uno, and 0 means corto.wav at 0.4 at /Cero.
TEST_F(Eventos, AnInstantSoundPlaysOnceWhereItsPointIsAtThatMoment) {
    animacion("puntos", R"({"length": 1, "events": [
        {"t": 0.2, "method": "reproducir_audio", "int": 1},
        {"t": 0.6, "method": "reproducir_audio", "int": 1},
        {"t": 0.8, "method": "reproducir_audio", "int": 0}]})");
    loadScene(R"({"objects": [
        {"name": "Animado", "components": [
          {"type": "AudioSource"},
          {"type": "Animator", "controller": "pruebas/puntos.controller.json"},
          {"type": "EventosAudio", "tipo": "Instantaneo", "fuente": "/Animado",
           "audios": ["pruebas/corto.wav", "pruebas/medio.wav"], "volumenes": [0.4, 0.7],
           "posiciones": ["/Cero", "/Uno"]}]},
        {"name": "Cero", "position": [1, 2, 3]},
        {"name": "Uno", "position": [-4, 0, 0]}]})");
    // The point moves between the events at 0.2 and 0.6 s, so the same index has to give two
    // different places. A position read once at load would fail the second shot.
    hasta(0.4);
    find("Uno")->transform().setPosition({0, 5, 7});
    hasta(1.0);

    const auto tiros = pedidos(AudioRequest::Kind::OneShot);
    ASSERT_EQ(tiros.size(), 3u);
    EXPECT_EQ(tiros[0].clip, "pruebas/medio.wav");
    EXPECT_EQ(tiros[0].point, vec3(-4, 0, 0));
    EXPECT_FLOAT_EQ(tiros[0].volume, 0.7f);
    EXPECT_EQ(tiros[1].point, vec3(0, 5, 7)) << "where the point is when the event fires";
    EXPECT_EQ(tiros[2].clip, "pruebas/corto.wav");
    EXPECT_EQ(tiros[2].point, vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(tiros[2].volume, 0.4f);
    // The shots bypass the AudioSource on the object, which neither plays nor gains a sibling.
    EXPECT_TRUE(pedidos(AudioRequest::Kind::Play).empty()) << "no source of the component plays";
    EXPECT_EQ(fuentes().size(), 1u);
}

// An index that one of the arrays a kind reads lacks plays nothing and, while
// the main source is busy, adds no source.
struct FueraDeRango {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* nombre;
    const char* tipo;
    // The number sent by the event at 0.5 s.
    int indice;
    // GoogleTest finds this through the argument's type and prints the name; without it a failure
    // would show the raw bytes of the struct.
    friend void PrintTo(const FueraDeRango& c, std::ostream* os) { *os << c.nombre; }
};

class IndiceFueraDeRango : public Eventos, public testing::WithParamInterface<FueraDeRango> {};

// The event at 0 s uses index 0, which every array has, so it shows that the receiver works before
// the bad index arrives at 0.5 s.
TEST_P(IndiceFueraDeRango, PlaysNothingAndAddsNoSource) {
    const FueraDeRango& c = GetParam();
    // Three clips, two volumes, one position; the main source busy from the start.
    animacion("fuera", R"({"length": 1, "events": [
        {"t": 0, "method": "reproducir_audio", "int": 0},
        {"t": 0.5, "method": "reproducir_audio", "int": )" + std::to_string(c.indice) + "}]}");
    loadScene(R"({"objects": [
        {"name": "Animado", "components": [
          {"type": "AudioSource"},
          {"type": "Animator", "controller": "pruebas/fuera.controller.json"},
          {"type": "EventosAudio", "tipo": ")" + std::string(c.tipo) + R"(", "fuente": "/Animado",
           "audios": ["pruebas/largo.wav", "pruebas/corto.wav", "pruebas/medio.wav"], "volumenes": [0.9, 0.5],
           "posiciones": ["/Punto"]}]},
        {"name": "Punto"}]})");
    hasta(0.3);
    // Taken between the two events, so it includes what index 0 asked for. Any request of any kind
    // after this point fails the test, not only Play or OneShot.
    const size_t antes = engine().subsystem<platform::AudioSystem>()->recording()->requests().size();
    hasta(1.0);
    EXPECT_EQ(engine().subsystem<platform::AudioSystem>()->recording()->requests().size(), antes);
    EXPECT_EQ(fuentes().size(), 1u);
    EXPECT_TRUE(eventos().fuentes_extra.empty());
    // Lengths 3, 2 and 1 give a single line for the whole component, for either kind.
    EXPECT_EQ(log().count("differ in length"), 1) << "the scene's arrays are reported when it loads";
}

// Each kind is limited by the shortest array it reads. From the component, 3 lacks a clip, while 2
// has a clip but no volume. For instant sounds, 1 has both a clip and the volume 0.5 but no
// position, since only index 0 has one.
INSTANTIATE_TEST_SUITE_P(
    Casos, IndiceFueraDeRango,
    testing::Values(FueraDeRango{"Negativo", "DesdeElComponente", -1},
                    FueraDeRango{"MasAllaDeTodo", "DesdeElComponente", 3},
                    FueraDeRango{"SinVolumen", "DesdeElComponente", 2},
                    FueraDeRango{"InstantaneoSinVolumen", "Instantaneo", 2},
                    FueraDeRango{"InstantaneoSinPosicion", "Instantaneo", 1}),
    [](const testing::TestParamInfo<FueraDeRango>& p) { return std::string(p.param.nombre); });

// The receivers that switch something: nothing changes before the event's
// time, the change is there after it and stays.
struct Interruptor {
    // Used as the test's name, so letters and digits only.
    const char* nombre;
    const char* receptor;  // the receiver on the animated object
    const char* evento;    // the event at 0.52 s, and an out-of-range one after it
    // Tells whether the change has happened. It is called three times in a run, so it must only
    // look and change nothing. A plain function pointer accepts only lambdas without captures,
    // which is why each one gets the engine as its argument.
    bool (*hecho)(platform::Engine&);
    friend void PrintTo(const Interruptor& c, std::ostream* os) { *os << c.nombre; }
};

class Interruptores : public EscenaAnimada, public testing::WithParamInterface<Interruptor> {
protected:
    // White differs from the color the material case waits for, so its check is false before the
    // event. Each case makes its own material, so a color set by one cannot reach another.
    Interruptores() {
        auto pintura = std::make_shared<platform::Material>();
        pintura->setColor({1, 1, 1, 1});
        engine().assets().put<platform::Material>("pruebas/pintura.material.json", pintura);
    }
};

// Any object with this name, active or not.
platform::SceneObject& objeto(platform::Engine& e, const std::string& nombre) {
    platform::SceneObject* hallado = nullptr;
    // The final true takes in inactive objects, which the hidden B needs: it must still be found
    // after its event. The first match wins.
    e.forEachObject([&](platform::SceneObject& o) { if (!hallado && o.name() == nombre) hallado = &o; }, true);
    EXPECT_TRUE(hallado) << nombre;
    return *hallado;
}

// With frames of 0.05 s, 0.45 lies before the event at 0.52 s and 0.6 lies after it and after the
// out-of-range events that follow. By 2.0 s the one-second clip is over, so a change that its end
// undid would show.
TEST_P(Interruptores, SwitchOnTheirEventAndNotBefore) {
    const Interruptor& c = GetParam();
    // The bone goes from 0 to 10 in one second, so its x tells how far the clip has played: about
    // 10 × t.
    animacion("interruptor", std::string(R"({"length": 1, "tracks": [{"path": "Hueso", "property": "position",
        "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [10, 0, 0]}]}],
        "events": [)") + c.evento + "]}");
    loadScene(std::string(R"({"objects": [
        {"name": "Animado", "components": [{"type": "Animator", "controller": "pruebas/interruptor.controller.json"},
           )") + c.receptor + R"(],
         "children": [{"name": "Hueso"}]},
        {"name": "Puerta", "components": [{"type": "BoxCollider", "isTrigger": true}]},
        {"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    hasta(0.45);
    EXPECT_FALSE(c.hecho(engine())) << "before the event";
    hasta(0.6);
    EXPECT_TRUE(c.hecho(engine())) << "after the event";
    hasta(2.0);
    EXPECT_TRUE(c.hecho(engine())) << "and for good";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Interruptores,
    testing::Values(
        Interruptor{"ColliderSolido", R"({"type": "EventosCollider", "collider": "/Puerta"})",
                    R"({"t": 0.52, "method": "desactivar_is_trigger"})",
                    [](platform::Engine& e) {
                        // Both halves count: the collider turns solid and is still part of the
                        // physics world after the switch.
                        auto* caja = objeto(e, "Puerta").getComponent<platform::BoxCollider>();
                        return !caja->isTrigger() && caja->inWorld();
                    }},
        Interruptor{"ObjetoOculto", R"({"type": "EventosObjetos", "objetos": ["/A", "/B", "/C"]})",
                    R"({"t": 0.52, "method": "desactivar_objeto", "int": 1},
                       {"t": 0.55, "method": "desactivar_objeto", "int": 3},
                       {"t": 0.56, "method": "desactivar_objeto", "int": -1})",
                    [](platform::Engine& e) {
                        // Index 1 hides B. Indices 3 and -1 fall outside the three objects, so A
                        // and C have to stay active.
                        return !objeto(e, "B").activeSelf() && objeto(e, "A").activeSelf() &&
                               objeto(e, "C").activeSelf();
                    }},
        Interruptor{"ColorDelMaterial",
                    R"({"type": "EventosAnimacion", "animator": "/Animado",
                        "material": "pruebas/pintura.material.json",
                        "colores": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 0.5]]})",
                    R"({"t": 0.52, "method": "cambiar_color_material", "int": 2},
                       {"t": 0.55, "method": "cambiar_color_material", "int": 3})",
                    [](platform::Engine& e) {
                        // Loading the path again gives the material under test, so the event has
                        // to change the shared asset and not a private copy. Index 2 is the last
                        // color; the later event with 3 is past the end and must leave that color
                        // alone.
                        std::string error;
                        auto m = e.assets().load<platform::Material>("pruebas/pintura.material.json", error);
                        return m->color() == platform::Color{0, 0, 1, 0.5f};
                    }},
        // The animated bone stops where the frame of the event left it.
        Interruptor{"AnimacionDetenida",
                    R"({"type": "EventosAnimacion", "animator": "/Animado",
                        "material": "pruebas/pintura.material.json", "colores": []})",
                    R"({"t": 0.52, "method": "desactivar_animator"})",
                    [](platform::Engine& e) {
                        // Frames of 0.05 s put x near 5.0, 5.5 and 6.0 around the event at 0.52 s,
                        // and the bounds admit only 5.5, the pose of the frame that fires it. Had
                        // the animator kept running, x would be far past 5.6 by the check at 2.0
                        // s.
                        const float x = objeto(e, "Hueso").transform().localPosition().x;
                        return !objeto(e, "Animado").getComponent<platform::Animator>()->enabled() && x > 5.1f &&
                               x < 5.6f;
                    }}),
    [](const testing::TestParamInfo<Interruptor>& p) { return std::string(p.param.nombre); });

}  // namespace
}  // namespace pruebas_efectos
