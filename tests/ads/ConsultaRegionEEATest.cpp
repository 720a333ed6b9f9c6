// The region query, with a web client of the test's own and with the real one.
#include <memory>
#include <optional>

#include <gmock/gmock.h>

#include "ads/Advertising.h"
#include "ads/ConsultaRegionEEA.h"
#include "ads/RespuestaRegionEEA.h"
#include "platform/core/Log.h"
#include "tests/support/EngineFixture.h"

using encerrado::ConsultaRegionEEA;
using encerrado::RespuestaRegionEEA;

namespace {

// Answers with a text, or fails as told; counts the downloads.
class ClienteDePrueba : public platform::WebFetcher {
public:
    platform::WebResponse respuesta;
    // One entry per download, so its size is also the number of downloads made.
    std::vector<std::string> direcciones;
    platform::WebLimits limites;

    platform::WebResponse fetchText(const std::string& address, const platform::WebLimits& l) override {
        direcciones.push_back(address);
        // Only the limits of the latest download are kept.
        limites = l;
        return respuesta;
    }
};

// The query keeps its answer, address and client in static members, so the fixture sets them
// before each test and clears them after it. Without this the first test's answer would be
// returned to the following ones and their downloads would not happen.
class Consulta : public testing_support::EngineFixture {
protected:
    Consulta() {
        encerrado::installAdvertising(engine());
        ConsultaRegionEEA::resultado_en_cache.reset();
        ConsultaRegionEEA::url_configuracion = "https://consulta.example.test/getconfig/pubvendors";
        // The client already exists here although it is declared further down: member initialisers
        // run before the constructor's body.
        ConsultaRegionEEA::buscador = cliente;
    }
    ~Consulta() override {
        ConsultaRegionEEA::resultado_en_cache.reset();
        ConsultaRegionEEA::url_configuracion.clear();
        // Lets go of the static reference to the test's client, which would otherwise outlive the
        // fixture.
        ConsultaRegionEEA::buscador.reset();
    }
    std::shared_ptr<ClienteDePrueba> cliente = std::make_shared<ClienteDePrueba>();
};

// Ends right after the colon, so each case decides what follows it, white space included.
const std::string marca = R"("is_request_in_eea_or_unknown":)";

struct CasoRespuesta {
    const char* etiqueta;
    std::optional<std::string> documento;  // none: the download fails
    bool respuesta;
    int lineas;  // failures written on the log
};
// GoogleTest finds this by argument lookup and prints the label in place of the raw bytes of the
// case.
void PrintTo(const CasoRespuesta& caso, std::ostream* os) { *os << caso.etiqueta; }

class Respuesta : public Consulta, public ::testing::WithParamInterface<CasoRespuesta> {};

// Each case asks twice. The first answer comes from the reply in the table, the second must come
// from what was kept, whether the first download succeeded or failed.
TEST_P(Respuesta, IsFalseOnlyForAnExplicitFalseAndIsKeptForTheRun) {
    const CasoRespuesta& caso = GetParam();
    cliente->respuesta = caso.documento ? platform::WebResponse::success(*caso.documento)
                                        : platform::WebResponse::failure("Timeout was reached");
    EXPECT_EQ(ConsultaRegionEEA::en_eea_o_desconocida(), caso.respuesta);
    EXPECT_EQ(log().count("region query failed"), caso.lineas);
    // Asked again: the kept answer, without a second download or log line.
    cliente->respuesta = platform::WebResponse::success("{" + marca + (caso.respuesta ? " false}" : " true}"));
    // The reply now in place says the opposite of the expected answer: a case expecting true gets
    // a document with false. A fresh download would therefore change the result and not pass
    // unnoticed.
    EXPECT_EQ(ConsultaRegionEEA::en_eea_o_desconocida(), caso.respuesta);
    EXPECT_EQ(cliente->direcciones.size(), 1u);
    EXPECT_EQ(log().count("region query failed"), caso.lineas);
    // A failure is kept as well: after the timeout case this holds true, so a failed query is not
    // tried again in the same run.
    EXPECT_EQ(ConsultaRegionEEA::resultado_en_cache, caso.respuesta);
}

// Only a bare lower-case false after the full quoted marker gives false; a quoted "false", a
// capital letter or a cut-off text all give true. A readable document without the marker is no
// failure and logs nothing, while the timeout and the oversized text log one line each. The
// oversized text does hold a valid false, but its padding alone is as long as the limit, so it
// must be refused for its size and not for its content.
INSTANTIATE_TEST_SUITE_P(
    Casos, Respuesta,
    ::testing::Values(
        CasoRespuesta{"false_after_white_space", "{\"a\": 1, " + marca + " \n\tfalse, \"b\": 2}", false, 0},
        CasoRespuesta{"false_at_once", "{" + marca + "false}", false, 0},
        CasoRespuesta{"true", "{" + marca + "true}", true, 0},
        CasoRespuesta{"anything_else", "{" + marca + "\"false\"}", true, 0},
        CasoRespuesta{"capitalised_false", "{" + marca + " False}", true, 0},
        CasoRespuesta{"marker_at_the_very_end", "{\"x\": 0, " + marca, true, 0},
        CasoRespuesta{"only_white_space_after_the_marker", "{" + marca + "   ", true, 0},
        CasoRespuesta{"no_marker", "{\"is_request_in_eea\": false}", true, 0},
        CasoRespuesta{"marker_without_its_quote", "{is_request_in_eea_or_unknown: false}", true, 0},
        CasoRespuesta{"empty", "", true, 0},
        CasoRespuesta{"oversized", "{" + marca + " false" + std::string(RespuestaRegionEEA::tamano_maximo, ' ') + "}",
                      true, 1},
        CasoRespuesta{"timeout", std::nullopt, true, 1}),
    [](const auto& caso) { return std::string(caso.param.etiqueta); });

TEST_F(Consulta, TheDownloadIsBoundedInTimeAndSize) {
    cliente->respuesta = platform::WebResponse::success("{}");
    ConsultaRegionEEA::en_eea_o_desconocida();
    EXPECT_GT(cliente->limites.connectTimeoutMs, 0);
    // A total limit below the connection limit would cut the connection short before its own limit
    // was reached.
    EXPECT_GE(cliente->limites.totalTimeoutMs, cliente->limites.connectTimeoutMs);
    EXPECT_EQ(cliente->limites.maxBytes, RespuestaRegionEEA::tamano_maximo);
}

TEST_F(Consulta, TheAddressIsProjectDataAndAnHttpsOne) {
    // With no address set, the query has to take it from its settings file, which is what this
    // test is after.
    ConsultaRegionEEA::url_configuracion.clear();
    cliente->respuesta = platform::WebResponse::success("{" + marca + " false}");
    EXPECT_FALSE(ConsultaRegionEEA::en_eea_o_desconocida());
    // An assertion that stops the test, since the next lines read the first element.
    ASSERT_EQ(cliente->direcciones.size(), 1u);
    EXPECT_TRUE(platform::WebFetcher::isHttpsAddress(cliente->direcciones[0]));
    EXPECT_TRUE(cliente->direcciones[0].ends_with("/getconfig/pubvendors"));
}

TEST_F(Consulta, WithoutItsSettingsTheAnswerIsTrueAndNothingIsDownloaded) {
    ConsultaRegionEEA::url_configuracion.clear();
    ConsultaRegionEEA::archivo_configuracion = "/nonexistent/region.json";
    // Not knowing the region counts as being inside it, so a missing settings file gives true.
    EXPECT_TRUE(ConsultaRegionEEA::en_eea_o_desconocida());
    EXPECT_TRUE(cliente->direcciones.empty());
    EXPECT_EQ(log().count("region query failed"), 1);
}

TEST_F(Consulta, ThePlainWebIsRefusedByTheRealClient) {
    // With no client set, the query falls back on the real one.
    ConsultaRegionEEA::buscador.reset();
    ConsultaRegionEEA::url_configuracion = "http://127.0.0.1:9/getconfig/pubvendors";
    EXPECT_TRUE(ConsultaRegionEEA::en_eea_o_desconocida());
    // A failed connection would also give true, so the log line is what shows that the address was
    // refused for its scheme.
    EXPECT_EQ(log().count("only https addresses are fetched"), 1);
}

}  // namespace
