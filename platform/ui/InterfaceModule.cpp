/*
 * Connects the interface to the engine: fills the global class and animation registries, makes
 * sure the engine has an interface system and installs the script's press handler. The handler
 * looks up the system and the object when the event runs, then leaves the press itself to
 * InterfaceSystem::press.
 */
#include "platform/ui/InterfaceModule.h"

#include "platform/animation/AnimatableProperties.h"
#include "platform/app/Script.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace platform {

void installInterface(Engine& engine) {
    ClassRegistry& classes = ClassRegistry::global();
    classes.add<ui::Canvas>("Canvas");
    classes.add<ui::UiRect>("UiRect");
    classes.add<ui::Image>("Image");
    classes.add<ui::Text>("Text");
    classes.add<ui::Button>("Button");
    classes.add<ui::Toggle>("Toggle");
    classes.add<ui::Dropdown>("Dropdown");
    classes.add<ui::Slider>("Slider");
    classes.add<ui::InputField>("InputField");
    // What clips may animate on interface elements.
    AnimatableProperties::global().add("anchoredPosition", &ui::UiRect::anchoredPosition);
    // The registries are global, while the system belongs to one engine; the check keeps an
    // existing one.
    if (!engine.subsystem<ui::InterfaceSystem>()) engine.addSubsystem<ui::InterfaceSystem>();

    // Captures nothing and works on the engine it is handed, so it does not depend on the one
    // installed here. A false result comes with the reason in `problem`.
    Script::setHandler("press", [](Engine& e, const Script::Event& event, std::string& problem) {
        ui::InterfaceSystem* system = e.subsystem<ui::InterfaceSystem>();
        if (!system) {
            problem = "this engine has no interface";
            return false;
        }
        SceneObject* object = e.findObject(event.args.at(0));
        if (!object) {
            problem = "no shown object is named '" + event.args.at(0) + "'";
            return false;
        }
        return system->press(*object, problem);
    });
}

}  // namespace platform
