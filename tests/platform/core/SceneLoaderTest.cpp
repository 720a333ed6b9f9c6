// Scenes and templates as data: what loads, and how each problem is reported.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "platform/core/Image.h"
#include "platform/core/JsonFile.h"
#include "tests/support/EngineFixture.h"

using testing::HasSubstr;
using testing_support::EngineFixture;
using testing_support::Probe;

namespace {

// The values are fixed because scenes may also give the enumeration as a number: 2 is Normal, 9 is
// none of them.
enum class Dificultad { Extrema = 0, Dificil = 1, Normal = 2, Facil = 3, Fantasma = 4 };

class Campos : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Campos>& c) {
        // The names accepted in scene text. The message for an unknown value lists them in this
        // order.
        platform::EnumNames::declare<Dificultad>({{"Extrema", Dificultad::Extrema},
                                                  {"Dificil", Dificultad::Dificil},
                                                  {"Normal", Dificultad::Normal},
                                                  {"Facil", Dificultad::Facil},
                                                  {"Fantasma", Dificultad::Fantasma}});
        // Ties each key of the scene data to a member. A key not declared here is reported as
        // unknown, with the declared ones listed from entero on.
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
    // Starts at Dificil, which no test loads, so a value left unread cannot pass for a loaded one.
    Dificultad dificultad = Dificultad::Dificil;
    platform::vec3 punto{0};
    platform::Color color;
    // A scene writes a reference as a path to an object. For a component type, as in sonda, the
    // loader takes that component from the object found, and reports an error if it has none.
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
    // A path with a leading slash starts at the scene's roots; one without starts at the object
    // that holds the component, so "Local" is the child of Datos. "/Otro" comes later in the data
    // than the references to it, so they can only be resolved once the objects exist.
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
    // The last two digits are alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(c->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(c->objeto.get(), find("Hijo"));
    EXPECT_EQ(c->sonda.get(), component<Probe>("Otro"));
    EXPECT_EQ(c->lugar.get(), &find("Local")->transform());
    EXPECT_EQ(c->numeros, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(c->objetos.size(), 3u);
    EXPECT_EQ(c->objetos[0].get(), find("Otro"));
    // A null in the list keeps its place as an empty reference, so the size is still 3.
    EXPECT_FALSE(c->objetos[1]);
    EXPECT_EQ(c->objetos[2].get(), find("Local"));
    EXPECT_EQ(c->imagen.path, "no/esta.png");
    EXPECT_FALSE(c->imagen) << "a missing asset is a warning and no value";
    EXPECT_TRUE(log().contains("asset 'no/esta.png' not found"));
    platform::SceneObject* d = find("Datos");
    EXPECT_EQ(d->tag(), "Piso");
    // The scene gives the layer by name; the object keeps its number.
    EXPECT_EQ(d->layer(), 9);
    // A single number scales all three axes alike.
    EXPECT_EQ(d->transform().localScale(), platform::vec3(2));
    EXPECT_NEAR(d->transform().localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Loading, EnumerationsByNumberToo) {
    loadScene(R"({"objects": [{"name": "D", "components": [{"type": "Campos", "dificultad": 2}]}]})");
    EXPECT_EQ(component<Campos>("D")->dificultad, Dificultad::Normal);
}

TEST_F(Loading, TemplatesAreInstantiatedWithOverrides) {
    // The instance sets its own name, position and component values over the template's. Keys of
    // "overrides" are paths below the instance, so "Hoja/Pomo" names a child of Hoja, and
    // "children" are added to those of the template.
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
    // Each copy of a template needs references into itself: this Hoja must get the Bisagra under
    // the same door, not one of the same name in another copy.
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
    // The template's objects are created and enabled inside instantiate, not at the next frame.
    EXPECT_THAT(testing_support::journal(), testing::ElementsAre("marco.create", "marco.enable", "hoja.create", "hoja.enable"));
    // A failure returns null and puts its messages in the caller's list, which was still empty
    // after the good load.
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
        {"a number beyond a double", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})",
         "(test scene): malformed JSON: number overflow parsing '1e999'"},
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
        {"a number beyond a float", R"({"objects": [{"name": "A", "components": [{"type": "Campos", "real": 1e39}]}]})",
         "A: Campos.real: number out of range"},
        {"a position beyond a float", R"({"objects": [{"name": "A", "position": [0, -1e39, 0]}]})",
         "A: number out of range in the vector"},
        {"a scale beyond a float", R"({"objects": [{"name": "A", "scale": 1e300}]})", "A: number out of range"},
        {"an empty template path", R"({"objects": [{"template": ""}]})",
         "must stay inside the assets folder"},
    };
    for (const Case& c : cases) {
        const auto errors = sceneErrors(c.scene);
        // Stops the test here if the list is empty, since front() on an empty list is undefined.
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
    // Nube, entero, real and Nada make four: one problem does not stop the check of the rest,
    // within an object or after it.
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(Loading, ABadProjectFileIsReported) {
    std::vector<std::string> errors;
    // Well-formed JSON with three faults of content: a layer that is not text, tags that are not a
    // list, and an empty scene name. Reading the text succeeds; reading the project from it must
    // fail with one message for each.
    auto data = platform::JsonFile::parse(R"({"layers": [1], "tags": "x", "scenes": [""]})", "project.json", errors);
    ASSERT_TRUE(data);
    EXPECT_FALSE(platform::Project::parse(*data, "project.json", errors));
    EXPECT_EQ(errors.size(), 3u);
    errors.clear();
    EXPECT_FALSE(platform::Project::load("/no/such/project.json", errors));
    EXPECT_THAT(errors.front(), HasSubstr("file not found"));
}

namespace {

// A folder of templates written by the test, beside the test project.
class LoadingFromTemplates : public Loading {
protected:
    LoadingFromTemplates() {
        // The process id keeps parallel test processes apart, the counter the tests within one
        // process.
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("encerrado-templates-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root / "templates");
        // Loading's constructor has already run, so this root replaces the one in use and template
        // paths lead into the new folder.
        engine().assets().setRoot(root);
    }
    ~LoadingFromTemplates() override {
        std::error_code ec;
        // The error_code form does not throw when removal fails; an exception leaving a destructor
        // would end the program.
        std::filesystem::remove_all(root, ec);
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before any load. An existing file of that name is overwritten.
    void write(const std::string& name, const std::string& text) { std::ofstream(root / "templates" / name) << text; }
    // Template i includes template i + 1 `fanOut` times; the last is one object.
    void chain(int files, int fanOut, const std::string& lastObject = R"({"name": "Hoja"})") {
        // The last file is left out here, as it holds lastObject and includes nothing. With
        // fan-out f, file i is expanded f^i times: chain(3, 2) gives 1 + 2 + 4 = 7 objects.
        for (int i = 0; i + 1 < files; ++i) {
            std::string children;
            for (int k = 0; k < fanOut; ++k)
                children += std::string(k ? ", " : "") + R"({"template": "templates/t)" + std::to_string(i + 1) + R"(.json"})";
            write("t" + std::to_string(i) + ".json", R"({"name": "T)" + std::to_string(i) + R"(", "children": [)" + children + "]}");
        }
        write("t" + std::to_string(files - 1) + ".json", lastObject);
    }
    std::filesystem::path root;
};

// Gives one root with depth objects in a line, the innermost without children. Each level nests
// two deep in the text, an object and its array, and the outer pair adds two: depth 40 makes 82.
std::string nestedObjects(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

bool anyHas(const std::vector<std::string>& errors, const std::string& fragment) {
    for (auto& e : errors)
        if (e.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace

// Nesting is bounded before anything recursive walks it: the text's arrays
// and objects, and the hierarchy of objects that the templates build.
TEST_F(Loading, DeepNestingIsRefused) {
    std::vector<std::string> errors;
    // This text nests 200002 deep. One message is expected, not one for each level beyond the
    // bound.
    EXPECT_FALSE(platform::JsonFile::parse(nestedObjects(100000), "hondo.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("hondo.json:1:"));
    EXPECT_THAT(errors[0], HasSubstr("nested deeper than 100 arrays and objects"));
    errors.clear();
    EXPECT_FALSE(platform::JsonFile::parse(std::string(1 << 20, '[') + std::string(1 << 20, ']'), "listas.json", errors));
    EXPECT_THAT(errors.at(0), HasSubstr("nested deeper than"));
    errors.clear();
    // Brackets inside texts are not nesting.
    EXPECT_TRUE(platform::JsonFile::parse("[\"" + std::string(500, '[') + "\\\"{\"]", "texto.json", errors));

    // 40 objects nest 82 deep in the text, below 100, so the text is accepted and the bound on the
    // hierarchy is the one that answers.
    EXPECT_THAT(sceneErrors(nestedObjects(40)), testing::Contains(HasSubstr("objects nested deeper than 32 levels")));
    // Exactly 32 levels is still allowed.
    loadScene(nestedObjects(32));
    EXPECT_EQ(engine().activeScene().roots().size(), 1u);

    // Data made in code, not read from text, is measured too.
    platform::Json deep = platform::Json::object();
    platform::Json* at = &deep;
    for (int i = 0; i < 10000; ++i) {
        (*at)["children"] = platform::Json::array({platform::Json::object()});
        // Goes down one level per turn, without recursion. The pointer stays valid because later
        // turns change only what lies inside the element it points to.
        at = &(*at)["children"][0];
    }
    platform::Json scene = {{"objects", platform::Json::array()}};
    scene["objects"].push_back(std::move(deep));  // moved: a copy would recurse
    // This call takes the data directly, so the bound kept while reading text never applies; the
    // depth has to be measured on the data itself.
    EXPECT_FALSE(engine().scenes().loadDataNow(scene, "Prueba"));
    EXPECT_THAT(engine().scenes().lastErrors().at(0), HasSubstr("nested deeper than"));
}

TEST_F(LoadingFromTemplates, ExpansionIsBounded) {
    struct Case {
        const char* what;
        // A function, because the cases reuse the same file names: each writes its files just
        // before its own load.
        std::function<void()> write;
        const char* expected;
    };
    // chain(7, 10) stays within 8 templates but gives 1 + 10 + ... + 10^6 = 1111111 objects.
    // chain(4, 40) ends in 40^3 = 64000 leaves; at 100 numbers each, 20000 leaves already make
    // 2000000 values, well before 50000 objects.
    const Case cases[] = {
        // 24 files of about 150 bytes would make 2^23 objects.
        {"templates each including the next twice", [&] { chain(24, 2); }, "is nested more than 8 templates deep"},
        {"templates that multiply within the depth", [&] { chain(7, 10); }, "the scene would have more than 50000 objects"},
        {"templates that multiply their values",
         [&] { chain(4, 40, R"({"name": "Hoja", "components": [{"type": "Campos", "numeros": [)" + [] {
                                 std::string n = "0";
                                 for (int i = 1; i < 100; ++i) n += ", " + std::to_string(i);
                                 return n;
                             }() + "]}]}"); },
         "more than 2000000 values"},
        {"templates that nest objects deeper than 32 levels",
         [&] {
             // Cuts the bare root object out of the scene text: 13 characters of opening before it
             // and 2 of closing after it, 15 in all. Its 31 levels under Raiz and T0 make 33, one
             // too many.
             chain(2, 1, nestedObjects(31).substr(13, nestedObjects(31).size() - 15));
         },
         "objects nested deeper than 32 levels"},
    };
    for (const Case& c : cases) {
        // A longer chain from an earlier case leaves files behind, but the last file of the new
        // chain includes nothing, so they are not reached.
        c.write();
        const auto errors = sceneErrors(R"({"objects": [{"name": "Raiz", "children": [{"template": "templates/t0.json"}]}]})");
        EXPECT_TRUE(anyHas(errors, c.expected)) << c.what << ": " << (errors.empty() ? "no error" : errors.front());
        EXPECT_TRUE(engine().activeScene().roots().empty()) << c.what;
    }
    // A chain within every bound loads whole.
    chain(8, 2);
    // Eight templates deep is just within the bound of 8.
    loadScene(R"({"objects": [{"template": "templates/t0.json"}]})");
    int objects = 0;
    engine().forEachObject([&](platform::SceneObject&) { ++objects; });
    // 1 + 2 + 4 + ... + 128 = 255, one object for each expansion of a file.
    EXPECT_EQ(objects, (1 << 8) - 1);
}

TEST_F(Loading, AMissingTemplateHidesNoOtherProblem) {
    // The instance of the missing template is still checked, so its own component is reported. Its
    // override of Hoja is not, since there is no template to look it up in.
    const auto errors = sceneErrors(R"({"objects": [
      {"template": "templates/nada.json", "name": "Puerta rota", "components": [{"type": "Campos", "entero": "x"}],
       "overrides": {"Hoja": {"active": false}}},
      {"name": "B", "components": [{"type": "Nada"}],
       "children": [{"template": "templates/puerta.json", "name": "Puerta B", "overrides": {"Ventana": {"active": false}}}]},
      {"name": "C", "tag": "Nube"}
    ]})");
    const char* expected[] = {"(Prueba): Puerta rota: template 'templates/nada.json': ",
                              "(Prueba): Puerta rota: Campos.entero: expected an integer",
                              "(Prueba): B: unknown component 'Nada'",
                              "(Prueba): B/Puerta B: override 'Ventana' names no object of the template",
                              "(Prueba): C: unknown tag 'Nube'"};
    for (const char* e : expected) EXPECT_TRUE(anyHas(errors, e)) << e;
    // The exact count shows that no problem brings a second, follow-on message.
    EXPECT_EQ(errors.size(), std::size(expected));
}

TEST_F(Loading, SceneNamesOfTheProjectArePlainNames) {
    // Separators of both kinds, a drive colon and two dots in a row are refused, and so is a lone
    // dot.
    for (const char* name : {"../afuera", "..", ".", "escenas/Uno", "escenas\\Uno", "C:Uno", "Uno/../../x", "a..b"}) {
        std::vector<std::string> errors;
        // "Uno" is a good name and comes first, so the message must be about the second one.
        EXPECT_FALSE(platform::Project::parse(platform::Json{{"scenes", platform::Json::array({"Uno", name})}}, "project.json", errors)) << name;
        EXPECT_THAT(errors.at(0), HasSubstr("must be a plain name")) << name;
    }
    std::vector<std::string> errors;
    const auto project = platform::Project::parse(platform::Json{{"scenes", platform::Json::array({"Uno", "Escena Juego 2", "Prueba_b"})}}, "project.json", errors);
    ASSERT_TRUE(project);
    // Index 1 is the second scene. Spaces, digits and underscores are allowed in a plain name, and
    // the file is that name with the scenes folder before it and .json after.
    EXPECT_EQ(project->sceneFile(1), std::filesystem::path("scenes/Escena Juego 2.json"));
}
