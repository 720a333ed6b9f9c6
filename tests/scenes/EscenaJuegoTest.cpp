// The game scene as the game loads it: every module set up, the real house.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/Psicopata.h"
#include "flow/CamaraFinal.h"
#include "flow/EstadoEscena.h"
#include "platform/app/CommandLine.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "tests/scenes/CasaDePrueba.h"
#include "interface/effects/Parpadeo.h"
#include "interface/ui/BotonArrojar.h"
#include "interface/ui/Soltar.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/animation/AnimationSystem.h"
#include "interface/localisation/ElementoTraducido.h"
#include "interface/localisation/ManagerIdioma.h"
#include "interface/localisation/UI_Traducir.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/InterfaceSystem.h"
#include "world/items/Arma.h"
#include "world/items/Botella.h"
#include "world/items/Cartucho.h"
#include "world/items/Codigo.h"
#include "world/items/Dardo.h"
#include "world/items/LlaveAzul.h"
#include "world/items/LlaveOxidada.h"
#include "world/items/LlaveRoja.h"
#include "world/items/Martillo.h"
#include "world/items/Objeto.h"
#include "world/items/Pinza.h"
#include "world/items/Soplete.h"
#include "world/items/Tenaza.h"
#include "world/items/Vestimenta.h"
#include "world/player/Controlador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Vista.h"
#include "world/puzzles/Baul.h"
#include "world/puzzles/CajaFuerte.h"
#include "world/puzzles/Espejo.h"
#include "world/puzzles/Puerta.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/Tirador.h"
#include "world/puzzles/Gancho.h"
#include "world/puzzles/Morza.h"
#include "world/puzzles/TrabaClavo.h"
#include "world/puzzles/TrabaLlaveAzul.h"
#include "world/puzzles/TrabaLlaveRoja.h"
#include "world/puzzles/TrabaMadera.h"
#include "world/player/Camara.h"

using encerrado::EstadoEscena;
using platform::SceneObject;
using platform::vec3;

namespace {

// Where a point lies on the plan, without its height.
glm::vec2 planta(const vec3& v) { return {v.x, v.z}; }

// The base class supplies the loaded house, the player and helpers such as at, find and
// ojosAbiertos. Added here are the lookups the tests share: a layer by its name, the room an
// object stands in and the log lines that tell of trouble.
class EscenaJuego : public pruebas_casa::CasaDePrueba {
protected:
    EscenaJuego() : CasaDePrueba(Intersticiales::ComoEnElJuego) {}

    int layer(const char* name) { return engine().project().layer(name); }

    // The room an object stands in: the child of its storey.
    static const SceneObject* roomOf(const SceneObject& o) {
        // Climbs until the grandparent is "Casa". From /Casa/Planta alta/Habitacion del
        // encierro/Punto de despertar the first grandparent is "Planta alta", so it moves up once
        // and stops at "Habitacion del encierro".
        const SceneObject* room = &o;
        while (room->parent() && room->parent()->parent() && room->parent()->parent()->name() != "Casa")
            room = room->parent();
        // Null comes back only for a root object. One outside "Casa" does not give null: the climb
        // ends at the child of its own root, so a result alone does not prove that the object is
        // in the house.
        return room->parent() ? room : nullptr;
    }

    // Anything not logged at level Info counts as a problem. The texts are returned so that a
    // failed comparison with an empty list shows them.
    std::vector<std::string> problemsInLog() const {
        std::vector<std::string> out;
        for (const auto& line : log().lines())
            if (line.level != platform::Log::Level::Info) out.push_back(line.text);
        return out;
    }

};

// An item lying in the safe or the chest: the lock of that piece of
// furniture, a sibling of the item's anchor.
template <class T>
T* cerraduraJunto(const SceneObject& item) {
    // The item hangs from its anchor and the anchor from the furniture, so the furniture is two
    // levels up. An item nearer the root than that has none, and the answer is null.
    const SceneObject* mueble = item.parent() ? item.parent()->parent() : nullptr;
    if (!mueble) return nullptr;
    // Looks at the direct children only and takes the first that carries a T. The null at the end
    // is an ordinary answer: callers try several kinds of lock and go by which one is found.
    for (int k = 0; k < mueble->transform().childCount(); ++k)
        if (T* t = mueble->transform().child(k)->object().getComponent<T>()) return t;
    return nullptr;
}

// The player's origin is the centre of his capsule, this far above his feet.
constexpr float medio_cuerpo = 0.9f;

}  // namespace

TEST_F(EscenaJuego, LoadsAndRunsWithoutAWarning) {
    EXPECT_EQ(engine().activeScene().name(), "EscenaJuego");
    ASSERT_NE(encerrado::Camara::buscar(engine()), nullptr);
    // Every animator's clips find the objects and methods they animate.
    EXPECT_EQ(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), std::vector<std::string>{});
    // The log is read only after the scene has run for a while, so that warnings raised by updates
    // are caught as well as those of the load.
    step(200);
    EXPECT_EQ(problemsInLog(), std::vector<std::string>{});
    EXPECT_EQ(platform::Camera::current(engine())->object().name(), "Camara");
}

TEST_F(EscenaJuego, FloorsStairsWallsAndCeilingsLieOnTheirLayers) {
    int floors = 0, stairs = 0;
    // A set, so that many floors on one storey count once and the storeys found can be compared as
    // a whole.
    std::set<int> storeys;
    engine().forEachObject(
        [&](SceneObject& o) {
            if (o.compareTag("Piso")) {
                ++floors;
                EXPECT_EQ(o.layer(), layer("PisoAgente")) << o.name() << " in " << roomOf(o)->name();
                EXPECT_NE(o.getComponent<platform::Collider>(), nullptr) << o.name() << " in " << roomOf(o)->name();
                // Storeys are 3 m apart, so the height divided by 3 and rounded numbers them: -3
                // gives -1, 0 gives 0 and 3 gives 1. Rounding absorbs a small offset, as 2.9 / 3 =
                // 0.97 still gives 1.
                storeys.insert(static_cast<int>(std::lround(o.transform().position().y / 3)));
            }
            if (o.compareTag("Escalera")) {
                ++stairs;
                EXPECT_EQ(o.layer(), layer("PisoAgente")) << o.name();
            }
            // Looks for an ancestor named "Paredes" at any depth, starting at the parent so that
            // the group object itself is not taken for a wall. It ends as null for objects outside
            // such a group.
            const SceneObject* group = o.parent();
            while (group && group->name() != "Paredes") group = group->parent();
            // Doors hang among the walls but are things to act on: the leaf of "Puerta del
            // encierro" lies under "Paredes" and on the layer Elemento. The tag keeps them out of
            // the wall rule.
            if (group && o.getComponent<platform::Collider>() && !o.compareTag("Puerta")) {
                EXPECT_EQ(o.layer(), layer("Estatico")) << o.name();
            }
            // rfind with position 0 matches only at the start of the name, so this means "begins
            // with Techo".
            if (o.name().rfind("Techo", 0) == 0 && o.getComponent<platform::Collider>()) {
                EXPECT_EQ(o.layer(), layer("Techo")) << o.name() << " in " << roomOf(o)->name();
            }
        },
        true);
    // The checks in the loop pass when nothing carries the tags, so the counts make sure that it
    // met the real house.
    EXPECT_GE(floors, 20);
    EXPECT_EQ(stairs, 2) << "up to the upper floor and down to the basement";
    EXPECT_EQ(storeys, (std::set<int>{-1, 0, 1}));
}

