/*
 * Passes a press on the skip button to the Exterior found at creation, and does nothing without
 * one.
 */
#include "interface/ui/UI_Saltar.h"

#include "flow/Exterior.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

void UI_Saltar::declare(platform::ClassBuilder<UI_Saltar>&) {}

void UI_Saltar::onCreate() {
    exterior = engine().findObjectOfType<Exterior>();
    if (!exterior) platform::Log::warning(describe() + ": no Exterior in the scene; the button skips nothing");
}

void UI_Saltar::onPointerDown(const platform::PointerEvent&) {
    // Started on Exterior, so the routine belongs to it and not to this button.
    if (Exterior* e = exterior.get()) e->startRoutine(e->Saltar(), "Saltar");
}

}  // namespace encerrado
