/*
 * Reparents the highlight to the pressed button first and sets its sibling place and anchored
 * position afterwards, because both are relative to the parent it has by then.
 */
#include "interface/ui/Resaltado.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace encerrado {

void Resaltado::colocar(const platform::Ref<platform::ui::UiRect>& selected, platform::SceneObject& boton) {
    platform::ui::UiRect* rect = selected.get();
    if (!rect) return;
    rect->transform().setParent(&boton.transform(), false);
    rect->transform().setSiblingIndex(0);
    rect->setAnchoredPosition({0, 0});
    rect->object().setActive(true);
}

}  // namespace encerrado
