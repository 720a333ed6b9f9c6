// The store and privacy addresses the project data gives the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/Direcciones.h"
#include "platform/core/Log.h"

namespace {

// Puts the JSON through the real project parser first. A project that fails to parse is reported
// and gives empty addresses, so the caller's checks still run.
encerrado::Direcciones leer(const nlohmann::json& datos) {
    std::vector<std::string> errores;
    auto proyecto = platform::Project::parse(datos, "project.json", errores);
    EXPECT_TRUE(proyecto) << (errores.empty() ? "" : errores.front());
    return proyecto ? encerrado::Direcciones::leer(*proyecto) : encerrado::Direcciones{};
}

}  // namespace

// Each address is judged on its own: a bad store link leaves a good privacy link in place, and the
// other way round. One rejected or absent address is enough for a warning.
TEST(Direcciones, WebAddressesAreTakenAndAnythingElseReadsAsEmpty) {
    struct Caso {
        nlohmann::json links;
        std::string tienda, privacidad;
        bool aviso;
    };
    // Well formed but 5018 characters long, so only its length can get it rejected.
    const std::string largo = "https://x.example/" + std::string(5000, 'a');
    const Caso casos[] = {
        {{{"store", "https://s.example/app"}, {"privacyPolicy", "http://p.example/"}}, "https://s.example/app",
         "http://p.example/", false},
        {{{"store", "file:///etc/passwd"}, {"privacyPolicy", "https://p.example/"}}, "", "https://p.example/", true},
        {{{"store", "javascript:alert(1)"}, {"privacyPolicy", 3}}, "", "", true},
        {{{"store", "https://s.example/a b"}}, "", "", true},
        {{{"store", largo}, {"privacyPolicy", nullptr}}, "", "", true},
        {{{"store", {"https://s.example"}}}, "", "", true},
        {nlohmann::json::array(), "", "", true},
        {{{"privacyPolicy", "https://p.example/"}}, "", "https://p.example/", true},
        {"https://s.example", "", "", true},
    };
    for (const Caso& c : casos) {
        // Cut to 80 characters to keep the long address out of failure messages.
        SCOPED_TRACE(c.links.dump().substr(0, 80));
        platform::Log::Capture log;
        const auto d = leer({{"scenes", nlohmann::json::array()}, {"links", c.links}});
        EXPECT_EQ(d.tienda, c.tienda);
        EXPECT_EQ(d.privacidad, c.privacidad);
        // Also checks the quiet case: two good addresses must log nothing about links.
        EXPECT_EQ(log.contains("links"), c.aviso);
    }
    platform::Log::Capture log;
    // With no links entry at all, both addresses are empty and each is reported under its own
    // name.
    const auto ninguna = leer({{"scenes", nlohmann::json::array()}});
    EXPECT_TRUE(ninguna.tienda.empty() && ninguna.privacidad.empty());
    EXPECT_TRUE(log.contains("no links.store address"));
    EXPECT_TRUE(log.contains("no links.privacyPolicy address"));
}
