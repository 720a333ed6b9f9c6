// Scenes and templates as data: what loads, and how each problem is reported.
#include <gmock/gmock.h>

#include "platform/core/Image.h"
#include "platform/core/JsonFile.h"
#include "tests/support/EngineFixture.h"

using testing::HasSubstr;
using testing_support::EngineFixture;
using testing_support::Probe;

namespace {

enum class Dificultad { Extrema = 0, Dificil = 1, Normal = 2, Facil = 3, Fantasma = 4 };

class Campos : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Campos>& c) {
        platform::EnumNames::declare<Dificultad>({{"Extrema", Dificultad::Extrema},
                                                  {"Dificil", Dificultad::Dificil},
                                                  {"Normal", Dificultad::Normal},
                                                  {"Facil", Dificultad::Facil},
                                                  {"Fantasma", Dificultad::Fantasma}});
        c.field("entero", &Campos::entero)
            .field("real", &Campos::real)
            .field("bandera", &Campos::bandera)
            .field("texto", &Campos::texto)
            .field("dificultad", &Campos::dificultad)
            .field("punto", &Campos::punto)
            .field("color", &Campos::color)
            .field("objeto", &Campos::objeto)
            .field("sonda", &Campos::sonda)
            .field("lugar", &Campos::lugar)
            .field("numeros", &Campos::numeros)
            .field("objetos", &Campos::objetos)
            .field("imagen", &Campos::imagen);
    }
    int entero = 0;
    float real = 0;
    bool bandera = false;
    std::string texto;
    Dificultad dificultad = Dificultad::Dificil;
    platform::vec3 punto{0};
    platform::Color color;
    platform::Ref<platform::SceneObject> objeto;
    platform::Ref<Probe> sonda;
    platform::Ref<platform::Transform> lugar;
    std::vector<int> numeros;
    std::vector<platform::Ref<platform::SceneObject>> objetos;
    platform::Asset<platform::Image> imagen;
};

class Loading : public EngineFixture {
protected:
    Loading() {
        platform::ClassRegistry::global().add<Campos>("Campos");
        useTestAssets();
    }
};

}  // namespace

