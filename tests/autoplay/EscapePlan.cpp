#include "tests/autoplay/EscapePlan.h"

#include "flow/EstadoEscena.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "tests/autoplay/Autoplayer.h"
#include "enemy/Inestable.h"
#include "world/puzzles/Baul.h"
#include "world/puzzles/CajaDeFusibles.h"
#include "world/puzzles/Morza.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/TrabaClavo.h"

using encerrado::EstadoEscena;
using platform::SceneObject;

namespace testing_support {

namespace {

const SceneObject* shown(const EstadoEscena::Grupo& group) {
    for (const auto& o : group)
        if (o && o->activeSelf()) return o.get();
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
    const SceneObject* pincers = shown(house.tenazas);
    step("take the pincers");
    if (!pincers || !player_.take(*pincers)) return false;
    // Each nail still in the board comes out on its own.
    for (int k = 0; k < board.transform().childCount(); ++k) {
        const SceneObject& nail = board.transform().child(k)->object();
        if (!nail.getComponent<encerrado::TrabaClavo>() || !nail.activeInHierarchy()) continue;
        step("pull " + nail.name());
        if (!player_.use(board, nail)) return false;
        player_.wait(0.2);
    }
    return true;
}

bool EscapePlan::undoRedPadlock(const SceneObject& padlock) {
    const EstadoEscena& house = *EstadoEscena::estadoEscena;
    const SceneObject* hammer = shown(house.martillos);
    const SceneObject* code = shown(house.codigos);
    const SceneObject* mirror = findShown("Espejo");
    const SceneObject* safe = findShown("Cerradura");
    step("take the hammer");
    if (!hammer || !player_.take(*hammer)) return false;
    step("break the mirror");
    if (!mirror || !player_.use(*mirror)) return false;
    step("take the code");
    if (!code || !player_.take(*code)) return false;
    step("open the safe");
    if (!safe || !player_.use(*safe)) return false;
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
    if (house.llaveAzul && !house.llaveAzul->activeInHierarchy() && vise && chest) {
        const SceneObject* corroded = shown(house.llavesOxidadas);
        step("take the corroded key");
        if (!corroded || !player_.take(*corroded)) return false;
        step("open the chest");
        if (!player_.use(chest->object())) return false;
        if (!player_.waitFor(3, [&] { return chest->abierto; })) return false;
        step("take the wooden box");
        if (!house.cajaDeMadera || !player_.take(*house.cajaDeMadera)) return false;
        step("clamp the box in the vise");
        if (!player_.use(vise->object())) return false;
        if (!player_.waitFor(2, [&] { return vise->caja_colocada; })) return false;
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
    const SceneObject* pliers = shown(house.pinzas);
    step("take the pliers");
    if (!pliers || !player_.take(*pliers)) return false;
    step("cut the fuse box");
    if (!fuses) return false;
    if (!player_.use(fuses->object())) {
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

bool EscapePlan::openFinalDoor() {
    step("open the final door");
    const encerrado::PuertaFinal* door = engine_.findObjectOfType<encerrado::PuertaFinal>();
    if (!door || !player_.use(door->object())) return false;
    if (!player_.waitFor(5, [&] { return door->abierta; })) return false;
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
    const EstadoEscena* house = EstadoEscena::estadoEscena.get();
    const encerrado::PuertaFinal* door = engine_.findObjectOfType<encerrado::PuertaFinal>();
    if (!house || !door) {
        out.step = "the house";
        out.why = "no game scene";
        return out;
    }
    // The eyes open before the player can move: the screen shows the stick then.
    step("wake up");
    if (!player_.waitFor(15, [&] {
            const SceneObject* stick = findShown("Joystick");
            return stick && stick->activeInHierarchy();
        })) {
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
        {&house->soga, nullptr},
        {&house->tubo, nullptr},
    };
    bool ok = true;
    for (const Lock& l : locks) {
        if (!isShown(*l.object)) continue;
        if (!l.undo) {
            step("undo " + (*l.object)->name());
            player_.note("no known way to undo it");
            ok = false;
            break;
        }
        if (!(this->*l.undo)(**l.object)) {
            ok = false;
            break;
        }
    }
    out.locks = door->trabas_desbloqueadas - before;
    if (ok && openFinalDoor()) {
        out.escapeTime = player_.now() - start;
        // The ending plays, then the exit brings the menu back.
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