// The build bakes the house's mesh; the load takes it, and it is the very
// mesh the load would build, so agents walk the same paths.
TEST_F(EscenaJuego, TheBakedNavigationMeshIsTheOneTheLoadWouldBuild) {
    auto* nav = engine().subsystem<platform::NavigationMesh>();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->ready());
    EXPECT_TRUE(nav->fromBake()) << "assets/generated/navigation/EscenaJuego.navmesh is missing or stale";
    // Run once on the loaded mesh and once on the rebuilt one. It reads the mesh anew at each
    // call, so the same code gives both lists to compare.
    auto paths = [&] {
        // Between points spread over the mesh: the centres of every 40th triangle, in turn.
        const auto& t = nav->debugTriangles();
        std::vector<vec3> corners;
        // The triangles come as a flat list, three corners each, so 40 triangles are 120 entries.
        // The first path goes from triangle 0 to 40, the next from 40 to 80. Checking j + 2
        // against the size is enough, since i stays 120 behind j.
        for (size_t i = 0, j = 120; j + 2 < t.size(); i += 120, j += 120) {
            // The mean of the three corners lies inside the triangle, so both ends of the path are
            // on the mesh.
            const vec3 a = (t[i] + t[i + 1] + t[i + 2]) / 3.0f, b = (t[j] + t[j + 1] + t[j + 2]) / 3.0f;
            // A pair with no path between them adds no corners. Appending all corners to one list
            // lets a single comparison cover every path.
            if (auto path = nav->findPath(a, b)) corners.insert(corners.end(), path->corners.begin(), path->corners.end());
        }
        return corners;
    };
    // Plain auto makes a copy here. A reference would follow the mesh through build() below, and
    // the comparison would then set the new triangles against themselves.
    const auto baked = nav->debugTriangles();
    const auto bakedPaths = paths();
    // Two empty lists would be equal too, so the comparison at the end means something only if
    // enough corners were found.
    EXPECT_GT(bakedPaths.size(), 40u);
    // Baked data is switched off before the build, and fromBake() is then asked again to prove
    // that this mesh was really computed.
    nav->setUseBaked(false);
    ASSERT_TRUE(nav->build());
    EXPECT_FALSE(nav->fromBake());
    // Exact equality with no tolerance: the bake must hold the same triangles in the same order as
    // a fresh build.
    EXPECT_EQ(nav->debugTriangles(), baked);
    EXPECT_EQ(paths(), bakedPaths);
}

TEST_F(EscenaJuego, TheNavigationMeshJoinsEveryRoomToTheEntrance) {
    auto* nav = engine().subsystem<platform::NavigationMesh>();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->ready());
    // The height of each point is that of its storey's floor: 0 for the ground floor, 3 for the
    // upper one and -3 for the basement.
    struct Lugar {
        const char* name;
        vec3 point;  // a clear spot of the room
    };
    const Lugar lugares[] = {
        {"Recibidor", {0, 0, -4}},
        {"Salon", {-4.0f, 0, -2.5f}},
        {"Escalera", {4.0f, 0, -4.0f}},
        {"Pasillo", {6.0f, 0, -0.25f}},
        {"Cocina", {-5.25f, 0, 1.8f}},
        {"Bano", {-1.0f, 0, 2.0f}},
        {"Bajada al sotano", {1.25f, 0, 0.85f}},
        {"Trastero", {4.5f, 0, 3.5f}},
        {"Puerta del encierro", {0.75f, 3, -1.4f}},
        {"Habitacion del encierro", {1.05f, 3, -4.6f}},
        {"Dormitorio principal", {-4.5f, 3, -2.0f}},
        {"Rellano", {4.5f, 3, -4.0f}},
        {"Pasillo de arriba", {-6.0f, 3, -0.25f}},
        {"Dormitorio de invitados", {-5.25f, 3, 2.0f}},
        {"Bano de arriba", {-1.0f, 3, 2.0f}},
        {"Cuarto infantil", {2.375f, 3, 2.5f}},
        {"Estudio", {6.125f, 3, 2.0f}},
        {"Sotano", {-1.5f, -3, 0.5f}},
        {"Cuarto de calderas", {6.0f, -3, -0.5f}},
        {"Bodega", {6.0f, -3, 4.5f}},
    };
    // The one goal of all the paths below. If each room reaches the entrance, any two of them are
    // joined by way of it.
    const auto entrada = nav->nearestPoint({0, 0, -6.2f});
    ASSERT_TRUE(entrada);
    EXPECT_LT(glm::distance(*entrada, vec3(0, 0, -6.2f)), 0.3f);
    for (const Lugar& l : lugares) {
        SCOPED_TRACE(l.name);
        const auto p = nav->nearestPoint(l.point);
        ASSERT_TRUE(p);
        // nearestPoint may answer with a spot some way off, so height and plan are bounded apart.
        // A basement point answered on the ground floor would be about 3 m too high and fail here,
        // even with a perfect plan position.
        EXPECT_LT(std::abs(p->y - l.point.y), 0.3f) << "the spot lies on its own storey";
        EXPECT_LT(glm::distance(planta(*p), planta(l.point)), 0.5f);
        const auto path = nav->findPath(*p, *entrada);
        ASSERT_TRUE(path);
        // A path can be found and still stop short of its goal. Both the flag and the last corner
        // are checked, and the list must not be empty before back() is called.
        EXPECT_FALSE(path->partial);
        ASSERT_FALSE(path->corners.empty());
        EXPECT_LT(glm::distance(path->corners.back(), *entrada), 0.1f);
    }
}

TEST_F(EscenaJuego, EveryItemKindHasCopiesInDifferentRoomsAndOneIsShown) {
    auto* estado = EstadoEscena::estadoEscena.get();
    ASSERT_NE(estado, nullptr);
    // Holds a reference to the group in EstadoEscena, so the same table serves again after the
    // step below, when the placement has changed what is shown.
    struct Tipo {
        const char* name;
        const EstadoEscena::Grupo& copias;
    };
    const Tipo tipos[] = {{"pinzas", estado->pinzas},
                          {"martillos", estado->martillos},
                          {"tenazas", estado->tenazas},
                          {"codigos", estado->codigos},
                          {"llavesOxidadas", estado->llavesOxidadas}};
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.name);
        EXPECT_GE(t.copias.size(), 2u);
        // Rooms are gathered in a set, where two copies in one room collapse: three copies in two
        // rooms leave 2 entries against 3 copies, and the comparison fails.
        std::set<const SceneObject*> rooms;
        for (const auto& copia : t.copias) {
            ASSERT_TRUE(copia);
            EXPECT_NE(copia->getComponent<encerrado::Objeto>(), nullptr) << copia->name();
            rooms.insert(roomOf(*copia));
        }
        EXPECT_EQ(rooms.size(), t.copias.size()) << "each copy in a room of its own";
    }
    // The list holds the addresses of the fields, so the loop reads the fields of estado
    // themselves and needs no copies of them.
    for (const auto* item : {&estado->soplete, &estado->llaveRoja, &estado->llaveAzul, &estado->cajaDeMadera}) {
        ASSERT_TRUE(*item);
        EXPECT_NE((*item)->getComponent<encerrado::Objeto>(), nullptr) << (*item)->name();
    }
    for (const auto* lock : {&estado->electricidad, &estado->madera, &estado->candadoRojo, &estado->candadoAzul,
                             &estado->soga, &estado->tubo}) {
        ASSERT_TRUE(*lock);
        // Goes up two levels from the lock, so it relies on one object standing between each lock
        // and "Trabas".
        EXPECT_EQ((*lock)->parent()->parent()->name(), "Trabas") << (*lock)->name() << " sits on the final door";
    }

    // Without the menu's options the placement runs with its default difficulty (Dificil, no extra locks).
    step();
    // By now the placement has run in the first step. Each active copy adds 1, so both a kind with
    // none shown and a kind with two shown fail.
    for (const Tipo& t : tipos) {
        int shown = 0;
        for (const auto& copia : t.copias) shown += copia->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << t.name;
    }
    // These two are the exceptions at the default difficulty: they exist in the scene, as checked
    // above, but stay hidden.
    EXPECT_FALSE(estado->soplete->activeSelf());
    EXPECT_FALSE(estado->tubo->activeSelf());
    for (const auto* shown : {&estado->llaveRoja, &estado->llaveAzul, &estado->cajaDeMadera, &estado->electricidad,
                              &estado->madera, &estado->candadoRojo, &estado->candadoAzul, &estado->soga})
        EXPECT_TRUE((*shown)->activeSelf()) << (*shown)->name();
}

// Every copy of a group carries a T.
template <class T>
void todasDe(const EstadoEscena::Grupo& grupo, const char* que) {
    // ASSERT_TRUE returns from this helper only, so a missing copy ends the check of its own group
    // and the test goes on with the next. An empty group passes here; the test of the item kinds
    // demands the copies.
    for (const auto& copia : grupo) {
        ASSERT_TRUE(copia) << que;
        EXPECT_NE(copia->getComponent<T>(), nullptr) << que << ": " << copia->name();
    }
}

