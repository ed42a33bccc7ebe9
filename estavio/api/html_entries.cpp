// The C interface: HTML output.
#include <functional>

#include "estavio/api/estavio_cxx.h"
#include "estavio/api/handles.h"
#include "estavio/property/immobilie.h"
#include "kdFundus/read_watch.h"
#include "platform/desktop/output.h"

using namespace api;

namespace {

// Fills the place in which `XRQ` passes its caller's `Drucken`.
constexpr int noPrintScript = 0;
constexpr int withFrame = 0;

/// Lets a page writer print to the output channel.
template <class Writer, class... Arguments>
int ToChannel(int property, Writer writer, Arguments... arguments) {
    return handles::With<CImmobilie>(property, [&](CImmobilie& immobilie) {
        // Stands before everything that may read, so that a page built on a failed read is
        // reported as a failure.
        const CReadWatch reads;
        immobilie.TermineAbgleichen();
        std::invoke(writer, immobilie, arguments...);
        // `Flush` comes first in the condition, so that it also runs when a read has failed.
        return output::Flush() && !reads.Failed();
    });
}

// A member function, a free function and a lambda all fit as `writer`, because `std::invoke`
// passes the property as the object or as the first argument.
template <class Writer, class... Arguments>
int ToFile(int property, const char* path, Writer writer, Arguments... arguments) {
    return handles::With<CImmobilie>(property, [&](CImmobilie& immobilie) {
        const CReadWatch reads;
        // The writers are given no file. This object directs their output to `path`, so it must
        // exist before they run.
        output::ToFile file(Text(path));
        immobilie.TermineAbgleichen();
        if (file.IsOpen()) std::invoke(writer, immobilie, arguments...);
        // Closed here and not left to the destructor, which could not report a failure. `Close`
        // comes first, so that it also runs after a failed read.
        return file.Close() && !reads.Failed();
    });
}

/// The pages that end with the pension plan have nothing to print without its end, which C cannot set.
bool HatRentenplan(int property) {
    // An unknown handle gives false as well, so the entry points return 0 for it just as
    // `handles::With` does.
    const CImmobilie* immobilie = handles::Find<CImmobilie>(property);
    return immobilie && immobilie->HatRentenplan();
}

// The unused parameter gives it the form that `ToFile` expects of a writer.
void WriteInWork(CImmobilie&) {
    output::Write("In work");
}

}  // namespace

int Deckblatt(int Property) {
    return ToChannel(Property, &CImmobilie::DeckblattDrucken, noPrintScript);
}

int Kurzbetrachtung(int Property) {
    return ToChannel(Property, &CImmobilie::KurzbetrachtungDrucken, noPrintScript);
}

int Berechnungsgrundlagen(int Property) {
    return ToChannel(Property, &CImmobilie::BerechnungsgrundlagenDrucken, noPrintScript);
}

int KostenUndDarlehensbedarf(int Property) {
    return ToChannel(Property, &CImmobilie::KostenDarlehensbedarfDrucken, noPrintScript);
}

int Bemessungsgrundlage(int Property) {
    return ToChannel(Property, &CImmobilie::BemessungsgrundlagenDrucken, noPrintScript);
}

int GesamtTabelle(int Property) {
    return ToChannel(Property, &CImmobilie::GesamtTabelleDrucken, noPrintScript);
}

int Prognoseberechnung(int Property) {
    return ToChannel(Property, &CImmobilie::PrognoseberechnungDrucken, noPrintScript);
}

int Ergebnis(int Property) {
    return ToChannel(Property, &CImmobilie::VermoegenszuwachsbetrachtungDrucken, noPrintScript);
}

int Investmentfondsverlauf(int Property) {
    return ToChannel(Property, &CImmobilie::InvestmentfondsverlaufDrucken, noPrintScript);
}

int Grafiken(int Property) {
    return ToChannel(Property, &CImmobilie::GrafikenDrucken, noPrintScript);
}

int WerZahltWas(int Property) {
    return ToChannel(Property, &CImmobilie::WerZahltWasDrucken, noPrintScript);
}

int Hinweise(int Property) {
    return ToChannel(Property, &CImmobilie::HinweiseDrucken, noPrintScript);
}

int RAP(int Property) {
    // Without a pension plan the `&&` ends with 0 before the page is started. Otherwise the result
    // of `ToChannel` decides.
    return HatRentenplan(Property) && ToChannel(Property, &CImmobilie::RAPDrucken, noPrintScript);
}

