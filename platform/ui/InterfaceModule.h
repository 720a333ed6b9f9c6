#pragma once

namespace platform {
class Engine;
}

namespace platform {

// Registers the interface's component classes (Canvas, UiRect, Image, Text,
// Button, Toggle, Dropdown, Slider, InputField), adds the interface system
// and carries out the script's "press <object name>".
void installInterface(Engine& engine);

}  // namespace platform