TEST_F(EscenaJuego, EachItemAndLockIsItsOwnClass) {
    auto* estado = EstadoEscena::estadoEscena.get();
    ASSERT_NE(estado, nullptr);
    todasDe<encerrado::Pinza>(estado->pinzas, "pliers");
    todasDe<encerrado::Martillo>(estado->martillos, "hammers");
    todasDe<encerrado::Tenaza>(estado->tenazas, "pincers");
    todasDe<encerrado::Codigo>(estado->codigos, "papers");
    todasDe<encerrado::LlaveOxidada>(estado->llavesOxidadas, "corroded keys");
    // Both are dereferenced on the next lines, and a null there would crash the whole run where an
    // ASSERT only ends this test.
    ASSERT_TRUE(estado->llaveRoja && estado->llaveAzul);
    EXPECT_NE(estado->llaveRoja->getComponent<encerrado::LlaveRoja>(), nullptr);
    EXPECT_NE(estado->llaveAzul->getComponent<encerrado::LlaveAzul>(), nullptr);

    ASSERT_TRUE(estado->candadoAzul && estado->candadoRojo && estado->madera && estado->soga);
    const auto* azul = estado->candadoAzul->getComponent<encerrado::TrabaLlaveAzul>();
    ASSERT_NE(azul, nullptr);
    ASSERT_TRUE(azul->candado);
    EXPECT_NE(&azul->candado->object(), estado->candadoAzul.get()) << "the padlock drops as a body of its own";
    // Physics does not move a kinematic body, so the padlock hangs still on the door while this
    // holds.
    EXPECT_TRUE(azul->candado->isKinematic());
    const auto* rojo = estado->candadoRojo->getComponent<encerrado::TrabaLlaveRoja>();
    ASSERT_NE(rojo, nullptr);
    ASSERT_TRUE(rojo->animador);
    // The state is looked up by name in the animator, so renaming it in the assets would break the
    // opening without any compile error.
    EXPECT_TRUE(rojo->animador->hasState("Abrir"));
    ASSERT_NE(estado->madera->getComponent<encerrado::TrabaMadera>(), nullptr);
    // Two nails hold the board. The test of the final door presses on each of them by name before
    // the board counts as undone.
    EXPECT_EQ(estado->madera->getComponentsInChildren<encerrado::TrabaClavo>().size(), 2u);
    const auto ganchos = estado->soga->getComponentsInChildren<encerrado::Gancho>();
    // Exactly one hook is expected, and its presence must be certain before the first element is
    // read.
    ASSERT_EQ(ganchos.size(), 1u);
    EXPECT_TRUE(ganchos[0]->compareTag("Gancho"));
}

// At the final door, the player looks straight at a lock's front from
// 0.7 m away and presses "e" with the tool in his hands.
TEST_F(EscenaJuego, TheLocksOfTheFinalDoorAreUndoneThroughThePlayersView) {
    auto* estado = EstadoEscena::estadoEscena.get();
    ASSERT_NE(estado, nullptr);
    auto* puerta = encerrado::PuertaFinal::puertaFinal.get();
    ASSERT_NE(puerta, nullptr);
    ojosAbiertos();
    SceneObject& camara = encerrado::Camara::buscar(engine())->object();
    // Puts the player in front of a point on a lock, turns the view to it and presses the key, so
    // the lock is reached through the game's own view and input and not by a direct call.
    auto pulsar_ante = [&](const SceneObject& traba, const vec3& punto) {
        const vec3 frente = traba.transform().forward();
        // The lock's forward points out of the door, and the player must face the other way, hence
        // the minus signs. A forward of (1, 0, 0) gives atan2(-1, 0) = -90 degrees, which looks
        // along -x.
        const float giro = glm::degrees(std::atan2(-frente.x, -frente.z));
        jugador().transform().setRotation(platform::math::fromEuler(vec3(0, giro, 0)));
        step();
        // How far the eye is from the player's origin, measured once the turn has been carried
        // out. Subtracting it below puts the eye, and not the middle of his body, 0.7 m in front
        // of the point.
        const vec3 ojos = camara.transform().position() - jugador().transform().position();
        jugador().transform().setPosition(punto + frente * 0.7f - ojos);
        step();
        // Low locks are seen looking down.
        camara.transform().lookAt(punto);
        // The view needs to run in its new direction before the key arrives, or the press would go
        // to whatever was in view before.
        step(2);
        pressKey("e");
        step();
    };
    // One lock with the tool that undoes it. A lock may need several presses, one for each entry
    // of puntos, but counts once on the door.
    struct Caso {
        const char* que;
        SceneObject* traba;
        SceneObject* herramienta;
        std::vector<const char*> puntos;  // below the lock, where the view must meet it
        vec3 desvio;                      // from the centre of each one's box
    };
    // The pincers come from a group, so an empty group gives null here. The ASSERT in the loop
    // then reports it, where indexing would read past the end.
    const Caso casos[] = {
                // The padlock's own body, below the hasp: the lock is seen through it.
        {"blue padlock", estado->candadoAzul.get(), estado->llaveAzul.get(), {"Candado"}, {0, -0.045f, 0}},
        {"red padlock", estado->candadoRojo.get(), estado->llaveRoja.get(), {""}, {}},
        {"nailed board", estado->madera.get(), estado->tenazas.empty() ? nullptr : estado->tenazas[0].get(),
         {"Clavo izquierdo", "Clavo derecho"}, {}},
    };
    // The red key lies in the safe: the hammer breaks the mirror in front of
    // it and the paper opens it, and only then is the key offered.
    auto abrir_la_caja = [&] {
        using A = encerrado::Elemento::Accion;
        auto* llave = estado->llaveRoja->getComponent<encerrado::LlaveRoja>();
        ASSERT_TRUE(llave && llave->caja_fuerte);
        encerrado::CajaFuerte& caja = *llave->caja_fuerte;
        ASSERT_TRUE(caja.espejo);
        ASSERT_FALSE(estado->martillos.empty() || estado->codigos.empty());
        // The placement may have shown other copies than the first ones, so the two used here are
        // switched on first.
        for (const auto* o : {&estado->martillos[0], &estado->codigos[0]}) (*o)->setActive(true);
        step();
        EXPECT_EQ(llave->accion, A::SinAccion) << "shut in the safe";
        estado->martillos[0]->getComponent<encerrado::Objeto>()->accion_general();
        step();
        // Romper is offered once the hammer has been taken, which is why the mirror is checked
        // after that and not before.
        ASSERT_EQ(caja.espejo->accion, A::Romper);
        caja.espejo->accion_general();
        estado->codigos[0]->getComponent<encerrado::Objeto>()->accion_general();
        step();
        // With the mirror broken and the paper taken, the safe can be opened. The key inside
        // changes from SinAccion to Agarrar only after that.
        ASSERT_EQ(caja.accion, A::Agarrar);
        caja.accion_general();
        step();
        EXPECT_EQ(llave->accion, A::Agarrar);
    };
    // Starts from the door's own count and not from zero, so the test does not depend on how many
    // locks were undone before it.
    int esperadas = puerta->trabas_desbloqueadas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(c.traba && c.herramienta);
        c.traba->setActive(true);
        // Lock and tool are both switched on, since the placement may have hidden either. The step
        // that follows lets them start before they are used.
        c.herramienta->setActive(true);
        step();
        if (c.herramienta == estado->llaveRoja.get()) abrir_la_caja();
        c.herramienta->getComponent<encerrado::Objeto>()->accion_general();
        for (const char* p : c.puntos) {
            // A name is looked up below the lock; without one the lock's own object is meant.
            const platform::Transform* t = *p ? c.traba->transform().find(p) : &c.traba->transform();
            ASSERT_NE(t, nullptr) << p;
            const auto* caja = t->object().getComponent<platform::BoxCollider>();
            ASSERT_NE(caja, nullptr);
            // The box's centre and the offset are in the part's own axes, so they are turned with
            // it before its position is added. For the blue padlock this aims 4.5 cm below the
            // middle of its box.
            pulsar_ante(*c.traba, t->position() + t->rotation() * (caja->center() + c.desvio));
        }
        // Raised once per case, after all its points: the board has two nails but must add only
        // one to the door's count.
        ++esperadas;
        EXPECT_EQ(puerta->trabas_desbloqueadas, esperadas);
    }
}