TEST_F(Loading, EveryKindOfFieldIsRead) {
    loadScene(R"({"objects": [
      {"name": "Datos", "tag": "Piso", "layer": "Elemento", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
       "components": [{"type": "Campos", "entero": 7, "real": 2.5, "bandera": true, "texto": "¿Dónde está la llave?",
         "dificultad": "Fantasma", "punto": [1, 0, -1], "color": "#ff000080",
         "objeto": "/Otro/Hijo", "sonda": "/Otro", "lugar": "Local", "numeros": [3, 1, 2],
         "objetos": ["/Otro", null, "Local"], "imagen": "no/esta.png"}],
       "children": [{"name": "Local"}]},
      {"name": "Otro", "components": [{"type": "Probe"}], "children": [{"name": "Hijo"}]}
    ]})");
    Campos* c = component<Campos>("Datos");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->entero, 7);
    EXPECT_FLOAT_EQ(c->real, 2.5f);
    EXPECT_TRUE(c->bandera);
    EXPECT_EQ(c->texto, "¿Dónde está la llave?");
    EXPECT_EQ(c->dificultad, Dificultad::Fantasma);
    EXPECT_EQ(c->punto, platform::vec3(1, 0, -1));
    EXPECT_FLOAT_EQ(c->color.r, 1.0f);
    EXPECT_NEAR(c->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(c->objeto.get(), find("Hijo"));
    EXPECT_EQ(c->sonda.get(), component<Probe>("Otro"));
    EXPECT_EQ(c->lugar.get(), &find("Local")->transform());
    EXPECT_EQ(c->numeros, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(c->objetos.size(), 3u);
    EXPECT_EQ(c->objetos[0].get(), find("Otro"));
    EXPECT_FALSE(c->objetos[1]);
    EXPECT_EQ(c->objetos[2].get(), find("Local"));
    EXPECT_EQ(c->imagen.path, "no/esta.png");
    EXPECT_FALSE(c->imagen) << "a missing asset is a warning and no value";
    EXPECT_TRUE(log().contains("asset 'no/esta.png' not found"));
    platform::SceneObject* d = find("Datos");
    EXPECT_EQ(d->tag(), "Piso");
    EXPECT_EQ(d->layer(), 9);
    EXPECT_EQ(d->transform().localScale(), platform::vec3(2));
    EXPECT_NEAR(d->transform().localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Loading, EnumerationsByNumberToo) {
    loadScene(R"({"objects": [{"name": "D", "components": [{"type": "Campos", "dificultad": 2}]}]})");
    EXPECT_EQ(component<Campos>("D")->dificultad, Dificultad::Normal);
}

TEST_F(Loading, TemplatesAreInstantiatedWithOverrides) {
    loadScene(R"({"objects": [
      {"template": "templates/puerta.json", "name": "Puerta cocina", "position": [3, 0, 0],
       "components": [{"type": "Probe", "label": "cocina"}],
       "overrides": {"Hoja": {"components": [{"type": "Probe", "label": "hoja cocina"}]},
                     "Hoja/Pomo": {"active": false}},
       "children": [{"name": "Cartel"}]},
      {"template": "templates/armario.json", "name": "Armario 1"}
    ]})");
    platform::SceneObject* door = find("Puerta cocina");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->tag(), "Puerta");
    EXPECT_EQ(door->getComponent<Probe>()->label, "cocina");
    EXPECT_EQ(door->transform().find("Hoja")->object().getComponent<Probe>()->label, "hoja cocina");
    EXPECT_EQ(door->transform().find("Hoja")->object().getComponent<Probe>()->other.get(),
              &door->transform().find("Bisagra")->object())
        << "references inside a template are relative to it";
    EXPECT_FALSE(door->transform().find("Hoja/Pomo")->object().activeSelf());
    EXPECT_NE(door->transform().find("Cartel"), nullptr);
    EXPECT_EQ(engine().findAllWithTag("Puerta").size(), 3u);
    platform::SceneObject* right = &find("Armario 1")->transform().find("Puerta derecha")->object();
    EXPECT_NEAR(right->transform().localEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(Loading, TemplatesAtRunTime) {
    loadScene(R"({"objects": [{"name": "Sala"}]})");
    testing_support::journal().clear();
    std::vector<std::string> errors;
    platform::SceneObject* door = engine().scenes().loader().instantiate("templates/puerta.json", find("Sala"), errors);
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(door->parent(), find("Sala"));
    EXPECT_THAT(testing_support::journal(), testing::ElementsAre("marco.create", "marco.enable", "hoja.create", "hoja.enable"));
    EXPECT_EQ(engine().scenes().loader().instantiate("templates/nada.json", nullptr, errors), nullptr);
    EXPECT_FALSE(errors.empty());
}

TEST_F(Loading, EachProblemIsReportedWithItsPlace) {
    struct Case {
        const char* what;
        const char* scene;
        const char* expected;
    };
    const Case cases[] = {
        {"malformed JSON", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", "(test scene):2:16: malformed JSON"},
        {"no objects array", R"({"objetos": []})", "expected an object with an \"objects\" array"},
        {"unknown component", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nada"}]}]}]})",
         "(Prueba): A/B: unknown component 'Nada'"},
        {"component without type", R"({"objects": [{"name": "A", "components": [{"entero": 1}]}]})",
         "A: every component needs a \"type\""},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "enteros": 1}]}]})",
         "A: Campos.enteros: unknown field (fields: entero"},
        {"wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "entero": "siete"}]}]})",
         "A: Campos.entero: expected an integer, found a text"},
        {"float for an integer", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "entero": 1.5}]}]})",
         "Campos.entero: expected an integer, found a number"},
        {"short vector", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "punto": [1, 2]}]}]})",
         "Campos.punto: expected a vector of 3 numbers, found an array of 2"},
        {"bad colour", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "color": "rojo"}]}]})",
         "Campos.color: expected a colour like"},
        {"unknown enumeration value", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "dificultad": "Imposible"}]}]})",
         "Campos.dificultad: unknown value 'Imposible' (one of: Extrema, Dificil, Normal, Facil, Fantasma)"},
        {"enumeration number out of range", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "dificultad": 9}]}]})",
         "Campos.dificultad: value 9 is not one of"},
        {"reference to nothing", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "objeto": "/B/C"}]}]})",
         "A: Campos.objeto: reference '/B/C' points nowhere"},
        {"reference to a missing component", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "sonda": "."}]}]})",
         "A: Campos.sonda: object '.' has no component of the referenced type"},
        {"bad element of an array", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "numeros": [1, "dos"]}]}]})",
         "Campos.numeros: expected an integer, found a text"},
        {"unknown tag", R"({"objects": [{"name": "A", "tag": "Nube"}]})", "A: unknown tag 'Nube'"},
        {"unknown layer", R"({"objects": [{"name": "A", "layer": "Cielo"}]})", "A: unknown layer 'Cielo'"},
        {"layer out of range", R"({"objects": [{"name": "A", "layer": 40}]})", "A: \"layer\" must be a layer name or a number from 0 to 31"},
        {"unknown object key", R"({"objects": [{"name": "A", "posicion": [0, 0, 0]}]})", "A: unknown key 'posicion'"},
        {"missing template", R"({"objects": [{"template": "templates/nada.json"}]})", "template 'templates/nada.json': "},
        {"template cycle", R"({"objects": [{"template": "templates/bucle.json"}]})", "includes itself"},
        {"template outside the assets", R"({"objects": [{"template": "../project.json"}]})", "must stay inside the assets folder"},
        {"override of nothing", R"({"objects": [{"template": "templates/puerta.json", "overrides": {"Ventana": {"active": false}}}]})",
         "override 'Ventana' names no object of the template"},
        {"overrides without a template", R"({"objects": [{"name": "A", "overrides": {}}]})", "only allowed on a template instance"},
    };
    for (const Case& c : cases) {
        const auto errors = sceneErrors(c.scene);
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_THAT(errors.front(), HasSubstr(c.expected)) << c.what;
        EXPECT_TRUE(engine().activeScene().roots().empty()) << c.what << ": nothing of a bad scene is built";
    }
}

TEST_F(Loading, AllProblemsOfAFileAreReportedAtOnce) {
    const auto errors = sceneErrors(R"({"objects": [
      {"name": "A", "tag": "Nube", "components": [{"type": "Campos", "entero": "x", "real": "y"}]},
      {"name": "B", "components": [{"type": "Nada"}]}
    ]})");
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(Loading, ABadProjectFileIsReported) {
    std::vector<std::string> errors;
    auto data = platform::JsonFile::parse(R"({"layers": [1], "tags": "x", "scenes": [""]})", "project.json", errors);
    ASSERT_TRUE(data);
    EXPECT_FALSE(platform::Project::parse(*data, "project.json", errors));
    EXPECT_EQ(errors.size(), 3u);
    errors.clear();
    EXPECT_FALSE(platform::Project::load("/no/such/project.json", errors));
    EXPECT_THAT(errors.front(), HasSubstr("file not found"));
}
