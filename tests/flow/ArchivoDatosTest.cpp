/*
 * Checks the save store against real files: a Guardar call writes one .dat file for its key, and a
 * Cargar call returns what that file holds and leaves it in a static slot that the valor functions
 * read. The slots outlive a single call, so tests about them first load known values and then look
 * at what changed. Other groups try the limits of keys and values, then saves cut short by process
 * limits, leftover files or a second process. Many compare raw file bytes and the folder listing,
 * so a damaged old file or a stray temporary one also fails.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <cstring>
#include <limits>
#include <string>

#include "flow/ArchivoDatos.h"
#include "flow/FormatoNrbf.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "tests/flow/CarpetaDatosPrueba.h"

namespace pruebas_flow {
namespace {

using encerrado::ArchivoDatos;
using encerrado::FormatoNrbf;
using Enteros = std::vector<std::int32_t>;

// Fills every slot, so that a test sees which ones a load changes.
void llenarRanuras() {
    // The slots are filled by saving, so this also leaves lleno-* files in the folder. Tests that
    // check the whole listing with nombres() don't call it.
    ArchivoDatos::GuardarInt("lleno-int", 7);
    ArchivoDatos::GuardarFloat("lleno-float", 7.5f);
    ArchivoDatos::GuardarString("lleno-string", "lleno");
    ArchivoDatos::GuardarArrayInt("lleno-array", Enteros{7});
    // Seven null entries; the count is what a later check recognises.
    ArchivoDatos::GuardarTexture2D("lleno-texturas", ArchivoDatos::Texturas2D(7));
}

// The empty state differs by type: numbers are 0 and the string is present but "", while the array
// and the textures hold no value at all.
void esperarRanurasVacias() {
    EXPECT_EQ(ArchivoDatos::valorInt(), 0);
    EXPECT_EQ(ArchivoDatos::valorFloat(), 0.0f);
    EXPECT_EQ(ArchivoDatos::valorString(), std::optional<std::string>(""));
    EXPECT_FALSE(ArchivoDatos::valorArrayInt().has_value());
    EXPECT_FALSE(ArchivoDatos::valorTexture2D().has_value());
}

// ---- what the game relies on ----

class ArchivoDatosValores : public CarpetaDatosPrueba {};

// Loading a missing key resets all five slots, not just the one of the requested type.
// CargarString("i") also turns the int slot from 7 to 0. Each block refills the slots, otherwise
// the previous load would already have emptied them.
TEST_F(ArchivoDatosValores, AKeyWithoutAFileReadsAsTheEmptyValueOfEveryType) {
    llenarRanuras();
    EXPECT_EQ(ArchivoDatos::CargarString("i"), std::optional<std::string>(""));  // "" rather than none
    esperarRanurasVacias();

    llenarRanuras();
    EXPECT_EQ(ArchivoDatos::CargarFloat("s"), 0.0f);
    esperarRanurasVacias();

    llenarRanuras();
    EXPECT_EQ(ArchivoDatos::CargarInt("a"), 0);
    esperarRanurasVacias();

    llenarRanuras();
    EXPECT_FALSE(ArchivoDatos::CargarArrayInt("a").has_value());
    esperarRanurasVacias();

    llenarRanuras();
    EXPECT_FALSE(ArchivoDatos::CargarTexture2D("a").has_value());
    esperarRanurasVacias();
}

TEST_F(ArchivoDatosValores, EveryTypeReadsBackWhatWasSaved) {
    ArchivoDatos::GuardarInt("entero", std::numeric_limits<std::int32_t>::min());
    ArchivoDatos::GuardarFloat("real", 0.37f);
    // The escaped bytes are the UTF-8 form of the euro sign, so text beyond ASCII has to come back
    // byte for byte.
    ArchivoDatos::GuardarString("texto", "Español \xE2\x82\xAC");
    ArchivoDatos::GuardarArrayInt("enteros", Enteros{3, -1, std::numeric_limits<std::int32_t>::max(), 0});
    ArchivoDatos::GuardarTexture2D("texturas", ArchivoDatos::Texturas2D(4));

    EXPECT_EQ(ArchivoDatos::CargarInt("entero"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ArchivoDatos::CargarFloat("real"), 0.37f);
    EXPECT_EQ(ArchivoDatos::CargarString("texto"), std::optional<std::string>("Español \xE2\x82\xAC"));
    EXPECT_EQ(ArchivoDatos::CargarArrayInt("enteros"),
              std::optional<Enteros>({3, -1, std::numeric_limits<std::int32_t>::max(), 0}));
    const auto texturas = ArchivoDatos::CargarTexture2D("texturas");
    // Stops the test here, because reading through an empty optional below would be undefined
    // behaviour.
    ASSERT_TRUE(texturas.has_value());
    EXPECT_EQ(texturas->size(), 4u);
    for (const auto& t : *texturas) EXPECT_EQ(t, nullptr);
}

TEST_F(ArchivoDatosValores, EmptyAndAbsentValuesStayApart) {
    ArchivoDatos::GuardarString("texto", "");
    ArchivoDatos::GuardarArrayInt("vacio", Enteros{});
    ArchivoDatos::GuardarArrayInt("ausente", std::nullopt);
    ArchivoDatos::GuardarTexture2D("sin-texturas", ArchivoDatos::Texturas2D{});
    ArchivoDatos::GuardarTexture2D("texturas-ausentes", std::nullopt);

    EXPECT_EQ(ArchivoDatos::CargarString("texto"), std::optional<std::string>(""));
    EXPECT_EQ(ArchivoDatos::CargarArrayInt("vacio"), std::optional<Enteros>(Enteros{}));
    EXPECT_FALSE(ArchivoDatos::CargarArrayInt("ausente").has_value());
    // The fallback has one entry, so a missing list would give size 1. Only a list that is present
    // and empty gives 0.
    EXPECT_EQ(ArchivoDatos::CargarTexture2D("sin-texturas").value_or(ArchivoDatos::Texturas2D(1)).size(), 0u);
    EXPECT_FALSE(ArchivoDatos::CargarTexture2D("texturas-ausentes").has_value());
}

TEST_F(ArchivoDatosValores, FloatsKeepTheirExactBits) {
    const float casos[] = {-0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min(),
                           std::bit_cast<float>(0x7FC01234u)};  // a NaN with a payload
    for (float f : casos) {
        ArchivoDatos::GuardarFloat("real", f);
        // Compared as bits because float equality would hide errors both ways: -0.0f equals 0.0f,
        // and a NaN never equals itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ArchivoDatos::CargarFloat("real")), std::bit_cast<std::uint32_t>(f));
    }
}

TEST_F(ArchivoDatosValores, SavingAKeyAgainKeepsOnlyTheLastValue) {
    ArchivoDatos::GuardarString("i", "es");
    ArchivoDatos::GuardarString("i", "en");
    EXPECT_EQ(ArchivoDatos::CargarString("i"), std::optional<std::string>("en"));

    // Another type under the same key replaces the file too.
    ArchivoDatos::GuardarFloat("i", 2.0f);
    EXPECT_EQ(ArchivoDatos::CargarFloat("i"), 2.0f);
    // The float save replaced the whole file, so nothing of "en" is left. The result is none
    // rather than "" because the key does have a file.
    EXPECT_FALSE(ArchivoDatos::CargarString("i").has_value());
    EXPECT_EQ(nombres(), std::vector<std::string>{"i.dat"});
}

// A load of the wrong type finds the file but no value for itself: numbers read as 0, the other
// types as none.
TEST_F(ArchivoDatosValores, OnlyTheFieldOfTheSavedTypeCarriesAValue) {
    ArchivoDatos::GuardarString("i", "es");
    EXPECT_EQ(ArchivoDatos::CargarFloat("i"), 0.0f);
    EXPECT_EQ(ArchivoDatos::CargarInt("i"), 0);
    EXPECT_FALSE(ArchivoDatos::CargarArrayInt("i").has_value());
    EXPECT_FALSE(ArchivoDatos::CargarTexture2D("i").has_value());

    ArchivoDatos::GuardarFloat("s", 3.5f);
    EXPECT_FALSE(ArchivoDatos::CargarString("s").has_value());  // none, not "": the file exists
}

TEST_F(ArchivoDatosValores, ALoadChangesOnlyItsOwnSlot) {
    ArchivoDatos::GuardarInt("entero", 42);
    // Filled after the save, so the int slot holds 7 and the 42 can only come from the file.
    // Unlike a missing key, an existing file leaves the other four slots as they were.
    llenarRanuras();
    EXPECT_EQ(ArchivoDatos::CargarInt("entero"), 42);
    EXPECT_EQ(ArchivoDatos::valorFloat(), 7.5f);
    EXPECT_EQ(ArchivoDatos::valorString(), std::optional<std::string>("lleno"));
    EXPECT_EQ(ArchivoDatos::valorArrayInt(), std::optional<Enteros>(Enteros{7}));
    EXPECT_EQ(ArchivoDatos::valorTexture2D().value_or(ArchivoDatos::Texturas2D{}).size(), 7u);
}

TEST_F(ArchivoDatosValores, ALargeArrayUpToTheSizeCapReadsBack) {
    // Header and class records take a few hundred bytes of the cap.
    Enteros grande(FormatoNrbf::limiteElementos - 200);
    // The product is cut to its low 32 bits, which spreads the values over the whole signed range:
    // index 1 gives 2654435761 - 4294967296 = -1640531535. The multiplier is odd, so no two
    // indices share a value and a shifted or repeated element would show.
    for (std::size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<std::int32_t>(i * 2654435761u);
    ArchivoDatos::GuardarArrayInt("grande", grande);
    EXPECT_EQ(ArchivoDatos::CargarArrayInt("grande"), std::optional<Enteros>(grande));
}

// ---- values that have no stored form save nothing and keep the old file ----

TEST_F(ArchivoDatosValores, AValueThatCannotBeStoredKeepsTheOldFile) {
    platform::Log::Capture log;
    ArchivoDatos::GuardarArrayInt("k", Enteros{1, 2});
    // The bytes of a good save are the reference for all three refused saves below.
    const Bytes antes = leer(archivo("k"));

    ArchivoDatos::GuardarArrayInt("k", Enteros(FormatoNrbf::limiteElementos + 1));
    EXPECT_EQ(leer(archivo("k")), antes);
    // The text alone uses up the byte cap, leaving no room for the records around it.
    ArchivoDatos::GuardarString("k", std::string(FormatoNrbf::limiteBytes, 'x'));
    EXPECT_EQ(leer(archivo("k")), antes);
    // Null entries can be stored, as the tests above show, but one real image makes the whole list
    // impossible to save.
    ArchivoDatos::GuardarTexture2D("k", ArchivoDatos::Texturas2D{nullptr, std::make_shared<platform::Image>(2, 2, 4)});
    EXPECT_EQ(leer(archivo("k")), antes);

    EXPECT_EQ(ArchivoDatos::CargarArrayInt("k"), std::optional<Enteros>(Enteros{1, 2}));
    EXPECT_EQ(nombres(), std::vector<std::string>{"k.dat"});
    // One log line for each refused save, and none for the first, good one.
    EXPECT_EQ(log.count("nothing saved"), 3);
}

TEST_F(ArchivoDatosValores, TheFolderOfTheFirstOperationIsKeptUntilItIsForgotten) {
    ArchivoDatos::GuardarInt("k", 1);
    // A sibling of the test folder, not a child, so it never appears in nombres().
    const std::filesystem::path otra = carpeta().string() + "-otra";
    platform::DataFolder::set(otra);
    ArchivoDatos::GuardarInt("k", 2);
    EXPECT_EQ(ArchivoDatos::archivo("k"), archivo("k")) << "a folder set later does not move the saves";
    EXPECT_EQ(ArchivoDatos::CargarInt("k"), 2);
    EXPECT_FALSE(std::filesystem::exists(otra / "k.dat"));

    ArchivoDatos::olvidarCarpeta();
    // A 0 here, and not 2, shows that the load looked in the new folder.
    EXPECT_EQ(ArchivoDatos::CargarInt("k"), 0) << "resolved again: the other folder has no file";
    ArchivoDatos::GuardarInt("k", 3);
    EXPECT_TRUE(std::filesystem::exists(otra / "k.dat"));
    std::error_code ec;
    // The fixture removes only its own folder, so this one is removed here. The error_code form
    // reports a failure without throwing.
    std::filesystem::remove_all(otra, ec);
}

// ---- keys ----

class ArchivoDatosClaves : public CarpetaDatosPrueba {};

// The 65-letter key is one over the longest accepted length. The key with a zero byte is built
// with an explicit length, since a plain literal would end at "a".
const std::vector<std::string> clavesInvalidas = {
    "", std::string(65, 'a'), ".", "..", "../fuera", "a/b", "a.b", "a b", "a\\b", "clave\n", "ñ",
    std::string("a\0b", 3), "*", "~"};

TEST_F(ArchivoDatosClaves, AKeyOutsideTheAllowedSetSavesNothing) {
    // Keys that would name files outside the folder.
    const std::filesystem::path fuera = carpeta().parent_path() / "fuera.dat";
    // Joining a folder with an absolute path drops the folder, so this key would name a file
    // outside it if it were accepted.
    const std::filesystem::path absoluta = carpeta().parent_path() / "absoluta";
    // Files left by an earlier run would make the existence checks at the end fail for the wrong
    // reason.
    std::filesystem::remove(fuera);
    std::filesystem::remove(absoluta.string() + ".dat");
    std::vector<std::string> claves = clavesInvalidas;
    claves.push_back(absoluta.string());
    for (const std::string& clave : claves) {
        SCOPED_TRACE(clave);
        ArchivoDatos::GuardarInt(clave, 1);
        ArchivoDatos::GuardarString(clave, "x");
        // The listing would also show a temporary file left behind by a refused save.
        EXPECT_TRUE(nombres().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(fuera));
    EXPECT_FALSE(std::filesystem::exists(absoluta.string() + ".dat"));
}

TEST_F(ArchivoDatosClaves, AKeyOutsideTheAllowedSetReadsAsMissing) {
    // A valid save file under the name such a key would give is not read.
    ArchivoDatos::GuardarInt("plantilla", 5);
    const Bytes valido = leer(archivo("plantilla"));
    escribir(carpeta() / "a.b.dat", valido);
    escribir(carpeta() / "a b.dat", valido);
    for (const std::string& clave : {std::string("a.b"), std::string("a b")}) {
        llenarRanuras();
        // Both planted files hold 5, so 0 means that the file was not used. The slots empty just
        // as they do for a key with no file.
        EXPECT_EQ(ArchivoDatos::CargarInt(clave), 0);
        esperarRanurasVacias();
    }
    // A refused key gives an empty path, not a path that merely doesn't exist.
    EXPECT_EQ(ArchivoDatos::archivo("../fuera"), std::filesystem::path());
}

TEST_F(ArchivoDatosClaves, EveryAllowedCharacterAndLengthWorks) {
    // Together these cover both letter cases, the digits, underscore and hyphen, with lengths from
    // 1 to the maximum of 64.
    const std::vector<std::string> claves = {
        "i", std::string(64, 'z'), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789_-", "-", "_"};
    for (const std::string& clave : claves) {
        SCOPED_TRACE(clave);
        ArchivoDatos::GuardarString(clave, clave);
        EXPECT_TRUE(std::filesystem::is_regular_file(archivo(clave)));
        EXPECT_EQ(ArchivoDatos::CargarString(clave), std::optional<std::string>(clave));
    }
}

// ---- interrupted saves ----

class ArchivoDatosGuardadoInterrumpido : public CarpetaDatosPrueba {
protected:
    // The name an earlier version wrote every save through.
    static std::filesystem::path temporalFijo(const std::string& clave) { return carpeta() / (clave + ".dat.tmp"); }
};

TEST_F(ArchivoDatosGuardadoInterrumpido, ATemporaryFileThatCannotBeCreatedKeepsTheOldValue) {
    ArchivoDatos::GuardarString("i", "es");
    const Bytes antes = leer(archivo("i"));

    // No file can be opened while the new value is saved: every descriptor is taken.
    struct rlimit anterior {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &anterior), 0);
    // dup returns the lowest free descriptor number. With 0, 1 and 2 open it gives 3, and a limit
    // of 3 then allows no number above 2, so the next open fails. The copy is closed again because
    // only its number is needed.
    const int libre = ::dup(0);
    ASSERT_GE(libre, 0);
    ::close(libre);
    struct rlimit ninguno = anterior;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // back without privileges.
    ninguno.rlim_cur = static_cast<rlim_t>(libre);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &ninguno), 0);
    ArchivoDatos::GuardarString("i", "en");
    ::setrlimit(RLIMIT_NOFILE, &anterior);

    // Read after the limit is restored, since leer needs a descriptor of its own.
    EXPECT_EQ(leer(archivo("i")), antes);
    EXPECT_EQ(nombres(), std::vector<std::string>{"i.dat"});
    EXPECT_EQ(ArchivoDatos::CargarString("i"), std::optional<std::string>("es"));
}

TEST_F(ArchivoDatosGuardadoInterrumpido, AFailureWhileWritingKeepsTheOldValue) {
    ArchivoDatos::GuardarArrayInt("k", Enteros{1, 2, 3});
    const Bytes antes = leer(archivo("k"));

    // Files may not grow past 200 bytes while the new, larger value is written.
    struct rlimit anterior {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &anterior), 0);
    struct rlimit corto = anterior;
    corto.rlim_cur = 200;
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write fails with an error that the store can handle.
    auto senal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &corto), 0);
    // A thousand 32-bit values take 4000 bytes by themselves, so the write fails partway.
    ArchivoDatos::GuardarArrayInt("k", Enteros(1000, 9));
    ::setrlimit(RLIMIT_FSIZE, &anterior);
    // The old handler comes back only after the limit is lifted, so no later write can meet the
    // default action.
    std::signal(SIGXFSZ, senal);

    EXPECT_EQ(leer(archivo("k")), antes);
    EXPECT_EQ(nombres(), std::vector<std::string>{"k.dat"});  // the partial temporary file is gone
    EXPECT_EQ(ArchivoDatos::CargarArrayInt("k"), std::optional<Enteros>(Enteros{1, 2, 3}));
}

// What a crash mid-save leaves is never read nor written through.
TEST_F(ArchivoDatosGuardadoInterrumpido, ALeftoverTemporaryFileChangesNothing) {
    ArchivoDatos::GuardarFloat("s", 1.5f);
    // Two leftovers: one under the fixed name, one with a suffix like that of a unique temporary
    // name. Neither holds a readable save, so using either would break the loads below.
    escribir(temporalFijo("s"), Bytes(37, 0xAB));
    escribir(carpeta() / "s.dat.tmp-Ab12Cd", Bytes(37, 0xCD));

    EXPECT_EQ(ArchivoDatos::CargarFloat("s"), 1.5f);
    ArchivoDatos::GuardarFloat("s", 2.5f);
    EXPECT_EQ(ArchivoDatos::CargarFloat("s"), 2.5f);
    EXPECT_EQ(leer(carpeta() / "s.dat.tmp-Ab12Cd"), Bytes(37, 0xCD));
    // Saving neither removes the leftovers nor adds a temporary file of its own.
    EXPECT_EQ(nombres(), (std::vector<std::string>{"s.dat", "s.dat.tmp", "s.dat.tmp-Ab12Cd"}));
}

TEST_F(ArchivoDatosGuardadoInterrumpido, ALinkAtTheTemporaryPathIsNotWrittenThrough) {
    const std::filesystem::path victima = carpeta() / "otro.txt";
    escribir(victima, Bytes{'h', 'o', 'l', 'a'});
    // Opening the fixed name for writing would follow this link and overwrite otro.txt.
    std::filesystem::create_symlink(victima, temporalFijo("s"));

    ArchivoDatos::GuardarFloat("s", 2.5f);
    EXPECT_EQ(leer(victima), (Bytes{'h', 'o', 'l', 'a'}));
    EXPECT_EQ(ArchivoDatos::CargarFloat("s"), 2.5f);
    EXPECT_EQ(nombres(), (std::vector<std::string>{"otro.txt", "s.dat", "s.dat.tmp"}));
}

// Two copies of the game saving one key at once each write through a
// temporary file of their own: no save fails and the file always reads whole.
TEST_F(ArchivoDatosGuardadoInterrumpido, TwoProcessesSavingAtOnceNeverSpoilTheFile) {
    constexpr int guardados = 150;
    // SetUp has already fixed the folder path, so the child keeps using the parent's folder
    // although its own process id differs.
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    int fallos = 0;
    {
        platform::Log::Capture log;
        // The child saves negative numbers and the parent positive ones, so the final value tells
        // which process saved last.
        for (int i = 1; i <= guardados; ++i) ArchivoDatos::GuardarInt("n", hijo == 0 ? -i : i);
        fallos = log.count("could not write");
    }
    // _exit ends the child at once, without running the remaining tests or the parent's exit
    // handlers. Its exit status is the only result it passes back.
    if (hijo == 0) ::_exit(fallos == 0 ? 0 : 1);
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    EXPECT_EQ(fallos, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the other process's saves failed";
    platform::Log::Capture log;
    const std::int32_t leido = ArchivoDatos::CargarInt("n");
    // Each process saves in rising order, so whichever save lands last overall is the final one of
    // its process: 150 or -150. Any other number would mean that an older save came back.
    EXPECT_TRUE(leido == guardados || leido == -guardados) << leido;
    EXPECT_FALSE(log.contains("not a readable save file"));
    EXPECT_EQ(nombres(), std::vector<std::string>{"n.dat"});
}

}  // namespace
}  // namespace pruebas_flow