TEST_F(EscenaJuego, ThePlayerStandsOnTheFloorOfTheRoomWhereHeWakesUp) {
    SceneObject& j = jugador();
    EXPECT_TRUE(j.compareTag("Jugador"));
    EXPECT_EQ(j.layer(), layer("Jugador"));
    // Taken before any time passes, so that a slide or a push while he settles shows up as a
    // distance from here.
    const vec3 start = j.transform().position();
    ojosAbiertos();
    stepSeconds(2.0);
    auto* controller = j.getComponent<platform::FirstPersonController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->grounded());
    const vec3 now = j.transform().position();
    // The upper floor is at 3 m and his origin half a body above it, so he must rest at 3.9 m,
    // give or take 5 cm.
    EXPECT_NEAR(now.y, 3.0f + medio_cuerpo, 0.05f) << "on the upper floor";
    EXPECT_LT(glm::distance(planta(now), planta(start)), 0.05f);
    // The marker lies at floor level, so half a body is added before it is compared with his
    // origin. This ties the start to the scene's own marker and not to numbers in the test.
    const vec3 despertar = at("/Casa/Planta alta/Habitacion del encierro/Punto de despertar")->transform().position();
    EXPECT_LT(glm::distance(now, despertar + vec3(0, medio_cuerpo, 0)), 0.1f);
}

TEST_F(EscenaJuego, TheViewRayStopsAtWallsAndFindsTheDoor) {
    auto* world = platform::PhysicsWorld::of(engine());
    ASSERT_NE(world, nullptr);
    // The layers that can stop the view. Walls are among them, so that a ray meets the wall and
    // not a thing behind it.
    const std::uint32_t vista = engine().project().layerMask({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
    struct Caso {
        float yaw;
        const char* hit;
        const char* capa;
        bool elemento;
    };
    // Near the door of the room where the player wakes up: east and west are
    // walls, north the room's door.
    const Caso casos[] = {{90, "/Casa/Planta alta/Paredes/Encierro y rellano", "Estatico", false},
                          {270, "/Casa/Planta alta/Paredes/Dormitorio y encierro", "Estatico", false},
                          {0, "/Casa/Planta alta/Paredes/Vano del encierro/Puerta del encierro/Hoja", "Elemento", true}};
    auto* icono = at("/HUD/Mano/Icono")->getComponent<platform::ui::Image>();
    ASSERT_NE(icono, nullptr);
    ojosAbiertos();  // the action button is shown with the movement group
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hit);
        // The same spot for all three cases, so that only the direction he faces makes the
        // difference.
        jugador().transform().setPosition({1.05f, 3 + medio_cuerpo, -2.0f});
        jugador().transform().setRotation(platform::math::fromEuler(vec3(0, c.yaw, 0)));
        step(2);
        const platform::Transform& camara = encerrado::Camara::buscar(engine())->transform();
        platform::RaycastHit hit;
        ASSERT_TRUE(world->raycast(camara.position(), camara.forward(), 6.0f, vista, hit));
        ASSERT_TRUE(hit.object);
        // The ray is cast by the test itself from the eye. It shows what really stands there, so a
        // failure below points to the view or the HUD and not to the scene.
        EXPECT_EQ(hit.object.get(), at(c.hit)) << hit.object->name();
        EXPECT_EQ(hit.object->layer(), layer(c.capa));
        // The game's own view ray and the action icon of the HUD say the same.
        ASSERT_TRUE(encerrado::Vista::vista);
        // Stays null when the first thing met is a wall, and otherwise holds the component found
        // on the object that was hit.
        const encerrado::Elemento* visto = encerrado::Vista::vista->elemento_en_vista.get();
        if (c.elemento) {
            EXPECT_EQ(visto, at(c.hit)->getComponent<encerrado::Puerta>());
            EXPECT_TRUE(icono->enabled());
            EXPECT_EQ(icono->picture.path, "generated/pictures/accion_agarrar.png");
        } else {
            EXPECT_EQ(visto, nullptr);
            // The icon is hidden by switching off its image, so its object stays active and the
            // flag to read is enabled().
            EXPECT_FALSE(icono->enabled());
        }
    }
}

TEST_F(EscenaJuego, EveryDoorAndHandleOpensAndShowsWhatItHolds) {
    step();
    // Doors and handles are gathered first, because each is visited twice: once to open it and
    // once more after the wait.
    std::vector<encerrado::Puerta*> puertas;
    std::vector<encerrado::Tirador*> tiradores;
    engine().forEachObject([&](SceneObject& o) {
        if (auto* p = o.getComponent<encerrado::Puerta>()) puertas.push_back(p);
        if (auto* t = o.getComponent<encerrado::Tirador>()) tiradores.push_back(t);
    });
    EXPECT_EQ(puertas.size(), 13u);
    EXPECT_EQ(tiradores.size(), 26u) << "six chests of drawers, four cupboards, three wardrobes, the cabinet over the hole";
    int contenidos = 0;
    for (auto* t : tiradores) {
        if (t->contenido) {
            ++contenidos;
            // Checked before the handle is used: what lies in a shut drawer must not be offered,
            // or it could be taken through the wood.
            EXPECT_EQ(t->contenido->accion, encerrado::Elemento::Accion::SinAccion) << t->object().parent()->name();
        }
        t->accion_general();
    }
    EXPECT_GE(contenidos, 6) << "the items shown in drawers and cupboards";
    for (auto* p : puertas) p->accion_general();
    // Time for the leaves to swing to their end. Read sooner, the angles would be those of doors
    // still moving.
    stepSeconds(1.5);
    for (auto* p : puertas) {
        EXPECT_TRUE(p->esta_abierta);
        // The angle is the leaf's own turn against its parent, so the same 90 degrees hold
        // whichever way the doorway faces in the house.
        EXPECT_NEAR(platform::math::toEuler(p->transform().localRotation()).y, 90, 1) << p->object().parent()->name();
    }
    for (auto* t : tiradores) {
        EXPECT_TRUE(t->abierto);
        if (t->contenido) {
            // The counterpart of the check made while it was shut: opening must turn SinAccion
            // into Agarrar.
            EXPECT_EQ(t->contenido->accion, encerrado::Elemento::Accion::Agarrar);
        }
    }
    EXPECT_EQ(problemsInLog(), std::vector<std::string>{});
}

TEST_F(EscenaJuego, AnItemLetGoComesOutClearOfThePlayerAndLeavesHimWhereHeStands) {
    // An item the house shows and the hands take at once: not a weapon,
    // which waits behind its cover, nor ammunition, which only loads one.
    encerrado::Objeto* item = nullptr;
    // The walk over the objects cannot be broken off, so testing item first keeps the first match.
    // An object with no Objeto leaves it null, and the search goes on.
    engine().forEachObject([&](SceneObject& o) {
        if (!item && o.activeInHierarchy() && !o.getComponent<encerrado::Arma>() && !o.getComponent<encerrado::Cartucho>() &&
            !o.getComponent<encerrado::Dardo>())
            item = o.getComponent<encerrado::Objeto>();
    });
    ASSERT_NE(item, nullptr);
    SceneObject& j = jugador();
    ojosAbiertos();
    stepSeconds(1.0);  // standing on the floor
    auto* fisica = platform::PhysicsWorld::of(engine());
    // A mask with just the bit of the item's layer, as layer 3 would give binary 1000. Walls and
    // floor then cannot count as an overlap in the capsule test below.
    const std::uint32_t capa_item = std::uint32_t{1} << item->object().layer();
    // Each way he can face in the room, with the wall near or far; let go by the key (thrown) or put down.
    for (float giro : {0.0f, 90.0f, 180.0f, 270.0f})
        for (bool lanzar : {true, false}) {
            // Names the round in a failure, since the same lines run for eight combinations of
            // direction and way of letting go.
            SCOPED_TRACE(testing::Message() << "facing " << giro << (lanzar ? ", thrown" : ", put down"));
            j.transform().setRotation(platform::math::fromEuler(vec3(0, giro, 0)));
            step();
            const vec3 centro = j.transform().position();
            // Called directly and not through the view, so each round takes the item up again
            // wherever the last one left it.
            item->accion_general();
            ASSERT_FALSE(item->object().activeSelf()) << "carried";
            if (lanzar) {
                // The key is only read when the game steps, so this way needs a step where the
                // direct call of the other branch acts at once.
                pressKey("r");
                step();
            } else {
                item->accion_secundaria(false);
            }
            ASSERT_TRUE(item->object().activeSelf());
            // The capsule is his body, 0.3 m in radius and 1.8 m high, which is twice
            // medio_cuerpo. A zero vector means no overlap. It is tested at once, before physics
            // has half a second to push the two apart.
            EXPECT_EQ(fisica->capsulePenetration(centro, 0.3f, 1.8f, capa_item, &j), vec3(0))
                << "the item is not inside him";
            stepSeconds(0.5);
            // An item that came out touching him would shove him as it settles. One millimetre is
            // all the movement allowed.
            EXPECT_LT(glm::distance(j.transform().position(), centro), 1e-3f) << "he was not pushed";
        }
}

