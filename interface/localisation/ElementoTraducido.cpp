/*
 * Picks a row's name in the current language and reads such rows from scene data. The reader fills
 * a fresh record and checks it in two passes, first for the three expected texts and then for keys
 * it does not know. Within a record it goes on after an error, so that a single load reports
 * everything wrong with the row.
 */
#include "interface/localisation/ElementoTraducido.h"

#include <array>
#include <string_view>

#include "interface/localisation/ManagerIdioma.h"

namespace encerrado {

const std::string& ElementoTraducido::traduccion() const {
    const ManagerIdioma* manager = ManagerIdioma::managerIdioma.get();
    return manager && manager->ObtenerIdioma() != 0 ? español : ingles;
}

}  // namespace encerrado

namespace platform {

bool FieldCodec<std::shared_ptr<encerrado::ElementoTraducido>>::read(
    const Json& j, std::shared_ptr<encerrado::ElementoTraducido>& out, FieldReader& r) {
    if (!j.is_object()) {
        r.error(std::string("expected a record {\"key\", \"español\", \"ingles\"}, found ") + jsonTypeName(j));
        return false;
    }
    auto record = std::make_shared<encerrado::ElementoTraducido>();
    // Each name is paired with a pointer into the new record, so one list drives both the reading
    // and the search for unknown keys.
    const std::array<std::pair<std::string_view, std::string*>, 3> members{
        {{"key", &record->key}, {"español", &record->español}, {"ingles", &record->ingles}}};
    // Named by its key where it has one, so that a designer finds the row.
    const std::string which = j.contains("key") && j["key"].is_string()
                                  ? "record '" + j["key"].get<std::string>() + "'"
                                  : std::string("a record");
    bool ok = true;
    for (const auto& [name, member] : members) {
        const auto it = j.find(name);
        if (it == j.end()) {
            r.error(which + ": \"" + std::string(name) + "\" is missing");
            ok = false;
        } else if (!it->is_string()) {
            r.error(which + ": \"" + std::string(name) + "\" must be a text, found " + jsonTypeName(*it));
            ok = false;
        } else {
            *member = it->get<std::string>();
        }
    }
    // A misspelt key therefore shows up twice: a row with "key", "español" and "english" is told
    // that "ingles" is missing and that 'english' is unknown.
    for (const auto& [name, value] : j.items()) {
        bool known = false;
        for (const auto& member : members) known = known || member.first == name;
        if (!known) {
            r.error(which + ": unknown key '" + name + "'");
            ok = false;
        }
    }
    // Handed over only when complete; after an error `out` keeps what it held before.
    if (ok) out = std::move(record);
    return ok;
}

}  // namespace platform
