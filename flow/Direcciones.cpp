/*
 * Reads the store and privacy addresses from the project data, checking each on its own so that
 * one bad value doesn't lose the other.
 */
#include "flow/Direcciones.h"

#include "platform/core/Log.h"
#include "platform/services/Application.h"

namespace encerrado {

namespace {

std::string direccion(const nlohmann::json& seccion, const char* clave) {
    auto it = seccion.find(clave);
    if (it == seccion.end()) {
        platform::Log::warning(std::string("project: no links.") + clave + " address; its button does nothing");
        return {};
    }
    // The type test must come first: get_ref throws on a value that isn't a string.
    if (!it->is_string() || !platform::Application::isWebAddress(it->get_ref<const std::string&>())) {
        platform::Log::warning(std::string("project: links.") + clave +
                               " is not an http or https address; its button does nothing");
        return {};
    }
    return it->get<std::string>();
}

}  // namespace

Direcciones Direcciones::leer(const platform::Project& proyecto) {
    const nlohmann::json& seccion = proyecto.section("links");
    // A project without the section reads as an empty one.
    if (!seccion.is_object()) {
        platform::Log::warning("project: no \"links\" object; the rate, share and privacy buttons do nothing");
        return {};
    }
    // Filled by position, so the order must match the struct's fields: tienda, then privacidad.
    return {direccion(seccion, "store"), direccion(seccion, "privacyPolicy")};
}

}  // namespace encerrado