TEST_F(EscenaJuego, TheHudCanvasHasEveryPanel) {
    auto* hud = encerrado::UI_Canvas::ui_canvas.get();
    ASSERT_NE(hud, nullptr);
    // Only that each field is filled: the scene file wires these panels by reference, and a lost
    // one would otherwise show up when the game first needs it.
    for (const auto* panel : {&hud->sangre, &hud->sangreEstatica, &hud->parpado, &hud->joystick, &hud->agacharse,
                              &hud->disparar, &hud->hora, &hud->game_over, &hud->desvanecer, &hud->pantalla_negra,
                              &hud->dejar_caer, &hud->mano, &hud->configuracion, &hud->cartel_configuracion,
                              &hud->punto, &hud->cartel_fin})
        EXPECT_TRUE(*panel);
    auto* controlador = encerrado::Controlador::controlador.get();
    ASSERT_NE(controlador, nullptr);
    // The controller sits on the hand panel's own object, so hiding that panel also takes the
    // controller out of play.
    EXPECT_EQ(&controlador->object(), hud->mano.get());
    EXPECT_TRUE(controlador->imagenPrincipal && controlador->imagenInferior && controlador->imagenSuperiorIzquierda);
    EXPECT_TRUE(controlador->puntero && controlador->texto_seleccion);
    EXPECT_EQ(controlador->iconos.size(), 4u);
    // Checked one by one with the path in the message, so that a failure names the picture that is
    // missing.
    for (const auto& icono : controlador->iconos) EXPECT_TRUE(icono) << icono.path;
    EXPECT_EQ(controlador->camara_asociada.get(), &encerrado::Camara::buscar(engine())->transform());
    // The panels that other parts show later start hidden; the controls start shown.
    for (const auto* hidden : {&hud->sangre, &hud->hora, &hud->game_over, &hud->desvanecer, &hud->pantalla_negra,
                               &hud->cartel_configuracion, &hud->cartel_fin})
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
    // Asks for the object's own flag, so the answer does not depend on whether the groups above it
    // are shown at this moment.
    for (const auto* shown : {&hud->joystick, &hud->mano, &hud->punto, &hud->agacharse, &hud->dejar_caer})
        EXPECT_TRUE((*shown)->activeSelf()) << (*shown)->name();
    // The throw button shows while a bone is dragged and lets it go.
    const platform::Transform* arrojar = hud->transform().find("Arrojar");
    // The button is not a field of the canvas but a child found by name, so it must exist before
    // its components are asked for.
    ASSERT_NE(arrojar, nullptr);
    EXPECT_NE(arrojar->object().getComponent<encerrado::BotonArrojar>(), nullptr);
    EXPECT_NE(arrojar->object().getComponent<encerrado::Soltar>(), nullptr);
}

TEST_F(EscenaJuego, ThePlayerWalksUpAndDownBothStairs) {
    // The start is a point on the floor; half a body is added when the player is placed there. Yaw
    // 0 walks towards +z and 180 towards -z.
    struct Tramo {
        const char* name;
        vec3 start;
        float yaw;
        float arrival;  // the floor's height at the other end
    };
    const Tramo tramos[] = {
        {"up to the upper floor", {7.25f, 0, -6.5f}, 0, 3},
        {"down from the upper floor", {7.25f, 3, 0}, 180, 0},
        {"down to the basement", {1.25f, 0, 0.85f}, 0, -3},
        {"up from the basement", {1.25f, -3, 6.4f}, 180, 0},
    };
    SceneObject& j = jugador();
    auto* controller = j.getComponent<platform::FirstPersonController>();
    ojosAbiertos();
    // The walks outlast his wait in the corridor: he is kept out of them.
    enemigo().object().setActive(false);
    // Up the middle and along either side: the edge of the floor above the
    // stairwell once caught the head of a player keeping to one side.
    for (const Tramo& t : tramos)
        for (float lado : {-0.35f, 0.0f, 0.35f}) {
            SCOPED_TRACE(std::string(t.name) + ", " + std::to_string(lado) + " m aside");
            // Both flights run along z, so a shift in x moves him towards one side of the stairs.
            // At yaw 180 left and right change places, but both signs are tried.
            j.transform().setPosition(t.start + vec3(lado, medio_cuerpo, 0));
            j.transform().setRotation(platform::math::fromEuler(vec3(0, t.yaw, 0)));
            // The axis is held for the whole walk, like a stick pushed fully forward, and is set
            // back to zero afterwards so that he does not walk on into the next round.
            engine().input().setMoveAxis({0, 1});
            stepSeconds(4.0);
            engine().input().setMoveAxis({0, 0});
            // Lets him stop and settle, so the height is not read in the middle of a step or a
            // fall.
            stepSeconds(0.5);
            EXPECT_TRUE(controller->grounded());
            // For the climb to the upper floor this asks for 3 + 0.9 = 3.9 m, and for the way to
            // the basement -3 + 0.9 = -2.1 m. Getting stuck on the way leaves a height in between.
            EXPECT_NEAR(j.transform().position().y, t.arrival + medio_cuerpo, 0.05f);
        }
}

// A tool dropped on the stairs must not slip down beside them into a slot no
// hand reaches: each side of a flight is flush with its wall or has room.
TEST_F(EscenaJuego, NoStairsLeaveASlotBesideThemWhereAToolIsLost) {
    auto* world = platform::PhysicsWorld::of(engine());
    ASSERT_NE(world, nullptr);
    const std::uint32_t walls = engine().project().layerMask({"Estatico"});
    int flights = 0;
    engine().forEachObject([&](SceneObject& o) {
        if (!o.compareTag("Escalera") || !o.activeInHierarchy()) return;
        ++flights;
        const platform::Transform& t = o.transform();
        // The flight's solid runs half its width either side of its middle line.
        const float half = 0.6f * t.lossyScale().x;
        for (float z = 0.0f; z <= 4.4f; z += 0.4f)
            for (float side : {-1.0f, 1.0f}) {
                // A point on the flight's middle line, raised 5 cm in the world, from which one
                // ray goes out to each side.
                const vec3 from = t.transformPoint(vec3(0, 0, z)) + vec3(0, 0.05f, 0);
                platform::RaycastHit hit;
                // The ray reaches half a metre beyond the edge of the flight. No wall within that
                // distance means there is plenty of room on this side.
                if (!world->raycast(from, t.right() * side, half + 0.5f, walls, hit)) continue;
                // What is left between the edge and the wall. With a half width of 0.6, a wall at
                // 0.605 leaves 5 mm and counts as flush, one at 0.75 leaves a slot of 0.15 and
                // fails, and one at 0.95 leaves 0.35, wide enough for a hand.
                const float slot = hit.distance - half;
                EXPECT_FALSE(slot > 0.01f && slot < 0.3f)
                    << o.name() << ": a slot of " << slot << " m on its " << (side < 0 ? "left" : "right") << " at "
                    << z << " m along, against " << (hit.object ? hit.object->name() : "?");
            }
    });
    // Without this the test would pass if the tag were lost and no flight looked at.
    EXPECT_EQ(flights, 2);
}

