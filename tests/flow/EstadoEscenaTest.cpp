// The game scene's placement of items and locks, and its hour counter.
#include <gmock/gmock.h>

#include "flow/EstadoEscena.h"
#include "flow/EstadoJuego.h"
#include "flow/Flow.h"
#include "platform/core/Random.h"
#include "tests/support/EngineFixture.h"

using encerrado::EstadoEscena;
using encerrado::EstadoJuego;
using D = EstadoJuego::Dificultad;

namespace {

// These names serve twice, as fields of the component and as object names. A kind's copies add a
// number, so the field pinzas lists "/pinzas 0" to "/pinzas 2".
const char* const grupos[] = {"pinzas", "martillos", "tenazas", "codigos", "llavesOxidadas"};
const char* const objetos[] = {"soplete", "llaveRoja", "llaveAzul", "cajaDeMadera"};
const char* const trabas[] = {"electricidad", "madera", "candadoRojo", "candadoAzul", "soga", "tubo"};

// A house with three copies of each item kind, the single items and the locks.
std::string casa() {
    // Builds two pieces of JSON side by side: the scene's objects, and the component fields that
    // point at them by path.
    std::string objects, fields;
    for (const char* g : grupos) {
        fields += std::string(fields.empty() ? "" : ", ") + "\"" + g + "\": [";
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::string(g) + " " + std::to_string(i);
            // The trailing comma is always valid, because the Estado object is appended after all
            // the others.
            objects += R"({"name": ")" + name + "\"},";
            fields += (i ? ", " : "") + ("\"/" + name + "\"");
        }
        fields += "]";
    }
    for (const char* const* list : {objetos, trabas})
        for (int i = 0; list == objetos ? i < 4 : i < 6; ++i) {
            // Single items and locks are plain paths, not lists. Their bounds of 4 and 6 must
            // match the lengths of the two arrays above.
            objects += R"({"name": ")" + std::string(list[i]) + "\"},";
            fields += ", \"" + std::string(list[i]) + "\": \"/" + list[i] + "\"";
        }
    return R"({"objects": [)" + objects + R"({"name": "Estado", "components": [{"type": "EstadoEscena", )" + fields +
           "}]}]}";
}

class Colocacion : public testing_support::EngineFixture {
protected:
    Colocacion() { encerrado::installFlow(engine()); }

    // The options must exist before the scene loads and step lets it place its objects. The
    // Opciones object survives the load, so tests that play again destroy it first.
    void jugar(D dificultad, bool adicionales) {
        auto& opciones = engine().createObject("Opciones");
        opciones.addComponent<EstadoJuego>()->EstablecerOpciones(dificultad, adicionales, false, false, "");
        loadScene(casa());
        step();
    }
    int activos(const char* grupo) {
        int n = 0;
        // Each active copy adds 1, so 1 means that exactly one of the three is shown.
        for (int i = 0; i < 3; ++i) n += find(std::string(grupo) + " " + std::to_string(i))->activeSelf();
        return n;
    }
    // Names come out in the order of the list given, so expected lists must use that order too.
    std::vector<std::string> mostrados(const char* const* list, int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            if (find(list[i])->activeSelf()) out.push_back(list[i]);
        return out;
    }
};

}  // namespace

TEST_F(Colocacion, EachDifficultyShowsItsItemsAndLocks) {
    struct Caso {
        D dificultad;
        bool adicionales;
        std::vector<std::string> objetos;
        std::vector<std::string> trabas;
        int llavesOxidadas;
    };
    // What the extra locks option adds depends on the difficulty. Dificil and Fantasma gain the
    // tubo lock and the soplete, Normal gains only soga, and Facil gains candadoAzul with
    // llaveAzul, cajaDeMadera and a rusty key. Extrema already shows everything, so its two rows
    // are equal.
    const std::vector<Caso> casos = {
        {D::Extrema, false, {"soplete", "llaveRoja", "llaveAzul", "cajaDeMadera"}, {"electricidad", "madera", "candadoRojo", "candadoAzul", "soga", "tubo"}, 1},
        {D::Extrema, true, {"soplete", "llaveRoja", "llaveAzul", "cajaDeMadera"}, {"electricidad", "madera", "candadoRojo", "candadoAzul", "soga", "tubo"}, 1},
        {D::Dificil, false, {"llaveRoja", "llaveAzul", "cajaDeMadera"}, {"electricidad", "madera", "candadoRojo", "candadoAzul", "soga"}, 1},
        {D::Dificil, true, {"soplete", "llaveRoja", "llaveAzul", "cajaDeMadera"}, {"electricidad", "madera", "candadoRojo", "candadoAzul", "soga", "tubo"}, 1},
        {D::Fantasma, false, {"llaveRoja", "llaveAzul", "cajaDeMadera"}, {"electricidad", "madera", "candadoRojo", "candadoAzul", "soga"}, 1},
        {D::Fantasma, true, {"soplete", "llaveRoja", "llaveAzul", "cajaDeMadera"}, {"electricidad", "madera", "candadoRojo", "candadoAzul", "soga", "tubo"}, 1},
        {D::Normal, false, {"llaveRoja", "llaveAzul", "cajaDeMadera"}, {"electricidad", "madera", "candadoRojo", "candadoAzul"}, 1},
        {D::Normal, true, {"llaveRoja", "llaveAzul", "cajaDeMadera"}, {"electricidad", "madera", "candadoRojo", "candadoAzul", "soga"}, 1},
        {D::Facil, false, {"llaveRoja"}, {"electricidad", "madera", "candadoRojo"}, 0},
        {D::Facil, true, {"llaveRoja", "llaveAzul", "cajaDeMadera"}, {"electricidad", "madera", "candadoRojo", "candadoAzul"}, 1},
    };
    // The number of locks the final door will ask for, by difficulty and option.
    const std::map<std::pair<D, bool>, size_t> trabasDeLaPuerta = {
        {{D::Extrema, false}, 6}, {{D::Extrema, true}, 6}, {{D::Dificil, false}, 5}, {{D::Dificil, true}, 6},
        {{D::Fantasma, false}, 5}, {{D::Fantasma, true}, 6}, {{D::Normal, false}, 4}, {{D::Normal, true}, 5},
        {{D::Facil, false}, 3}, {{D::Facil, true}, 4}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "difficulty " << static_cast<int>(c.dificultad) << ", extra locks " << c.adicionales);
        jugar(c.dificultad, c.adicionales);
        EXPECT_EQ(mostrados(objetos, 4), c.objetos);
        EXPECT_EQ(mostrados(trabas, 6), c.trabas);
        // Ties the locks shown to the door's count: Facil without extras shows three and the door
        // expects 3. A lock added to one table alone fails here.
        EXPECT_EQ(mostrados(trabas, 6).size(), trabasDeLaPuerta.at({c.dificultad, c.adicionales}));
        for (const char* g : {"pinzas", "martillos", "tenazas", "codigos"}) EXPECT_EQ(activos(g), 1) << g;
        EXPECT_EQ(activos("llavesOxidadas"), c.llavesOxidadas);
        engine().destroy(*engine().findObject("Opciones"));
        // Lets the destruction take effect before the next case creates its own options.
        step();
    }
}