int XRQTabelle(int Property) {
    return HatRentenplan(Property) && ToChannel(Property, &CImmobilie::XRQTabelleDrucken, noPrintScript);
}

int SteuerlicheBetrachtung(int Property, int Jahr) {
    // `Jahr` follows the script flag: for 2020 the call becomes `SteuerlicheBetrachtungDrucken(0,
    // 2020)`.
    return ToChannel(Property, &CImmobilie::SteuerlicheBetrachtungDrucken, noPrintScript, Jahr);
}

int Tabellen(int Property) {
    return ToChannel(Property, &CImmobilie::TabellenDrucken, noPrintScript, withFrame);
}

int XRQ(int Property, int MitPrognose, int Drucken) {
    // The member takes `Drucken` before `MitPrognose`, the reverse of this function's own order.
    // Both are `int`, so the compiler would not notice a mix-up.
    return HatRentenplan(Property) && ToChannel(Property, &CImmobilie::XRQDrucken, Drucken, MitPrognose);
}

int AnlageV(int Property) {
    // The one page here whose writer takes no print-script argument.
    return ToChannel(Property, &CImmobilie::AnlageVDrucken);
}

int PrintDeckblatt(int Property, const char* Path) {
    return ToFile(Property, Path, &CImmobilie::DeckblattDrucken, noPrintScript);
}

int PrintKostenUndDarlehensbedarf(int Property, const char* Path) {
    return ToFile(Property, Path, &CImmobilie::KostenDarlehensbedarfDrucken, noPrintScript);
}

int PrintBemessungsgrundlage(int Property, const char* Path) {
    return ToFile(Property, Path, &CImmobilie::BemessungsgrundlagenDrucken, noPrintScript);
}

int PrintHinweise(int Property, const char* Path) {
    return ToFile(Property, Path, &CImmobilie::HinweiseDrucken, noPrintScript);
}

int PrintRAP(int Property, const char* Path) {
    return HatRentenplan(Property) && ToFile(Property, Path, &CImmobilie::RAPDrucken, noPrintScript);
}

int PrintSteuerlicheBetrachtung(int Property, const char* Path, int Jahr) {
    return ToFile(Property, Path, &CImmobilie::SteuerlicheBetrachtungDrucken, noPrintScript, Jahr);
}

int PrintTabellen(int Property, const char* Path) {
    return ToFile(Property, Path, &CImmobilie::TabellenDrucken, noPrintScript, withFrame);
}

int PrintBerechnungsgrundlagen(int Property, const char* Path) {
    // Both steps share one writer, so that they land in the same file, the text ahead of the page.
    return ToFile(Property, Path, [](CImmobilie& immobilie) {
        WriteInWork(immobilie);
        immobilie.BerechnungsgrundlagenDrucken(noPrintScript);
    });
}

int PrintErgebnis(int Property, const char* Path) {
    // The file receives only the text, but the property must still exist, or the result is 0 and
    // no file is opened.
    return ToFile(Property, Path, WriteInWork);
}

int OpenOutpuFile(const char* Path) {
    return Guard([&] {
        // On success the handle owns the file object, which stays open until `CloseOutpuFile`. If
        // opening fails, the object is destroyed here and the caller gets 0.
        auto file = std::make_unique<output::ToFile>(Text(Path));
        return file->IsOpen() ? handles::Own(std::move(file)) : 0;
    });
}

int CloseOutpuFile(int File) {
    // A handle that is unknown or already closed counts as success. `handles::With` alone would
    // return 0, which here stands for a failed close.
    if (!handles::Find<output::ToFile>(File)) return 1;
    return handles::With<output::ToFile>(File, [&](output::ToFile& file) {
        const bool written = file.Close();
        // Destroys the object behind `file`, so the result of `Close` is taken before and `file`
        // is not used afterwards.
        handles::End(File);
        return written;
    });
}

int Navigationlist(int Property) {
    // The list remains the property's own: its handle is filed as a part and ends with that of the
    // property. Without a list the result is 0.
    return handles::With<CImmobilie>(
        Property, [&](CImmobilie& immobilie) { return handles::OfPart(Property, immobilie.NavigationList()); });
}

std::vector<const char*>* ResolveNavigationlist(int list) {
    return handles::Find<std::vector<const char*>>(list);
}
