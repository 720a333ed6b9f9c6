/*
 * Runs a panel where the player types a code that is checked against the list in codigos. Aceptar
 * and Rechazar, registered by name along with the two field helpers, decide the outcome: the
 * accepted code is kept in codigo, shown on the button and read elsewhere through the static
 * codigoActual. A wrong code leaves the panel open with the field in its error colour, which goes
 * back to normal when an edit ends or a code is accepted or rejected.
 */
#include "flow/AdministradorCodigo.h"

#include "flow/EstadoMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace encerrado {

namespace {

// 'Q' becomes 'q' by its offset from 'A'; digits, signs and the bytes of accented letters come
// back unchanged.
char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Ordinal, culture-free, ignoring the case of the ASCII letters.
bool igualesSinMayusculas(const std::string& a, const std::string& b) {
    // Nothing is trimmed, so a trailing space makes the lengths differ and the code fail.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (minuscula(a[i]) != minuscula(b[i])) return false;
    return true;
}

const platform::Color botonNormal{1, 1, 1, 1};
const platform::Color botonAceptado{0.9f, 0.9f, 0.9f, 1};

}  // namespace

void AdministradorCodigo::declare(platform::ClassBuilder<AdministradorCodigo>& c) {
    c.field("campoDeEntrada", &AdministradorCodigo::campoDeEntrada)
        .field("imagenDelBoton", &AdministradorCodigo::imagenDelBoton)
        .field("codigoDelBoton", &AdministradorCodigo::codigoDelBoton)
        .field("codigos", &AdministradorCodigo::codigos)
        .field("imagenDelCampo", &AdministradorCodigo::imagenDelCampo)
        .field("colorNormal", &AdministradorCodigo::colorNormal)
        .field("colorError", &AdministradorCodigo::colorError)
        .method("Aceptar", &AdministradorCodigo::Aceptar)
        .method("Rechazar", &AdministradorCodigo::Rechazar)
        .method("LimpiarCampo", &AdministradorCodigo::LimpiarCampo)
        .method("RestablecerColorCampo", &AdministradorCodigo::RestablecerColorCampo);
}

void AdministradorCodigo::onCreate() {
    // The panel created last is the one codigoActual() reads.
    administradorCodigo = this;
    if (!campoDeEntrada) platform::Log::warning(describe() + ": no campoDeEntrada (entry field) set");
    if (!imagenDelCampo) platform::Log::warning(describe() + ": no imagenDelCampo set");
    if (!imagenDelBoton) platform::Log::warning(describe() + ": no imagenDelBoton set");
    if (!codigoDelBoton) platform::Log::warning(describe() + ": no codigoDelBoton set");
}

// Only the typed text is dropped when the panel opens again; an accepted code stays in codigo and
// on the button.
void AdministradorCodigo::onEnable() { LimpiarCampo(); }

void AdministradorCodigo::onFirstRun() {
    // Added here and not in onEnable, which runs at each enabling and would add another listener
    // every time.
    if (platform::ui::InputField* campo = campoDeEntrada.get())
        campo->onEndEdit.addListener(*this, [this](const std::string& texto) { AlTerminarEdicion(texto); });
}

// An empty result means either that there is no panel or that no code is accepted; the caller
// cannot tell which.
std::string AdministradorCodigo::codigoActual() {
    const AdministradorCodigo* panel = administradorCodigo.get();
    return panel ? panel->codigo : std::string();
}

// Gives the index of the first match, or -1. A missing field also gives -1, so Aceptar treats it
// like a wrong code.
int AdministradorCodigo::comprobar_codigo(const platform::ui::InputField* campo) const {
    if (!campo) return -1;
    for (size_t i = 0; i < codigos.size(); ++i)
        if (igualesSinMayusculas(campo->text(), codigos[i])) return static_cast<int>(i);
    return -1;
}

void AdministradorCodigo::Aceptar() {
    const int i = comprobar_codigo(campoDeEntrada.get());
    if (i == -1) {
        if (platform::ui::Image* campo = imagenDelCampo.get()) campo->setColor(colorError);
        colorear_boton(botonNormal, "");
        // A wrong entry also cancels a code accepted earlier, in step with the button, whose label
        // was just emptied.
        codigo.clear();
        // Empties the text but not the colour, so the error colour set above remains for the
        // player to see.
        LimpiarCampo();
        if (EstadoMenu* menu = engine().findObjectOfType<EstadoMenu>()) menu->reproducir_sonido_seleccionar(2, 0.5f);
        return;
    }
    RestablecerColorCampo();
    // Keeps the spelling of the list, not the typed one: with "AbC" listed, typing "abc" stores
    // "AbC".
    codigo = codigos[static_cast<size_t>(i)];
    colorear_boton(botonAceptado, codigo);
    cerrar_cartel();
}

// Besides closing the panel, this gives up a code accepted earlier: codigo and the button's label
// are emptied.
void AdministradorCodigo::Rechazar() {
    RestablecerColorCampo();
    colorear_boton(botonNormal, "");
    codigo.clear();
    LimpiarCampo();
    cerrar_cartel();
}

void AdministradorCodigo::LimpiarCampo() {
    if (platform::ui::InputField* campo = campoDeEntrada.get()) campo->setText("");
}

void AdministradorCodigo::RestablecerColorCampo() {
    if (platform::ui::Image* campo = imagenDelCampo.get()) campo->setColor(colorNormal);
}

// The finished text is ignored; checking it is left to Aceptar, so ending an edit does no more
// than remove the error colour.
void AdministradorCodigo::AlTerminarEdicion(const std::string&) { RestablecerColorCampo(); }

void AdministradorCodigo::colorear_boton(const platform::Color& color, const std::string& etiqueta) {
    if (platform::ui::Image* boton = imagenDelBoton.get()) boton->setColor(color);
    if (platform::ui::Text* texto = codigoDelBoton.get()) texto->setText(etiqueta);
}

// The menu is looked up on each call; if there is none, the code is still accepted or rejected but
// the sign is not closed.
void AdministradorCodigo::cerrar_cartel() {
    if (EstadoMenu* menu = engine().findObjectOfType<EstadoMenu>()) menu->DesactivarCodigoCartel();
}

}  // namespace encerrado