// Nor may one slide under a piece of furniture: a board a hand's breadth
// across that stands a few centimetres off the floor hides what slips below.
TEST_F(EscenaJuego, NoFurnitureLeavesAGapUnderItWhereAToolIsLost) {
    auto* world = platform::PhysicsWorld::of(engine());
    ASSERT_NE(world, nullptr);
    const int estatico = engine().project().layer("Estatico");
    // What the ray below may land on: the floor, or another fixed piece that the box stands on.
    const std::uint32_t solid = engine().project().layerMask({"Estatico", "PisoAgente"});
    int boxes = 0;
    engine().forEachObject([&](SceneObject& o) {
        if (o.layer() != estatico || !o.activeInHierarchy()) return;
        const auto* box = o.getComponent<platform::BoxCollider>();
        // A trigger has no solid surface, so nothing can be lost beneath it.
        if (!box || box->isTrigger()) return;
        const vec3 size = box->size() * o.transform().lossyScale();
        // Boxes narrower than 10 cm on the plan hide nothing for long: what slips under them can
        // be seen and reached from the side.
        if (std::min(size.x, size.z) < 0.1f) return;
        ++boxes;
        // Starts 1 mm below the underside, so that the ray does not begin inside the box. A box
        // 0.4 m high centred at 0.25 has its underside at 0.05, and the ray starts at 0.049.
        const vec3 under = box->worldCenter() - vec3(0, size.y * 0.5f + 0.001f, 0);
        platform::RaycastHit hit;
        if (!world->raycast(under, vec3(0, -1, 0), 0.2f, solid, hit)) return;
        // Up to 5 mm counts as standing on the floor, and from 10 cm a hand gets in. The box of
        // the example above finds a floor at 0 after 0.049 m and fails.
        EXPECT_FALSE(hit.distance > 0.005f && hit.distance < 0.1f)
            << o.name() << " under " << (o.parent() ? o.parent()->name() : "") << " stands " << hit.distance
            << " m over " << (hit.object ? hit.object->name() : "?");
    });
    // Shows that the filters above let the furniture through and did not quietly drop all of it.
    EXPECT_GT(boxes, 100);
}

TEST_F(EscenaJuego, AFingerOnTheOnScreenStickWalksThePlayerAndOneOnTheViewTurnsHim) {
    ojosAbiertos();
    // From here on this local hides the fixture's jugador() within the test.
    SceneObject* jugador = at("/Jugador");
    SceneObject* palanca = engine().findObject("Joystick");
    ASSERT_NE(jugador, nullptr);
    ASSERT_NE(palanca, nullptr);
    // Asked of the interface and not written down as numbers, so the finger lands on the stick
    // wherever the layout puts it.
    const platform::vec2 centre = platform::ui::InterfaceSystem::screenRectOf(*palanca).center();
    const vec3 start = jugador->transform().position();
    const float yaw = jugador->transform().eulerAngles().y;
    auto& input = engine().input();
    // The two fingers carry the ids 1 and 2 and are down at the same time, so this also shows that
    // walking and turning do not steal each other's finger.
    input.queuePointer({1, platform::PointerEvent::Phase::Down, centre});
    input.queuePointer({1, platform::PointerEvent::Phase::Move, centre + platform::vec2(0, -60)});
    input.queuePointer({2, platform::PointerEvent::Phase::Down, {900, 300}});
    // The second finger's press gets a step of its own before it moves, so that the view has a
    // starting point to measure the drag from.
    step();
    input.queuePointer({2, platform::PointerEvent::Phase::Move, {960, 300}});
    stepSeconds(0.5);
    EXPECT_GT(glm::distance(planta(jugador->transform().position()), planta(start)), 0.3f) << "walked";
    EXPECT_GT(std::abs(jugador->transform().eulerAngles().y - yaw), 1.0f) << "turned";
    // Both fingers are lifted, and 0.3 s pass before the position is taken, so that slowing down
    // is not mistaken for walking on.
    input.queuePointer({1, platform::PointerEvent::Phase::Up, centre});
    input.queuePointer({2, platform::PointerEvent::Phase::Up, {960, 300}});
    stepSeconds(0.3);
    const vec3 stopped = jugador->transform().position();
    stepSeconds(0.5);
    EXPECT_LT(glm::distance(planta(jugador->transform().position()), planta(stopped)), 0.05f) << "let go, he stops";
}

TEST_F(EscenaJuego, EveryNameAndEveryFixedTextReadsInBothLanguages) {
    step();
    auto* idioma = encerrado::ManagerIdioma::managerIdioma.get();
    ASSERT_NE(idioma, nullptr);
    int elements = 0;
    engine().forEachObject(
        [&](SceneObject& o) {
            for (auto* e : o.getComponents<encerrado::Elemento>()) {
                // An element with no key has no name to show, so it needs no record and is not
                // counted.
                if (e->nameKey.empty()) continue;
                ++elements;
                auto record = idioma->ObtenerTraduccion(e->nameKey);
                // ASSERT_TRUE leaves only the lambda. The remaining checks of this object are
                // skipped, but the walk goes on, and one run lists every object with a missing
                // record.
                ASSERT_TRUE(record) << o.path() << ": no record for '" << e->nameKey << "'";
                EXPECT_FALSE(record->español.empty()) << e->nameKey;
                EXPECT_FALSE(record->ingles.empty()) << e->nameKey;
            }
            // A text written in the scene is translated; the ones the game fills (the clock, the name in view) are empty.
            auto* text = o.getComponent<platform::ui::Text>();
            if (text && !text->text.empty()) {
                auto* traducir = o.getComponent<encerrado::UI_Traducir>();
                ASSERT_NE(traducir, nullptr) << o.path() << ": '" << text->text << "' has no translation";
                // Neither language may be empty, so a text translated into just one of them fails.
                EXPECT_FALSE(traducir->TextoEspañol.empty() || traducir->TextoIngles.empty()) << o.path();
            }
        },
        true);
    EXPECT_GT(elements, 30);
    // 1 selects Spanish and 0 English, as the two texts expected below show. The language is set
    // while the text is still hidden, so the first check covers a text that is shown after the
    // choice.
    idioma->EstablecerIdioma(1);
    auto* fin = find("Cartel de fin");
    ASSERT_NE(fin, nullptr);
    fin->setActive(true);
    EXPECT_EQ(fin->getComponent<platform::ui::Text>()->text, "FIN");
    // Now the text is already on screen when the language changes, which is the other way round
    // from the check before.
    idioma->EstablecerIdioma(0);
    EXPECT_EQ(fin->getComponent<platform::ui::Text>()->text, "THE END") << "a shown text changes at once";
}

TEST_F(EscenaJuego, TheFinalDoorOpensOnTheLocksAskedForAndEndsThePlay) {
    using encerrado::PuertaFinal;
    PuertaFinal* puerta = PuertaFinal::puertaFinal.get();
    ASSERT_NE(puerta, nullptr);
    SceneObject* camara = &encerrado::Camara::buscar(engine())->object();
    // The door's reference must be to the component on the very camera the player looks through,
    // or the ending would run on another view.
    EXPECT_EQ(puerta->camara_final.get(), camara->getComponent<encerrado::CamaraFinal>()) << "on the player's camera";
    ASSERT_TRUE(puerta->traba_con_electricidad && puerta->candado_rojo);
    EXPECT_EQ(puerta->traba_con_electricidad->name(), "Traba electrica");
    EXPECT_EQ(puerta->candado_rojo->name(), "Candado rojo");
    ASSERT_TRUE(puerta->psicopataFinal && puerta->puertaDeSalaAbierta && puerta->puertaDeSalaCerrada);
    EXPECT_FALSE(puerta->psicopataFinal->activeSelf()) << "hidden until the door opens";
    EXPECT_NE(puerta->psicopataFinal->transform().find("Cadera"), nullptr) << "the enemy's body";
    // The open and the closed door of the room are two objects in one place, and the ending swaps
    // which of them is active. At the start only the open one may be shown.
    EXPECT_TRUE(puerta->puertaDeSalaAbierta->activeSelf());
    EXPECT_FALSE(puerta->puertaDeSalaCerrada->activeSelf());
    EXPECT_EQ(roomOf(*puerta->puertaDeSalaAbierta), roomOf(puerta->object())) << "the door of the door's own room";

    ojosAbiertos();
    EXPECT_EQ(puerta->accion, encerrado::Elemento::Accion::SinAccion) << "locked at the start";
    EXPECT_EQ(puerta->object().layer(), layer("Elemento"));
    // Sets the count directly to what the door asks for, so the test covers the door alone;
    // working the locks has a test of its own. The door takes notice in the next step.
    puerta->trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
    step();
    EXPECT_EQ(puerta->accion, encerrado::Elemento::Accion::Agarrar);
    puerta->accion_general();
    // No step lies between the act and these checks: opening shows the enemy and stops the
    // player's controller within the same call.
    EXPECT_TRUE(puerta->abierta);
    EXPECT_TRUE(puerta->psicopataFinal->activeSelf());
    // As a child of the door the padlock follows it when it moves.
    EXPECT_EQ(puerta->candado_rojo->transform().parent(), &puerta->transform());
    EXPECT_FALSE(at("/Jugador")->getComponent<platform::FirstPersonController>()->enabled());
    // The room's door changes only after this wait. The extra 0.05 s makes sure that the moment
    // has passed and was not just missed by a step.
    stepSeconds(PuertaFinal::espera_puerta_de_sala + 0.05);
    EXPECT_TRUE(log().contains("Abrir >>>>>> 2")) << "the ending runs";
    EXPECT_FALSE(puerta->puertaDeSalaAbierta->activeSelf());
    EXPECT_TRUE(puerta->puertaDeSalaCerrada->activeSelf());
    EXPECT_EQ(problemsInLog(), std::vector<std::string>{});
}

