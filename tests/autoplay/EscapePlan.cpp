#include "tests/autoplay/EscapePlan.h"

#include "enemy/Inestable.h"
#include "enemy/Psicopata.h"
#include "flow/EstadoEscena.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "tests/autoplay/Autoplayer.h"
#include "world/items/Bambu.h"
#include "world/items/Cartucho.h"
#include "world/items/Dardo.h"
#include "world/items/Escopeta.h"
#include "world/items/Soplete.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/puzzles/Baul.h"
#include "world/puzzles/CajaDeFusibles.h"
#include "world/puzzles/CajaFuerte.h"
#include "world/puzzles/Cuadro.h"
#include "world/puzzles/Espejo.h"
#include "world/puzzles/Gancho.h"
#include "world/puzzles/Morza.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/Tirador.h"
#include "world/puzzles/TrabaClavo.h"
#include "world/puzzles/TrabaSoplete.h"

using encerrado::EstadoEscena;
using platform::SceneObject;

namespace testing_support {

namespace {

// The copy of a tool this game shows, or the one in the hand (hidden from
// the house while it is carried).
const SceneObject* shown(const EstadoEscena::Grupo& group, const SceneObject* hand) {
    for (const auto& o : group)
        if (o && (o->activeSelf() || o.get() == hand)) return o.get();
    return nullptr;
}

bool isShown(const platform::Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

EscapePlan::EscapePlan(platform::Engine& engine, Autoplayer& player) : engine_(engine), player_(player) {}

const char* EscapePlan::name(Outcome::Kind kind) {
    switch (kind) {
        case Outcome::Kind::Escaped:
            return "escaped";
        case Outcome::Kind::GameOver:
            return "game over";
        case Outcome::Kind::Stuck:
            return "stuck";
    }
    return "?";
}

bool EscapePlan::step(const std::string& what) {
    step_ = what;
    player_.note("step: " + what);
    return true;
}

bool EscapePlan::undoBoard(const SceneObject& board) {
    const EstadoEscena& house = *EstadoEscena::estadoEscena;
    const SceneObject* pincers = shown(house.tenazas, player_.carried());
    step("take the pincers");
    if (!pincers || !player_.take(*pincers)) return false;
    // Each nail still in the board comes out on its own.
    for (int k = 0; k < board.transform().childCount(); ++k) {
        const SceneObject& nail = board.transform().child(k)->object();
        const auto* pulled = nail.getComponent<encerrado::TrabaClavo>();
        // One already out lies on the floor.
        if (!pulled || pulled->quitado || !nail.activeInHierarchy()) continue;
        step("pull " + nail.name());
        if (!player_.use(board, nail)) return false;
        player_.wait(0.2);
    }
    return true;
}

bool EscapePlan::undoRedPadlock(const SceneObject& padlock) {
    const EstadoEscena& house = *EstadoEscena::estadoEscena;
    const SceneObject* code = shown(house.codigos, player_.carried());
    const SceneObject* mirror = findShown("Espejo");
    const SceneObject* safe = findShown("Cerradura");
    const auto* espejo = mirror ? mirror->getComponent<encerrado::Espejo>() : nullptr;
    if (!espejo || !breakWithHammer(*mirror, espejo->ya_esta_roto)) return false;
    const auto* lock = safe ? safe->getComponent<encerrado::CajaFuerte>() : nullptr;
    if (!lock) return false;
    if (!lock->abierta) {
        step("take the code");
        if (!code || !player_.take(*code)) return false;
        step("open the safe");
        if (!player_.use(*safe) || !player_.waitFor(2, [&] { return lock->abierta; })) return false;
    }
    step("take the red key");
    if (!house.llaveRoja || !player_.take(*house.llaveRoja)) return false;
    step("open the red padlock");
    return player_.use(padlock);
}

bool EscapePlan::undoBluePadlock(const SceneObject& padlock) {
    const EstadoEscena& house = *EstadoEscena::estadoEscena;
    // The blue key lies in the vise, under the wooden box from the chest.
    const encerrado::Morza* vise = engine_.findObjectOfType<encerrado::Morza>();
    const encerrado::Baul* chest = engine_.findObjectOfType<encerrado::Baul>();
    // Hidden from the house while in the hand, too.
    if (house.llaveAzul && !house.llaveAzul->activeInHierarchy() && player_.carried() != house.llaveAzul.get() &&
        vise && chest) {
        const SceneObject* corroded = shown(house.llavesOxidadas, player_.carried());
        if (!chest->abierto) {
            step("take the corroded key");
            if (!corroded || !player_.take(*corroded)) return false;
            step("open the chest");
            if (!player_.use(chest->object())) return false;
            if (!player_.waitFor(3, [&] { return chest->abierto; })) return false;
            // Done with, the key goes into the chest: there its fall makes
            // no noise, where the floor's would call him.
            const SceneObject* inside = house.cajaDeMadera ? house.cajaDeMadera->parent() : nullptr;
            if (inside && player_.carried() == corroded) {
                step("put the corroded key in the chest");
                player_.throwOnto(inside->transform().position() + platform::vec3(0, 0.05f, 0));
            }
        }
        if (!vise->caja_colocada) {
            step("take the wooden box");
            if (!house.cajaDeMadera || !player_.take(*house.cajaDeMadera)) return false;
            step("clamp the box in the vise");
            if (!player_.use(vise->object())) return false;
            if (!player_.waitFor(2, [&] { return vise->caja_colocada; })) return false;
        }
        step("crush the box");
        if (!player_.use(vise->object())) return false;
        // The key shows once the jaws have closed on the box.
        if (!player_.waitFor(3, [&] { return house.llaveAzul->activeInHierarchy(); })) return false;
        player_.waitStill(*house.llaveAzul, 3);
    }
    step("take the blue key");
    if (!house.llaveAzul || !player_.take(*house.llaveAzul)) return false;
    step("open the blue padlock");
    return player_.use(padlock);
}

bool EscapePlan::undoElectricLock(const SceneObject& lock) {
    const EstadoEscena& house = *EstadoEscena::estadoEscena;
    const encerrado::CajaDeFusibles* fuses = engine_.findObjectOfType<encerrado::CajaDeFusibles>();
    const SceneObject* pliers = shown(house.pinzas, player_.carried());
    step("take the pliers");
    if (!pliers || !player_.take(*pliers)) return false;
    step("cut the fuse box");
    if (!fuses) return false;
    if (!fuses->accionado && !player_.use(fuses->object())) {
        // A tin hangs over the box and comes down as one steps up to it;
        // the box can be cut once it lies on the floor.
        const encerrado::Inestable* tin = fuses->inestable.get();
        if (!tin || !player_.waitFor(5, [&] { return tin->caido; })) return false;
        player_.waitStill(tin->object(), 3);
        if (!player_.use(fuses->object())) return false;
    }
    step("cut the lock's wire");
    return player_.use(lock);
}

// A loose one, not the model in the player's hands.
template <class T>
T* EscapePlan::inHouse() const {
    T* found = nullptr;
    engine_.forEachObject([&](SceneObject& o) {
        if (found || !o.activeInHierarchy()) return;
        T* t = o.getComponent<T>();
        if (!t) return;
        for (const SceneObject* p = &o; p; p = p->parent())
            if (p->getComponent<encerrado::Jugador>()) return;
        found = t;
    });
    return found;
}

// The one the hand carries (hidden from the house meanwhile).
template <class T>
const T* EscapePlan::inHand() const {
    const SceneObject* hand = player_.carried();
    return hand ? hand->getComponent<T>() : nullptr;
}

bool EscapePlan::breakWithHammer(const SceneObject& cover, const bool& broken) {
    if (broken) return true;
    const EstadoEscena& house = *EstadoEscena::estadoEscena;
    const SceneObject* hammer = shown(house.martillos, player_.carried());
    step("take the hammer");
    if (!hammer || (player_.carried() != hammer && !player_.take(*hammer))) return false;
    step("break " + cover.name());
    if (!player_.use(cover)) return false;
    return player_.waitFor(2, [&] { return broken; });
}

bool EscapePlan::undoHook(const SceneObject& rope) {
    const auto* painting = engine_.findObjectOfType<encerrado::Cuadro>();
    if (!painting || !breakWithHammer(painting->object(), painting->ya_esta_roto)) return false;
    const encerrado::Escopeta* gun = inHand<encerrado::Escopeta>();
    if (!gun) gun = inHouse<encerrado::Escopeta>();
    step("take the shotgun");
    if (!gun || !player_.take(gun->object())) return false;
    auto* cartridge = inHouse<encerrado::Cartucho>();
    if (!gun->cargada) {
        step("load the shotgun");
        if (!cartridge || !player_.use(cartridge->object())) return false;
        if (!player_.waitFor(2, [&] { return gun->cargada; })) return false;
    }
    auto hooks = rope.getComponentsInChildren<encerrado::Gancho>();
    if (hooks.empty()) return false;
    const encerrado::Gancho* hook = hooks[0];
    step("shoot the hook loose");
    if (!player_.fireAt(hook->object())) return false;
    return player_.waitFor(2, [&] { return hook->destruido; });
}

bool EscapePlan::undoPipe(const SceneObject& pipe) {
    const auto* mirror = engine_.findObjectOfType<encerrado::Espejo>();
    if (!mirror || !breakWithHammer(mirror->object(), mirror->ya_esta_roto)) return false;
    const encerrado::Bambu* blowpipe = inHand<encerrado::Bambu>();
    if (!blowpipe) blowpipe = inHouse<encerrado::Bambu>();
    step("take the blowpipe");
    if (!blowpipe || !player_.take(blowpipe->object())) return false;
    auto* torch = engine_.findObjectOfType<encerrado::Soplete>();
    if (!torch) return false;
    // A dart at the blowtorch on its high shelf, until it lies on the floor.
    for (int shot = 0; shot < 3 && !torch->derribado; ++shot) {
        auto* dart = inHouse<encerrado::Dardo>();
        step("load a dart");
        if (!dart || !player_.use(dart->object())) return false;
        const SceneObject* loaded = &dart->object();
        if (!player_.waitFor(2, [&] { return !loaded->activeInHierarchy(); })) return false;
        step("shoot the blowtorch down");
        // The dart leaves from the blowpipe's mouth, seen below the view, and
        // drops on its way: aim along the line from the mouth, a little high.
        auto aim = [&](const platform::vec3& point) {
            const SceneObject* held = encerrado::ObjetosEnMano::bambu.get();
            const auto* b = held ? held->getComponent<encerrado::Bambu>() : nullptr;
            const auto* dartBody = b && b->dardo_cargado ? b->dardo_cargado->getComponent<platform::RigidBody>() : nullptr;
            if (!dartBody) return point;
            const platform::vec3 mouth = held->transform().transformPoint(encerrado::Bambu::salida_dardo);
            const float speed = b->fuerza / dartBody->mass();
            const float t = glm::distance(point, mouth) / speed;
            const platform::vec3 raised = point + platform::vec3(0, 0.5f * 9.81f * t * t, 0);
            return player_.eyes() + (raised - mouth);
        };
        if (!player_.fireAt(torch->object(), aim)) return false;
        player_.waitFor(encerrado::Soplete::espera_liberado + 1.0, [&] { return torch->derribado; });
    }
    if (!torch->derribado) return false;
    step("take the blowtorch");
    if (!player_.take(torch->object())) return false;
    step("cut the pipe");
    const auto* lock = pipe.getComponent<encerrado::TrabaSoplete>();
    if (!lock || !player_.use(pipe)) return false;
    return player_.waitFor(encerrado::TrabaSoplete::tiempo_corte + 1.0, [&] { return lock->accionado; });
}

bool EscapePlan::openFinalDoor() {
    step("open the final door");
    platform::Ref<encerrado::PuertaFinal> door = engine_.findObjectOfType<encerrado::PuertaFinal>();
    // Opened just as he came, and run from since: the ending is under way.
    if (door && door->abierta) return true;
    if (!door || !player_.use(door->object())) return false;
    if (!player_.waitFor(5, [&] { return door && door->abierta; })) return false;
    return true;
}

SceneObject* EscapePlan::findShown(const std::string& name) const {
    SceneObject* found = nullptr;
    engine_.forEachObject([&](SceneObject& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

EscapePlan::Outcome EscapePlan::run() {
    Outcome out;
    const double start = player_.now();
    // Refs: a game over unloads the house under the plan.
    platform::Ref<EstadoEscena> house = EstadoEscena::estadoEscena.get();
    platform::Ref<encerrado::PuertaFinal> door = engine_.findObjectOfType<encerrado::PuertaFinal>();
    if (!house || !door) {
        out.step = "the house";
        out.why = "no game scene";
        return out;
    }
    // The eyes open before the player can move: the screen shows the stick then.
    step("wake up");
    if (!player_.waitAwake(15)) {
        out.step = step_;
        out.why = "the movement stick never showed";
        return out;
    }
    const int before = door->trabas_desbloqueadas;
    struct Lock {
        const platform::Ref<SceneObject>* object;
        bool (EscapePlan::*undo)(const SceneObject&);
    };
    const Lock locks[] = {
        {&house->madera, &EscapePlan::undoBoard},
        {&house->candadoRojo, &EscapePlan::undoRedPadlock},
        {&house->candadoAzul, &EscapePlan::undoBluePadlock},
        {&house->electricidad, &EscapePlan::undoElectricLock},
        {&house->soga, &EscapePlan::undoHook},
        {&house->tubo, &EscapePlan::undoPipe},
    };
    bool ok = true;
    // A catch interrupts a step: once awake in the room upstairs, the lock is
    // taken up again from what is left of it.
    auto again = [&] {
        if (!player_.interrupted()) return false;
        if (engine_.activeScene().name() != "EscenaJuego") return false;
        if (player_.now() - start > timeLimit) {
            player_.note("out of time");
            return false;
        }
        return player_.resume();
    };
    // Awake, he is shaken off through the hole he cannot crawl: drag away
    // the furniture before it first.
    std::vector<const SceneObject*> covers;
    if (const auto* enemy = engine_.findObjectOfType<encerrado::Psicopata>();
        enemy && enemy->object().activeInHierarchy())
        engine_.forEachObject([&](SceneObject& o) {
            const auto* cover = o.getComponent<encerrado::Tirador>();
            if (!cover || cover->tipo != encerrado::Tirador::Tipo::Pasadiso || cover->abierto) return;
            covers.push_back(&o);
        });
    for (const SceneObject* cover : covers) {
        step("drag the furniture from the hole");
        const auto* t = cover->getComponent<encerrado::Tirador>();
        // Best done with him away; a failure leaves the hole closed, no more.
        while (!t->abierto && !player_.use(*cover))
            if (!again()) break;
        if (!house) break;
    }
    for (const Lock& l : locks) {
        if (!house) break;
        if (!isShown(*l.object)) continue;
        bool done = false;
        while (!done) {
            done = (this->*l.undo)(**l.object);
            if (!done && !again()) break;
        }
        if (!done) {
            ok = false;
            break;
        }
    }
    if (door) out.locks = door->trabas_desbloqueadas - before;
    out.catches = player_.catches();
    out.threats = player_.threats();
    if (ok) {
        while (!openFinalDoor())
            if (!again()) {
                ok = false;
                break;
            }
    }
    if (engine_.activeScene().name() != "EscenaJuego" && !(ok && door)) {
        out.kind = Outcome::Kind::GameOver;
        out.step = step_;
        return out;
    }
    if (ok) {
        out.escapeTime = player_.now() - start;
        // The ending plays, then the exit brings the menu back; he can no
        // longer catch the player.
        player_.watchEnemy(false);
        step("sit through the ending");
        if (player_.waitFor(60, [&] { return engine_.activeScene().name() == "EscenaMenu"; })) {
            out.kind = Outcome::Kind::Escaped;
            return out;
        }
    }
    out.step = step_;
    out.why = player_.failure();
    return out;
}

}  // namespace testing_support
