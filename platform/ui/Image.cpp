/*
 * Exposes the image's picture, colour and press-taking flag as named fields.
 */
#include "platform/ui/Image.h"

namespace platform::ui {

void Image::declare(ClassBuilder<Image>& c) {
    c.field("picture", &Image::picture).field("color", &Image::color).field("takesPresses", &Image::takesPresses);
}

}  // namespace platform::ui