// Every state the game plays on an in-hand model is in that model's
// animator, and playing it moves the item the hands hold.
TEST_F(EscenaJuego, EveryInHandStateTheGamePlaysExistsAndMovesItsModel) {
    using M = encerrado::ObjetosEnMano;
    // campo refers to the static field itself, so a table written before the first step still
    // reads what the field holds once the loop runs.
    struct Caso {
        const char* modelo;
        M::Modelo& campo;
        const char* estado;
    };
    // A model stands here once for each state played on it, so the shotgun and the blowtorch
    // appear several times.
    const Caso casos[] = {{"bambu", M::bambu, "E_Bambu"},
                          {"martillo", M::martillo, "E_Martillo"},
                          {"pinza", M::pinza, "E_Pinza"},
                          {"codigo", M::codigo, "E_Codigo"},
                          {"llaveOxidada", M::llaveOxidada, "E_Llave"},
                          {"llaveRoja", M::llaveRoja, "E_Llave"},
                          {"llaveAzul", M::llaveAzul, "E_Llave"},
                          {"tenaza", M::tenaza, "E_Tenaza"},
                          {"caja_de_madera", M::caja_de_madera, "E_Caja"},
                          {"escopeta", M::escopeta, "E_Escopeta"},
                          {"escopeta", M::escopeta, "D_Escopeta"},
                          {"agarrar", M::agarrar, "E_Agarrar"},
                          {"soplete", M::soplete, "E_Soplete"},
                          {"soplete", M::soplete, "C_Soplete"},
                          {"soplete", M::soplete, "S_Soplete"},
                          {"botella_1", M::botella_1, "E_Botella_1"},
                          {"botella_2", M::botella_2, "E_Botella_2"},
                          {"botella_3", M::botella_3, "E_Botella_3"}};
    step();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.estado);
        SceneObject* modelo = c.campo.get();
        ASSERT_NE(modelo, nullptr);
        EXPECT_EQ(modelo->name(), c.modelo);
        // Also holds for a model's second and third turn, because each round ends by emptying the
        // hands.
        EXPECT_FALSE(modelo->activeSelf()) << "the hands start empty";
        // The child that the clips move. The model's own object stays still, so measuring that one
        // would show nothing.
        platform::Transform* pieza = modelo->transform().find("Modelo");
        ASSERT_NE(pieza, nullptr);
        M::activar_elemento(modelo, c.estado);
        EXPECT_TRUE(modelo->activeSelf());
        // The animator the hands play it on: the first one on the model or below it.
        auto* animador = modelo->getComponentInChildren<platform::Animator>();
        ASSERT_NE(animador, nullptr);
        EXPECT_TRUE(animador->hasState(c.estado));
        step();
        // The state is read after a step, when the animator has had a chance to enter it.
        EXPECT_EQ(animador->currentState(), c.estado);
        // The pose after the first step of the state is what all later movement is measured
        // against.
        const vec3 al_empezar = pieza->localPosition();
        float lejos = 0;
        for (int k = 0; k < 150; ++k) {
            step();
            // Keeps the greatest distance and not the last one, since a movement such as a blow
            // may end where it began.
            lejos = std::max(lejos, glm::distance(pieza->localPosition(), al_empezar));
        }
        EXPECT_GT(lejos, 0.02f) << "the item moved";
        // States whose names begin with E must also finish at least 5 cm higher than they started.
        // For the others movement alone is enough.
        if (c.estado[0] == 'E') {
            EXPECT_GT(pieza->localPosition().y, al_empezar.y + 0.05f) << "it came up into view";
        }
        // Hides the model again, so that the next case starts from empty hands.
        M::vaciar_manos();
    }
    // Shown without a state, a model keeps the pose it is held in.
    M::activar_elemento(M::martillo.get(), "");
    step();
    EXPECT_TRUE(M::martillo->activeSelf());
    // This model has no animator at all, and showing it must work without one and without a
    // warning in the log.
    M::activar_elemento(M::mujer.get(), "");
    EXPECT_EQ(M::mujer->getComponentInChildren<platform::Animator>(), nullptr);
    EXPECT_EQ(problemsInLog(), std::vector<std::string>{});
}

namespace {

// Whether the segment from a to b passes through the box of a mesh as drawn
// at its object (the mesh's bounds, turned and scaled with the object).
bool cruza(const platform::MeshRenderer& r, const vec3& a, const vec3& b) {
    // Clips the segment against the box one axis at a time and keeps the stretch that lies inside
    // all of them. It judges the box and not the triangles, so a gap in the mesh still counts as
    // covered.
    const auto& mesh = r.mesh();
    if (!mesh) return false;
    const platform::Transform& t = r.transform();
    // In the mesh's own space the box is aligned with the axes, however the object is turned or
    // scaled. Fractions along the segment are the same in both spaces.
    const vec3 p = t.inverseTransformPoint(a), q = t.inverseTransformPoint(b);
    const vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    // The stretch still inside, as fractions of the way from a to b. It starts as the whole
    // segment and can only shrink.
    float entra = 0, sale = 1;
    for (int k = 0; k < 3; ++k) {
        const float d = q[k] - p[k];
        // The segment runs along this pair of faces and would mean a division by nearly zero. It
        // either lies between them all the way or misses the box.
        if (std::abs(d) < 1e-9f) {
            if (p[k] < lo[k] || p[k] > hi[k]) return false;
            continue;
        }
        // Where it meets the two faces. From -1 to 3 with faces at 0 and 1, d is 4 and the
        // fractions are 0.25 and 0.5. The swap below puts them in order when it runs the other
        // way.
        float t0 = (lo[k] - p[k]) / d, t1 = (hi[k] - p[k]) / d;
        if (t0 > t1) std::swap(t0, t1);
        entra = std::max(entra, t0);
        sale = std::min(sale, t1);
        // It left the box on one axis before it entered on another, so it passes by. Just touching
        // an edge still counts as crossing.
        if (entra > sale) return false;
    }
    return true;
}

}  // namespace

