// What a scene must give the enemy: missing content is one warning line at
// load, and a malformed footstep entry is a load error, never a crash.
#include <gmock/gmock.h>

#include "tests/enemy/CasaDelEnemigo.h"

namespace {

// Adds nothing to the house, but its constructor registers the "pruebas/" clips that the small
// scenes below name.
class Contenido : public pruebas_enemigo::CasaDelEnemigo {};

// The counterpart of the test below: the default house, with just the two waypoints a patrol
// needs, must log no line with "Psicopata" in it, which covers VistaPsicopata too.
TEST_F(Contenido, TheFullEnemyLoadsWithoutAWarning) {
    cargar({});
    step(3);
    for (const auto& linea : log().lines()) EXPECT_THAT(linea.text, testing::Not(testing::HasSubstr("Psicopata")));
}

TEST_F(Contenido, MissingContentIsReportedAtLoad) {
    struct Caso {
        const char* componentes;
        const char* aviso;
    };
    // The first two cases load the same scene, because a bare Psicopata must give both warnings.
    // The others each lack one thing.
    const Caso casos[] = {
        {R"({"type": "Psicopata"})", "no eyes (ojos) set"},
        {R"({"type": "Psicopata"})", "no navigation agent"},
        {R"({"type": "EstadoPatrulla", "puntos_de_camino": ["/Solo"]})", "1 waypoints; the patrol needs at least two"},
        {R"({"type": "Pasos", "footsteps": [{"tag": "Piso", "clips": ["pruebas/piso-0.wav"]}]})",
         "the footsteps of 'Piso' have 1 clips"},
        {R"({"type": "Voz", "estadoPatrulla": []})", "the voice group estadoPatrulla has no clips"},
        {R"({"type": "VistaPsicopata"})", "the sight needs a cone mesh collider and a capsule collider"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.aviso);
        // Written without cargar, so the enemy has only the component under test. "Solo" is there
        // for the patrol case, whose single waypoint must name a real object.
        loadScene(std::string(R"({"objects": [{"name": "Solo"}, {"name": "Enemigo", "components": [)") +
                  caso.componentes + "]}]}");
        // Checked before any step, so the warning has to come from the load itself.
        EXPECT_TRUE(log().contains(caso.aviso));
        step(3);  // and runs without them
    }
}

TEST_F(Contenido, AMalformedFootstepEntryIsALoadError) {
    struct Caso {
        const char* entrada;
        const char* error;
    };
    // A wrong kind of entry, a missing tag, missing clips, a key too many, and a number where a
    // path belongs. Too few clips is another matter: above, a list of one clip loads with a
    // warning.
    const Caso casos[] = {{R"("Piso")", "expected a footstep entry"},
                          {R"({"clips": []})", "\"tag\" must be a text"},
                          {R"({"tag": "Piso"})", "\"clips\" is missing"},
                          {R"({"tag": "Piso", "clips": [], "volumen": 1})", "unknown key 'volumen'"},
                          {R"({"tag": "Piso", "clips": [3]})", "expected an asset path"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        const auto errores = sceneErrors(std::string(R"({"objects": [{"name": "Enemigo", "components": [)") +
                                         R"({"type": "Pasos", "footsteps": [)" + caso.entrada + "]}]}]}");
        // One matching message is enough; the same entry may give others.
        EXPECT_THAT(errores, testing::Contains(testing::HasSubstr(caso.error)));
    }
}

}  // namespace
