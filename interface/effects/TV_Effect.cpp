/*
 * Registers the television pass's fields, with the inherited material under the name _TV_Material;
 * renderImage is empty and reads none of them.
 */
#include "interface/effects/TV_Effect.h"

namespace encerrado {

void TV_Effect::declare(platform::ClassBuilder<TV_Effect>& c) {
    c.inherit<platform::FullScreenPass>()
        .field("_TV_Material", &TV_Effect::material)
        .field("_hardScan", &TV_Effect::_hardScan)
        .field("_resolution", &TV_Effect::_resolution);
}

void TV_Effect::renderImage(const platform::RenderImage&, const platform::RenderImage&) {}

}  // namespace encerrado
