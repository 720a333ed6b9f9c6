#pragma once

#include <string>

#include "platform/core/Project.h"

namespace encerrado {

// The two web addresses of the build: the store page (opened by the rate
// button and shared as it is) and the privacy policy. They are project data,
// in the "links" section of assets/project.json:
//
//   "links": { "store": "https://...", "privacyPolicy": "https://..." }
//
// A missing section or value, or one that is not a short http(s) address of
// printable ASCII, reads as empty, with one warning; an empty address opens
// and shares nothing.
struct Direcciones {
    std::string tienda;
    std::string privacidad;

    static Direcciones leer(const platform::Project& proyecto);
};

}  // namespace encerrado