// Every item the placement can show, whatever the difficulty, is found by
// the game's view ray from where the player can stand in front of it, once
// the drawer or cupboard that holds it is open.
TEST_F(EscenaJuego, EveryPlacedItemIsInViewFromWhereThePlayerStands) {
    auto* estado = EstadoEscena::estadoEscena.get();
    ASSERT_NE(estado, nullptr);
    std::vector<SceneObject*> items;
    // Empty references go into the list too, and are caught below before an item is used.
    for (const auto* grupo : {&estado->pinzas, &estado->martillos, &estado->tenazas, &estado->codigos, &estado->llavesOxidadas})
        for (const auto& o : *grupo) items.push_back(o.get());
    for (const auto* o : {&estado->soplete, &estado->llaveRoja, &estado->llaveAzul, &estado->cajaDeMadera})
        items.push_back(o->get());
    ASSERT_GE(items.size(), 14u);
    // The bottles and the clothing lie in the house whatever the difficulty:
    // each kind of bottle and some clothing, in rooms of the house.
    std::set<encerrado::Botella::Tipo> tipos;
    for (auto* b : engine().findObjectsOfType<encerrado::Botella>()) {
        tipos.insert(b->tipo);
        items.push_back(&b->object());
    }
    EXPECT_EQ(tipos.size(), 3u);
    const auto ropa = engine().findObjectsOfType<encerrado::Vestimenta>();
    EXPECT_FALSE(ropa.empty());
    for (auto* v : ropa) items.push_back(&v->object());
    for (const SceneObject* item : items) EXPECT_NE(item ? roomOf(*item) : nullptr, nullptr) << "in a room";
    // The placement hides most copies in this first step, so the items are switched on after it
    // and not before.
    step();
    // The difficulties show different subsets of them: show them all.
    for (SceneObject* item : items) {
        ASSERT_NE(item, nullptr);
        item->setActive(true);
    }
    // The blowtorch is out of reach until a shot knocks it down: here it is
    // taken as knocked down where it stands.
    ASSERT_NE(estado->soplete->getComponent<encerrado::Soplete>(), nullptr);
    estado->soplete->getComponent<encerrado::Soplete>()->derribado = true;
    auto* fisica = platform::PhysicsWorld::of(engine());
    SceneObject& j = jugador();
    SceneObject& camara = encerrado::Camara::buscar(engine())->object();
    // Three masks for three questions: where the floor is, what stops a body from standing
    // somewhere, and what stops the view. The floor's layer is left out of the second, so that the
    // ground he stands on is no obstacle.
    const std::uint32_t suelo = engine().project().layerMask({"PisoAgente"});
    const std::uint32_t solido = engine().project().layerMask({"Estatico", "ElementoConColision", "Elemento"});
    const std::uint32_t vista = engine().project().layerMask({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
    // The height of the floor below a point, or nothing if there is none within 3.5 m.
    auto suelo_bajo = [&](const vec3& p) -> std::optional<float> {
        platform::RaycastHit hit;
        if (!fisica->raycast(p, vec3(0, -1, 0), 3.5f, suelo, hit)) return std::nullopt;
        return hit.point.y;
    };
    stepSeconds(1.0);
    const auto bajo_el_jugador = suelo_bajo(j.transform().position() + vec3(0, 1.0f, 0));
    ASSERT_TRUE(bajo_el_jugador);
    // How high his origin rests above the floor, measured once he has settled, so that he can be
    // put down elsewhere without dropping or sinking in.
    const float altura_del_origen = j.transform().position().y - *bajo_el_jugador;

    for (SceneObject* item : items) {
        SCOPED_TRACE(item->name());
        auto* objeto = item->getComponent<encerrado::Elemento>();
        auto* caja = item->getComponent<platform::BoxCollider>();
        ASSERT_TRUE(objeto && caja);
        // In a drawer or behind a door: open it and stand where it opens.
        std::vector<float> rumbos;
        // Bearings from the item towards the player: straight out from the furniture's front and
        // 25 degrees to either side. A front facing +x gives 90, 65 and 115.
        auto de_frente = [&rumbos](const platform::Transform& t) {
            const vec3 f = t.forward();
            const float frente = glm::degrees(std::atan2(f.x, f.z));
            rumbos = {frente, frente - 25, frente + 25};
        };
        auto* caja_fuerte = cerraduraJunto<encerrado::CajaFuerte>(*item);
        auto* baul = cerraduraJunto<encerrado::Baul>(*item);
        if (auto* tirador = item->parent() ? item->parent()->getComponent<encerrado::Tirador>() : nullptr) {
            tirador->accion_general();
            // The opening takes time, and a drawer carries the item along, so the item's place is
            // read only after this wait.
            stepSeconds(1.5);
            de_frente(tirador->transform());
        } else if (caja_fuerte) {
            // Break the mirror in front of it, open it and let the shards settle.
            ASSERT_TRUE(caja_fuerte->espejo);
            // The acts are called directly, without the hammer and the paper, as only the view
            // matters here. Whether the safe did open is asserted before going on.
            caja_fuerte->espejo->accion_general();
            caja_fuerte->accion_general();
            ASSERT_TRUE(caja_fuerte->abierta);
            stepSeconds(1.5);
            de_frente(caja_fuerte->transform());
        } else if (baul) {
            baul->accion_general();
            stepSeconds(1.5);
            de_frente(baul->transform());
        } else if (auto* morza = item->parent() && item->parent()->parent()
                                     ? item->parent()->parent()->getComponent<encerrado::Morza>()
                                     : nullptr) {
            // Hidden in the vise until the box is crushed there: shown as the crush shows it.
            ASSERT_TRUE(morza->objeto_oculto);
            morza->objeto_oculto->setActive(true);
            step();
            de_frente(morza->transform());
        } else {
            // An item in the open may be seen from any side, so all eight directions are tried, 45
            // degrees apart.
            for (int k = 0; k < 8; ++k) rumbos.push_back(45.0f * k);
        }
        const vec3 centro = item->transform().transformPoint(caja->center());
        bool visto = false;
        // Replaced below when something drawn is in the way, so a failure tells which of the two
        // reasons came last.
        std::string por_que = "no place in front of it from which the view ray finds it";
        for (float rumbo : rumbos) {
            for (float distancia : {0.55f, 0.7f, 0.85f}) {
                // A bearing of 0 is +z and 90 is +x, so 90 degrees at 0.7 m stands 0.7 m from the
                // item along x.
                const vec3 donde = centro + distancia * vec3(std::sin(glm::radians(rumbo)), 0, std::cos(glm::radians(rumbo)));
                // The search starts just 0.3 m above the item, so that it finds the floor of the
                // item's own storey and not the one overhead.
                const auto piso = suelo_bajo(vec3(donde.x, centro.y + 0.3f, donde.z));
                // No floor means no place to stand, and from a floor more than 1.5 m below, the
                // item counts as too high for this spot.
                if (!piso || centro.y - *piso > 1.5f) continue;
                // Room to stand there.
                if (fisica->capsulePenetration(vec3(donde.x, *piso + 0.95f, donde.z), 0.3f, 1.8f, solido, &j) != vec3(0))
                    continue;
                // The test for room held its capsule 5 cm off the floor, as 0.95 is that much more
                // than half of 1.8. He himself is set down at the height measured before.
                j.transform().setPosition(vec3(donde.x, *piso + altura_del_origen, donde.z));
                step(3);
                // Look at the item, as the look pad would turn the view.
                const vec3 ojo = camara.transform().position();
                // The turn is split as in play: the body takes the yaw and the camera the pitch.
                // Looking down is positive, so a direction with y = -0.5 gives asin(0.5) = 30
                // degrees.
                const vec3 d = glm::normalize(centro - ojo);
                j.transform().setRotation(platform::math::fromEuler(vec3(0, glm::degrees(std::atan2(d.x, d.z)), 0)));
                camara.transform().setLocalRotation(platform::math::fromEuler(vec3(glm::degrees(std::asin(-d.y)), 0, 0)));
                step();
                ASSERT_TRUE(encerrado::Vista::vista);
                // Another element may be met first, so this asks for the very item, and if it is
                // not the one in view the next distance is tried.
                if (encerrado::Vista::vista->elemento_en_vista.get() != objeto) continue;
                // And nothing drawn stands between the eye and the item: it is seen, not only hit.
                platform::RaycastHit golpe;
                // Casts the same ray again, because Vista tells which element is in view but the
                // point where it was hit is needed here.
                ASSERT_TRUE(fisica->raycast(ojo, d, 2.2f, vista, golpe));
                // Stops 2 mm short of the surface, so that something flush with the item's front
                // does not count as covering it.
                const vec3 llegada = golpe.point - d * 0.002f;
                std::string tapa;
                engine().forEachObject([&](SceneObject& o) {
                    auto* r = o.getComponent<platform::MeshRenderer>();
                    // Left out are the item itself, hidden objects and all that hangs from the
                    // player, such as what he holds, which would be in front of the eye from
                    // everywhere.
                    if (!r || !o.activeInHierarchy() || &o == item || o.transform().isChildOf(j.transform())) return;
                    if (tapa.empty() && cruza(*r, ojo, llegada)) tapa = o.name() + " in " + o.parent()->name();
                });
                if (!tapa.empty()) {
                    // Hidden from this place only: the search goes on, and the reason is reported
                    // only if no other place works.
                    por_que = "hidden behind " + tapa;
                    continue;
                }
                visto = true;
                break;
            }
            if (visto) break;
        }
        EXPECT_TRUE(visto) << por_que;
        // The last place tried is the one from which it was seen, so this asks whether it is also
        // offered there and not merely visible.
        EXPECT_EQ(objeto->accion, encerrado::Elemento::Accion::Agarrar) << "offered to be taken";
    }
}
