// The floor plan tool's reading of the game scene: what the plans are drawn from,
// the zones of the house among it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "tests/support/EngineFixture.h"
#include "tools/floorplan/PlanDrawing.h"
#include "tools/floorplan/SceneSurvey.h"

using tools::floorplan::Footprint;
using tools::floorplan::SceneSurvey;
using Kind = Footprint::Kind;

namespace {

class Plano : public testing_support::EngineFixture {
protected:
    Plano() { encerrado::setupGame(engine(), platform::CommandLine{}); }

    static int count(const tools::floorplan::Storey& s, Kind kind) {
        int n = 0;
        for (const Footprint& f : s.shapes) n += f.kind == kind ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(Plano, FileNamesComeFromTheStoreysNames) {
    const std::pair<const char*, const char*> casos[] = {
        {"Planta baja", "planta-baja"}, {"Sotano", "sotano"}, {"  Planta  alta 2 ", "planta-alta-2"}, {"", "planta"},
        {"../..", "planta"}};
    for (const auto& [name, file] : casos) EXPECT_EQ(SceneSurvey::slug(name), file) << name;
}

TEST_F(Plano, TheGameSceneHasThreeStoreysWithTheirDoorsStairsItemsAndLocks) {
    SceneSurvey survey;
    std::string error;
    ASSERT_TRUE(survey.read(engine(), "scenes/EscenaJuego.json", error)) << error;
    ASSERT_EQ(survey.storeys().size(), 3u);
    struct Planta {
        const char* name;
        float level;
        int doors, stairs, finalDoors, players, locks;
    };
    const Planta plantas[] = {
        {"Sotano", -3, 2, 1, 0, 0, 0},
        {"Planta baja", 0, 5, 2, 1, 0, 6},  // the stairs up and the top of the stairs down
        {"Planta alta", 3, 6, 1, 0, 1, 0},
    };
    std::map<std::string, int> items;
    for (size_t i = 0; i < 3; ++i) {
        const auto& s = survey.storeys()[i];
        const Planta& p = plantas[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(s.name, p.name);
        EXPECT_NEAR(s.level, p.level, 0.01f);
        EXPECT_EQ(count(s, Kind::Door), p.doors);
        EXPECT_EQ(count(s, Kind::Stairs), p.stairs);
        EXPECT_EQ(count(s, Kind::FinalDoor), p.finalDoors);
        EXPECT_EQ(count(s, Kind::Player), p.players);
        EXPECT_EQ(count(s, Kind::Lock), p.locks);
        EXPECT_GE(count(s, Kind::Wall), 12);
        EXPECT_GE(count(s, Kind::Lamp), 2);
        for (const Footprint& f : s.shapes) {
            if (f.kind == Kind::Item) ++items[f.group];
            if (f.kind == Kind::Floor) {
                EXPECT_FALSE(f.room.empty());
            }
            // No wall above a doorway: the lintels are left out, so doors show as gaps.
            if (f.kind == Kind::Wall) {
                EXPECT_LT(f.bottom, s.level + 0.3f) << f.name;
            }
        }
    }
    const std::map<std::string, int> expected = {{"pinzas", 3},  {"martillos", 3}, {"tenazas", 3},   {"codigos", 3},
                                                 {"llavesOxidadas", 3}, {"soplete", 1}, {"llaveRoja", 1},
                                                 {"llaveAzul", 1}, {"cajaDeMadera", 1},
                                                 // In no group, there in every play: the four bottles, the two
                                                 // weapons, three cartridges, three darts and the photo camera.
                                                 {"", 13}};
    EXPECT_EQ(items, expected);
}

TEST_F(Plano, TheZonesAreDrawnOnTheStoreyWhereThePlayerMeetsThem) {
    SceneSurvey survey;
    std::string error;
    ASSERT_TRUE(survey.read(engine(), "scenes/EscenaJuego.json", error)) << error;
    ASSERT_EQ(survey.storeys().size(), 3u);
    struct Zona {
        size_t planta;  // 0 basement, 1 ground floor, 2 upper floor
        const char* zona;
        int cuantas;
    };
    // The floor that gives way is upstairs; the trigger it drops him onto lies
    // just under the storeroom's floor and belongs to the ground floor.
    const Zona zonas[] = {{0, "ZonaMortal", 1},    {1, "PisoCrujiente", 1}, {1, "Inestable", 1}, {1, "PuntoCiego", 1},
                          {1, "ZonaPerro", 1},     {1, "Piso", 1},          {2, "Caida", 1},     {2, "PisoCrujiente", 1},
                          {0, "Caida", 0},         {1, "Caida", 0},         {0, "Piso", 0},      {2, "Piso", 0}};
    for (const Zona& z : zonas) {
        SCOPED_TRACE(std::string(z.zona) + " on storey " + std::to_string(z.planta));
        int n = 0;
        for (const Footprint& f : survey.storeys()[z.planta].shapes)
            if (f.kind == Kind::Zone && f.zone == z.zona) {
                ++n;
                EXPECT_GE(f.outline.size(), 4u) << "drawn as its trigger's outline";
                EXPECT_NE(tools::floorplan::PlanDrawing::zoneStyle(f.zone), nullptr) << "with a colour of its own";
            }
        EXPECT_EQ(n, z.cuantas);
    }
    // The boards that give way are floor of the study, though the enemy's mesh leaves them out.
    int cede = 0;
    for (const Footprint& f : survey.storeys()[2].shapes)
        if (f.name == "Suelo que cede") {
            ++cede;
            EXPECT_EQ(f.kind, Kind::Floor);
            EXPECT_EQ(f.room, "Estudio");
        }
    EXPECT_EQ(cede, 1);
    // Triggers that stand for no zone (the enemy's sight) are not drawn, nor taken for furniture.
    for (const auto& s : survey.storeys())
        for (const Footprint& f : s.shapes) {
            EXPECT_TRUE(f.kind != Kind::Zone || !f.zone.empty());
            EXPECT_NE(f.name, "Vista");
        }
}

TEST_F(Plano, ASceneWithoutFloorsOrWithErrorsIsRefused) {
    SceneSurvey survey;
    std::string error;
    EXPECT_FALSE(survey.read(engine(), "scenes/NoEsta.json", error));
    EXPECT_NE(error.find("NoEsta"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(survey.read(engine(), "scenes/Cargador.json", error));
    EXPECT_NE(error.find("Piso"), std::string::npos) << error;
}
