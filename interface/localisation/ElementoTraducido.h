#pragma once

#include <memory>
#include <string>

#include "platform/core/FieldCodec.h"

namespace encerrado {

// One row of the designers' table of element names, in both languages.
// The language manager owns the table; elements keep the row they looked up.
struct ElementoTraducido {
    std::string key;
    std::string español;
    std::string ingles;

    // The name in the language in force, read anew at every call so that a
    // change of language shows at the next read. English without a manager.
    const std::string& traduccion() const;
};

}  // namespace encerrado

namespace platform {

// Scene data writes a row as {"key": "...", "español": "...", "ingles": "..."};
// all three are texts and must be there.
template <>
struct FieldCodec<std::shared_ptr<encerrado::ElementoTraducido>> {
    static const char* name() { return "translation record"; }
    static bool read(const Json& j, std::shared_ptr<encerrado::ElementoTraducido>& out, FieldReader& r);
};

}  // namespace platform
