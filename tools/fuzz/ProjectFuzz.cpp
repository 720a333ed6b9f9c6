// libFuzzer target for the project file and the web addresses the menu takes
// from it. Besides not crashing, every scene it keeps must be a plain name,
// and an address it keeps must be one the application would open.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "flow/Direcciones.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Project.h"
#include "platform/services/Application.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Log::setQuiet(true);
    std::vector<std::string> errors;
    const auto json = platform::JsonFile::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", errors);
    if (!json) return 0;
    const auto project = platform::Project::parse(*json, "project.json", errors);
    if (!project) return 0;
    for (const std::string& scene : project->scenes())
        if (scene.empty() || scene.find('/') != std::string::npos || scene.find("..") != std::string::npos) std::abort();
    const encerrado::Direcciones d = encerrado::Direcciones::leer(*project);
    for (const std::string* a : {&d.tienda, &d.privacidad})
        if (!a->empty() && !platform::Application::isWebAddress(*a)) std::abort();
    return 0;
}
