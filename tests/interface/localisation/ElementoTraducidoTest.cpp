// The designers' table of element names: looked up by exact key, read in
// the language in force at every read.
#include <gmock/gmock.h>

#include "interface/localisation/ManagerIdioma.h"
#include "tests/interface/localisation/Idiomas.h"

using encerrado::ManagerIdioma;
using pruebas_idioma::Idiomas;
using pruebas_idioma::Partida;
using testing::Contains;
using testing::HasSubstr;

// The start-up table holds llave_roja twice, as Red key and later as Another key, so the first
// case fails if the later row wins.
TEST_F(Idiomas, ARecordIsFoundByItsExactKeyAndTheFirstOfTwoWins) {
    Partida partida;
    partida.cargar(arranque, "Arranque");
    partida.paso();
    const ManagerIdioma& kept = manager();
    // The keys expected to find nothing are near misses: another case, a trailing space, a prefix
    // of a real key, and the empty text.
    const struct {
        const char* key;
        const char* ingles;  // none when null
    } cases[] = {
        {"llave_roja", "Red key"}, {"Puerta", "Door"}, {"puerta", nullptr}, {"Puerta ", nullptr},
        {"llave", nullptr},        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto record = kept.ObtenerTraduccion(c.key);
        if (!c.ingles) {
            EXPECT_EQ(record, nullptr) << "'" << c.key << "'";
            continue;
        }
        ASSERT_NE(record, nullptr) << c.key;
        EXPECT_EQ(record->traduccion(), c.ingles);
    }
    // Handed out shared: the same row each time, the one the table owns.
    EXPECT_EQ(kept.ObtenerTraduccion("Puerta"), kept.elementos[1]);
    EXPECT_EQ(ManagerIdioma::traduccionActual("Puerta"), kept.elementos[1]);
}

TEST_F(Idiomas, AKeptRecordFollowsTheLanguageAtItsNextRead) {
    // The lambda is called on the spot so that its Partida, and the run with it, ends before the
    // checks below. Only the shared pointer to the row comes out.
    auto record = [] {
        Partida partida;
        partida.cargar(arranque, "Arranque");
        partida.paso();
        auto puerta = manager().ObtenerTraduccion("Puerta");
        EXPECT_EQ(puerta->traduccion(), "Door");
        manager().EstablecerIdioma(1);
        // The pointer was obtained before the change and is not looked up again, so the row must
        // work out its text at the time of reading.
        EXPECT_EQ(puerta->traduccion(), "Puerta");
        manager().EstablecerIdioma(0);
        EXPECT_EQ(puerta->traduccion(), "Door");
        return puerta;
    }();
    // The manager is gone with its run; a row still held reads English.
    EXPECT_EQ(record->key, "Puerta");
    EXPECT_EQ(record->traduccion(), "Door");
}

TEST_F(Idiomas, TheTableIsCheckedWhenTheSceneLoads) {
    // Wraps one row in the smallest scene that holds a manager, so an error can be traced to that
    // row.
    const auto tabla = [](const std::string& fila) {
        return R"({"objects": [{"name": "Idioma", "components": [{"type": "ManagerIdioma", "elementos": [)" + fila +
               "]}]}]}";
    };
    // Each row breaks one rule: not a record, a missing text, a missing key, a number for a text,
    // and an unknown field beside a complete set. The message names the record by its key where it
    // has one.
    const struct {
        std::string row;
        const char* error;
    } cases[] = {
        {R"("Puerta")", "ManagerIdioma.elementos: expected a record {\"key\", \"español\", \"ingles\"}, found a text"},
        {R"({"key": "Puerta", "español": "Puerta"})", "record 'Puerta': \"ingles\" is missing"},
        {R"({"español": "Puerta", "ingles": "Door"})", "a record: \"key\" is missing"},
        {R"({"key": "Puerta", "español": 3, "ingles": "Door"})", "record 'Puerta': \"español\" must be a text"},
        {R"({"key": "Puerta", "espanol": "Puerta", "español": "Puerta", "ingles": "Door"})",
         "record 'Puerta': unknown key 'espanol'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Partida partida;
        EXPECT_THAT(partida.errores(tabla(c.row)), Contains(HasSubstr(c.error)));
        EXPECT_FALSE(ManagerIdioma::managerIdioma) << "a scene with errors is not built";
    }
    // Fields that are present but empty are accepted, unlike the missing ones above.
    Partida partida;
    EXPECT_TRUE(partida.errores(tabla(R"({"key": "", "español": "", "ingles": ""})")).empty())
        << "empty texts are designers' choice";
}
