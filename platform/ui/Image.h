#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentClass.h"
#include "platform/core/Image.h"

namespace platform::ui {

// A picture (or a plain colour without one) filling its element's
// rectangle, tinted by `color`. A disabled image is neither drawn nor
// pressed; `takesPresses` false lets presses through to what lies beneath.
class Image : public Component {
public:
    static void declare(ClassBuilder<Image>& c);

    Asset<platform::Image> picture;
    Color color;
    bool takesPresses = true;

    void setPicture(Asset<platform::Image> p) { picture = std::move(p); }
    void setColor(const Color& c) { color = c; }
    void setAlpha(float a) { color.a = a; }
};

}  // namespace platform::ui
