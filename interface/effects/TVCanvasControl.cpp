/*
 * Writes a given number into the _resolution of the TV_Effect it refers to, and does nothing when
 * that reference is empty.
 */
#include "interface/effects/TVCanvasControl.h"

#include "interface/effects/TV_Effect.h"

namespace encerrado {

void TVCanvasControl::declare(platform::ClassBuilder<TVCanvasControl>& c) {
    c.field("_tv", &TVCanvasControl::_tv).method("Resolution", &TVCanvasControl::Resolution);
}

void TVCanvasControl::Resolution(float valor) {
    if (TV_Effect* tv = _tv.get()) tv->_resolution = valor;
}

}  // namespace encerrado