TEST_F(Colocacion, EveryCopyOfAKindCanBeTheChosenOne) {
    std::set<std::string> elegidas;
    // Stops as soon as all three copies have been seen. With even draws, the chance of missing one
    // in 40 plays is about 3 * (2/3)^40, less than one in three million.
    for (int vez = 0; vez < 40 && elegidas.size() < 3; ++vez) {
        jugar(D::Normal, false);
        for (int i = 0; i < 3; ++i)
            if (find("martillos " + std::to_string(i))->activeSelf()) elegidas.insert(std::to_string(i));
        engine().destroy(*engine().findObject("Opciones"));
        step();
    }
    EXPECT_EQ(elegidas.size(), 3u);
}

TEST_F(Colocacion, TheCopiesAreDrawnKindByKindInTheirOrder) {
    // The same seed gives the same house: one draw per kind, in this order.
    const char* const orden[] = {"pinzas", "martillos", "tenazas", "codigos", "llavesOxidadas"};
    for (std::uint64_t semilla : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
        SCOPED_TRACE(testing::Message() << "seed " << semilla);
        // Seeded before the scene loads, because the placement draws from the engine's generator.
        engine().random().seed(semilla);
        jugar(D::Normal, false);
        // A second generator with the same seed replays the draws. An extra, missing or reordered
        // draw in the placement would shift the kinds after it.
        platform::Random azar(semilla);
        for (const char* g : orden) {
            // The upper bound is excluded, so this gives 0, 1 or 2, the numbers of the copies.
            const int elegida = azar.range(0, 3);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(find(std::string(g) + " " + std::to_string(i))->activeSelf(), i == elegida) << g << " " << i;
        }
        engine().destroy(*engine().findObject("Opciones"));
        step();
    }
}

TEST_F(Colocacion, ADifficultyOutsideTheListShowsNothing) {
    for (int dificultad : {-1, 5, 99}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << dificultad);
        // The extra locks option is on, to show that it adds nothing by itself when the difficulty
        // is unknown.
        jugar(static_cast<D>(dificultad), true);
        EXPECT_THAT(mostrados(objetos, 4), testing::IsEmpty());
        EXPECT_THAT(mostrados(trabas, 6), testing::IsEmpty());
        for (const char* g : grupos) EXPECT_EQ(activos(g), 0) << g;
        engine().destroy(*engine().findObject("Opciones"));
        step();
    }
}

// No Opciones object is created here. The result equals the Dificil row without extra locks: five
// locks, with tubo hidden.
TEST_F(Colocacion, WithoutOptionsTheHardDifficultyHolds) {
    loadScene(casa());
    step();
    EXPECT_EQ(mostrados(trabas, 6), (std::vector<std::string>{"electricidad", "madera", "candadoRojo", "candadoAzul", "soga"}));
}

TEST_F(Colocacion, TheHourCounterAndItsClockText) {
    loadScene(casa());
    EstadoEscena* estado = EstadoEscena::estadoEscena.get();
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(estado->ObtenerHoraEnTexto(), "00:00");
    // Five hours still leave the player in the game; the sixth makes SinVidas true.
    for (int i = 0; i < 5; ++i) estado->SumarHora();
    EXPECT_EQ(estado->ObtenerHora(), 5);
    EXPECT_EQ(estado->ObtenerHoraEnTexto(), "05:00");
    EXPECT_FALSE(estado->SinVidas());
    estado->SumarHora();
    EXPECT_TRUE(estado->SinVidas());
    loadScene(casa());
    // Read through the static handle again, because the pointer taken above belongs to the
    // previous scene.
    EXPECT_EQ(EstadoEscena::estadoEscena->ObtenerHora(), 0) << "a new play starts again";
}
