// Random sequences of bookings, take-backs, conversions and withdrawals, each compared after every step with a small
// model of where each piece is. The model replays a piece's bookings from how it was stored, so it judges a booking
// by the whole of the piece's life rather than by its last step.

#include <map>
#include <optional>
#include <random>

#include "tests/support/trade_test.h"

namespace {

/// Where a piece is: `Neu` and `Lager`, or the kind and document of the booking that took it there.
struct Platz {
    // Negative, so that they cannot collide with the kinds of booking, which start at 0 in
    // `arten`.
    static constexpr int Neu = -1, Lager = -2;
    int art = Neu;
    unsigned beleg = 0;
};

// `buchungen` and `folge` run in parallel: whoever erases an entry from one must erase the same
// index from the other. `startImLager` is where each replay begins and does not change with later
// bookings.
struct Stueck {
    bool startImLager = false;
    long ek = 0, ekFremd = 0;  ///< `Einkaufspreis` and `EkFremd` in cents.
    std::vector<std::pair<int, unsigned>> buchungen;
    std::vector<long> folge;  ///< The order in which each booking was made, over all pieces.
};

// Keeps the model in `modell` beside the tables. `Schritt` applies one step to both, and
// `Gespeichert` and `Erwartet` put the two states into the same text form for comparison.
class Buchungsmodell : public TradeTest {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        // `UmbauBuchen` names this article as what a conversion yields.
        Stored(Make<COldArtikel>("NEU", 500));
        // Creates both tables up front, because `Gespeichert` reads them with raw SQL after the
        // very first step.
        CWare().Exists(1);
        CWarengeschichte().Exists(1);
        // Two customers are needed so that the rule of the same customer in `Geht` meets both
        // matches and mismatches.
        for (unsigned kunde : {1u, 2u}) {
            for (int art : {alr::Lieferschein, alr::Auswahl, alr::Kollektion})
                belege[art].push_back(Kunde(lieferscheine, Beleg<CLieferschein>(art, kunde).ID, kunde));
            belege[alr::Rechnung].push_back(Kunde(rechnungen, Beleg<CRechnung>(1, kunde).ID, kunde));
            belege[alr::Rechnung].push_back(Kunde(rechnungen, Beleg<CRechnung>(2, kunde).ID, kunde));
            belege[alr::Gutschrift].push_back(Kunde(gutschriften, Beleg<CGutschrift>(1, kunde).ID, kunde));
        }
        belege[alr::Auftrag] = {Beleg<CAuftrag>(1, 1).ID};
        belege[alr::Bestellung] = {Beleg<CBestellung>(1).ID};
        // Only these two suppliers enter `kreditoren`. Conversions later enter `faktor` alone, and
        // that is how `Schritt` tells them apart.
        for (int i = 0; i < 2; ++i) {
            kreditoren.push_back(Kreditor(1.5));
            faktor[kreditoren.back().ID] = 1.5;
        }
        for (const CKreditor& kreditor : kreditoren) belege[alr::Wareneingang].push_back(kreditor.ID);
        belege[alr::AuftragsPosition] = {AuftragsPos(belege[alr::Auftrag][0], "A", 2, 1).ID};
        // A return is booked on the document that the piece went out with, so both kinds share the
        // same IDs.
        belege[alr::AuswahlZurueck] = belege[alr::Auswahl];
        belege[alr::KollektionZurueck] = belege[alr::Kollektion];
    }

    // Hands the document back, so that noting its customer and listing it fit into one expression.
    static unsigned Kunde(std::map<unsigned, unsigned>& von, unsigned beleg, unsigned kunde) {
        von[beleg] = kunde;
        return beleg;
    }

    // `at` throws for a document without a noted customer, so callers have to rule out unknown
    // ones first, as `AddTo` does with `BelegDa`.
    unsigned KundeVon(int art, unsigned beleg) {
        auto& tabelle = art == alr::Rechnung ? rechnungen : art == alr::Gutschrift ? gutschriften : lieferscheine;
        return tabelle.at(beleg);
    }

    // The kinds 0 and 16 are left out: they are noted on a piece but do not change where it is.
    static bool Bewegt(int art) { return (art >= 1 && art <= 7) || art == 13 || art == 14 || art == 15; }

    /// Whether a booking may take a piece from `platz`.
    bool Geht(const Stueck& stueck, const Platz& platz, int art, unsigned beleg) {
        const bool lager = platz.art == Platz::Lager;
        // The kind is tested first, so `KundeVon` is asked only about a place that is a customer's
        // document. A piece on a selection for customer 1 may go onto an invoice for customer 1,
        // but not onto one for customer 2.
        const auto von = [&](std::initializer_list<int> arten) {
            return std::ranges::find(arten, platz.art) != arten.end() &&
                   KundeVon(platz.art, platz.beleg) == KundeVon(art, beleg);
        };
        switch (art) {
            case alr::Lieferschein: return lager || von({alr::Auswahl, alr::Kollektion});
            case alr::Rechnung: return lager || von({alr::Lieferschein, alr::Auswahl, alr::Kollektion});
            case alr::Auswahl:
            case alr::Kollektion: return lager;
            case alr::Bestellung: return platz.art == Platz::Neu;
            case alr::Wareneingang: return platz.art == Platz::Neu || platz.art == alr::Bestellung;
            case alr::Gutschrift: return von({alr::Rechnung});
            // A return needs the very document the piece is on; another one of the same customer
            // will not do.
            case alr::AuswahlZurueck: return platz.art == alr::Auswahl && platz.beleg == beleg;
            case alr::KollektionZurueck: return platz.art == alr::Kollektion && platz.beleg == beleg;
            // A piece cannot be consumed into the conversion that yielded it.
            case alr::Umbau:
                return lager && std::ranges::find(stueck.buchungen, std::pair{int(alr::Wareneingang), beleg}) ==
                                    stueck.buchungen.end();
            default: return true;
        }
    }

    // Four kinds end in stock, where the document no longer matters and is set to 0. After the
    // others the piece is on the document itself.
    static Platz Nach(int art, unsigned beleg) {
        if (art == 4 || art == 7 || art == 13 || art == 14) return {Platz::Lager, 0};
        return {art, beleg};
    }

    /// Where the piece is after these bookings; nothing when one of them could not have been made.
    std::optional<Platz> Nachspielen(const Stueck& stueck, const std::vector<std::pair<int, unsigned>>& buchungen) {
        Platz platz{stueck.startImLager ? Platz::Lager : Platz::Neu, 0};
        // `Geht` looks through the piece's bookings for a conversion, so it must see the list
        // being tried and not the one the piece has now.
        Stueck ohne = stueck;
        ohne.buchungen = buchungen;
        for (auto [art, beleg] : buchungen) {
            if (!Bewegt(art)) continue;
            if (!Geht(ohne, platz, art, beleg)) return std::nullopt;
            platz = Nach(art, beleg);
        }
        return platz;
    }

    // Dereferences without a check: `AddTo` and `RemoveFrom` accept only lists that can be
    // replayed, and changes made elsewhere must keep to that.
    Platz Wo(const Stueck& stueck) { return *Nachspielen(stueck, stueck.buchungen); }

    /// Whether the document of a booking is stored; the one the steps pick when there is none is not.
    bool BelegDa(int art, unsigned beleg) {
        switch (art) {
            case alr::Rechnung: return rechnungen.contains(beleg);
            case alr::Gutschrift: return gutschriften.contains(beleg);
            case alr::Bestellung: return std::ranges::find(belege[art], beleg) != belege[art].end();
            // Goods may come in from a supplier or out of a conversion, and `faktor` holds both. A
            // new conversion must therefore be entered there before it is booked.
            case alr::Wareneingang:
            case alr::Umbau: return faktor.contains(beleg);
            default: return lieferscheine.contains(beleg);
        }
    }

    /// The model's answer to `AddTo`; books it when it is made.
    bool AddTo(Stueck& stueck, int art, unsigned beleg) {
        if (Bewegt(art) && !BelegDa(art, beleg)) return false;
        const auto vorhanden = std::ranges::find(stueck.buchungen, std::pair{art, beleg});
        // No pair is ever booked twice. Repeating a kind that moves nothing succeeds without a new
        // entry; repeating a move succeeds only while it is the latest one. After selection 5 and
        // its return, booking selection 5 again is refused, although the piece is in stock.
        if (vorhanden != stueck.buchungen.end()) {
            if (!Bewegt(art)) return true;
            const auto letzte = std::find_if(stueck.buchungen.rbegin(), stueck.buchungen.rend(),
                                             [](auto buchung) { return Bewegt(buchung.first); });
            // Compares addresses, to ask whether both iterators stand on the same entry.
            return &*letzte == &*vorhanden;
        }
        if (Bewegt(art) && !Geht(stueck, Wo(stueck), art, beleg)) return false;
        stueck.buchungen.emplace_back(art, beleg);
        // One counter serves all pieces, so `Ergebnis` can compare bookings of different pieces.
        stueck.folge.push_back(++folge);
        return true;
    }

    /// The model's answer to `RemoveFrom`; takes it back when it may be.
    bool RemoveFrom(Stueck& stueck, int art, unsigned beleg) {
        if (art != 1 && art != 3 && art != 4 && art != 5 && art != 6 && art != 15 && art != 16) return false;
        const auto gemeint = [&](auto buchung) {
            // Document 0 means the first booking of that kind, whatever its document. For kind 16
            // the document is ignored altogether.
            return buchung.first == art && (art == 16 || !beleg || buchung.second == beleg);
        };
        const auto it = std::ranges::find_if(stueck.buchungen, gemeint);
        if (it == stueck.buchungen.end()) return false;
        // What a conversion yielded stays while pieces are consumed into it.
        if (art == alr::Wareneingang && Verbraucht(it->second)) return false;
        // The removal is tried on a copy, so a refusal leaves the piece untouched.
        Stueck danach = stueck;
        const auto stelle = it - stueck.buchungen.begin();
        danach.buchungen.erase(danach.buchungen.begin() + stelle);
        danach.folge.erase(danach.folge.begin() + stelle);
        // Kind 16 goes as a whole: every further booking of it is removed too.
        if (art == 16)
            while (true) {
                const auto weitere = std::ranges::find_if(danach.buchungen, gemeint);
                if (weitere == danach.buchungen.end()) break;
                // `folge` has to go first, since its index is reckoned from `weitere`, which the
                // erase in `buchungen` invalidates.
                danach.folge.erase(danach.folge.begin() + (weitere - danach.buchungen.begin()));
                danach.buchungen.erase(weitere);
            }
        // What remains must still be a possible life. With order, goods receipt and invoice
        // booked, the receipt cannot go: the invoice would then take the piece straight from the
        // order, which `Geht` refuses.
        if (!Nachspielen(danach, danach.buchungen)) return false;
        // Without its goods receipt a piece has no purchase price; the price in foreign currency
        // stays.
        if (art == alr::Wareneingang) danach.ek = 0;
        stueck = danach;
        return true;
    }

    /// The piece that a conversion made first and that still exists, or 0.
    unsigned Ergebnis(unsigned umbau) {
        unsigned erstes = 0;
        long frueheste = 0;
        for (const auto& [id, stueck] : modell)
            for (size_t i = 0; i < stueck.buchungen.size(); ++i)
                if (stueck.buchungen[i] == std::pair{int(alr::Wareneingang), umbau} &&
                    (!erstes || stueck.folge[i] < frueheste)) {
                    // The map runs by piece ID, so the earliest booking has to be tracked
                    // separately. If the first piece has gone, the next oldest one booked in from
                    // the same conversion takes its place.
                    erstes = id;
                    frueheste = stueck.folge[i];
                }
        return erstes;
    }

    bool Verbraucht(unsigned umbau) {
        for (const auto& [id, stueck] : modell)
            if (std::ranges::find(stueck.buchungen, std::pair{int(alr::Umbau), umbau}) != stueck.buchungen.end())
                return true;
        return false;
    }

    // Adds both prices of `von` to the piece `nach`, or takes them off with -1. `von` itself keeps
    // its prices, and a piece that is not in the model, 0 included, is passed over.
    void Verschieben(const Stueck& von, unsigned nach, int vorzeichen) {
        if (!modell.contains(nach)) return;
        modell[nach].ek += vorzeichen * von.ek;
        modell[nach].ekFremd += vorzeichen * von.ekFremd;
    }

    // Rounds instead of cutting off, because a decimal times 100 may land just below the whole
    // cent.
    static long Cents(std::string_view text) { return std::lround(std::stod(std::string(text)) * 100); }

    /// What the database holds, in the model's form.
    std::string Gespeichert() {
        std::map<unsigned, std::string> stuecke;
        for (const std::string& row : SqlRows("SELECT ID, Lager, Einkaufspreis, EkFremd FROM waren ORDER BY ID")) {
            const auto teile = Split(row, '|');
            stuecke[std::stoul(teile[0])] =
                Format("lager %s ek %ld fremd %ld:", teile[1].c_str(), Cents(teile[2]), Cents(teile[3]));
        }
        // Ordered by ID, to match the order of `buchungen`. History left behind by a deleted piece
        // creates an entry of its own here and so shows up as a difference.
        for (const std::string& row : SqlRows("SELECT IDWare, ALRType, IDParent FROM warengeschichte ORDER BY ID")) {
            const auto teile = Split(row, '|');
            stuecke[std::stoul(teile[0])] += " " + teile[1] + "/" + teile[2];
        }
        return Text(stuecke);
    }

    std::string Erwartet() {
        std::map<unsigned, std::string> stuecke;
        for (const auto& [id, stueck] : modell) {
            // Must match the format in `Gespeichert` character for character.
            std::string& text = stuecke[id] =
                Format("lager %d ek %ld fremd %ld:", Wo(stueck).art == Platz::Lager, stueck.ek, stueck.ekFremd);
            for (auto [art, beleg] : stueck.buchungen) text += Format(" %d/%u", art, beleg);
        }
        return Text(stuecke);
    }

    static std::string Text(const std::map<unsigned, std::string>& stuecke) {
        std::string text;
        for (const auto& [id, stueck] : stuecke) text += Format("%u %s\n", id, stueck.c_str());
        return text;
    }

    static std::vector<std::string> Split(const std::string& text, char trenner) {
        // Starts with one empty part, so that n separators always give n + 1 parts and empty
        // fields are kept.
        std::vector<std::string> teile(1);
        for (char c : text)
            if (c == trenner)
                teile.emplace_back();
            else
                teile.back().push_back(c);
        return teile;
    }

    /// Runs one random step on the code and on the model, and says what it was.
    std::string Schritt(std::mt19937& zufall) {
        // Picks from 0 to n - 1. `n` must not be 0, as n - 1 would wrap around; hence the checks
        // for empty lists before the calls.
        const auto wahl = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(zufall); };
        std::vector<unsigned> ids;
        for (const auto& [id, stueck] : modell) ids.push_back(id);
        // Below four pieces each step makes a new one; after that one step in twelve does, on
        // average.
        const int was = ids.size() < 4 ? 0 : wahl(12);
        if (was == 0) {
            CWare ware = Make<CWare>("A", 100);
            ware.Lager = wahl(2);
            ware.EkFremd = 10 + wahl(90);
            EXPECT_TRUE(ware.Insert());
            // `ek` starts at 0, as no goods receipt has set it yet.
            modell[ware.ID] = {.startImLager = ware.Lager == 1, .ekFremd = std::lround(ware.EkFremd.Value() * 100)};
            return Format("new piece %u, in stock %d", ware.ID, ware.Lager);
        }
        // Half of the time the piece of the step before, so that pieces go a long way.
        const unsigned id = modell.contains(zuletzt) && wahl(2) ? zuletzt : ids[wahl(ids.size())];
        zuletzt = id;
        Stueck& stueck = modell[id];
        CWare ware;
        // Loaded afresh for each step, so the code works from what is stored and not from an
        // object of an earlier step.
        EXPECT_EQ(ware.Seek(id), id);
        std::vector<unsigned> umbauten;
        // What has a factor but is not a supplier is a conversion.
        for (const auto& [umbau, f] : faktor)
            if (std::ranges::find(kreditoren, umbau, &CKreditor::ID) == kreditoren.end()) umbauten.push_back(umbau);

        static constexpr int arten[] = {0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16};
        int art = arten[wahl(std::size(arten))];
        const std::vector<unsigned>& moeglich = art == alr::Umbau ? umbauten : belege[art];
        // Only the conversions can be empty here, so 99 stands in until the first one exists, and
        // the model refuses it through `BelegDa`.
        unsigned beleg = moeglich.empty() ? 99 : moeglich[wahl(moeglich.size())];
        // Half of the time a booking that the model would make, so that pieces go every way and come back.
        if (wahl(2)) {
            std::vector<std::pair<int, unsigned>> gehen;
            // Collects every move that `Geht` allows from the present place. `AddTo` may still
            // refuse one, such as a document that the piece has already been on.
            for (const int kind : arten)
                for (const unsigned dokument : kind == alr::Umbau ? umbauten : belege[kind])
                    if (Bewegt(kind) && Geht(stueck, Wo(stueck), kind, dokument)) gehen.emplace_back(kind, dokument);
            // The way back, when there is one, half of those times.
            const auto zurueck =
                std::ranges::find_if(gehen, [](auto weg) { return weg.first == 7 || weg.first >= 13; });
            if (zurueck != gehen.end() && wahl(2))
                std::tie(art, beleg) = *zurueck;
            else if (!gehen.empty())
                std::tie(art, beleg) = gehen[wahl(gehen.size())];
        }
        switch (was) {
            case 1:
            case 2:
            case 3:
            case 4: {
                // The code books first, then the model answers for the same step. Both calls
                // change their own side, so neither may be left out.
                const bool gebucht = ware.AddTo(art, beleg) != 0;
                EXPECT_EQ(gebucht, AddTo(stueck, art, beleg));
                return Format("AddTo(%d, %u) on %u: %d", art, beleg, id, gebucht);
            }
            case 5:
            case 6: {
                // Mostly one of the piece's own bookings, by its document or as the first of its kind.
                auto [nimm, parent] = std::pair{art, wahl(3) ? beleg : 0};
                // Three times in four one of the piece's own bookings is chosen, as a random pair
                // would mostly name something never booked. One in three of those then drops its
                // document.
                if (!stueck.buchungen.empty() && wahl(4)) {
                    std::tie(nimm, parent) = stueck.buchungen[wahl(stueck.buchungen.size())];
                    if (!wahl(3)) parent = 0;
                }
                const bool storniert = ware.RemoveFrom(nimm, parent);
                EXPECT_EQ(storniert, RemoveFrom(stueck, nimm, parent));
                return Format("RemoveFrom(%d, %u) on %u: %d", nimm, parent, id, storniert);
            }
            case 7: {
                CKreditor& kreditor = kreditoren[wahl(kreditoren.size())];
                const bool gebucht = ware.WareneingangBuchen(&kreditor);
                // Has to be asked before the model's `AddTo`, which enters the booking.
                const bool neu = std::ranges::find(stueck.buchungen, std::pair{int(alr::Wareneingang), kreditor.ID}) ==
                                 stueck.buchungen.end();
                EXPECT_EQ(gebucht, AddTo(stueck, alr::Wareneingang, kreditor.ID));
                // Only a new receipt sets the price; a repeated one must not overwrite what
                // conversions have moved since. Foreign prices are whole units, so 13.00 gives
                // exactly 1300 * 3 / 2 = 1950 cents.
                if (gebucht && neu) stueck.ek = stueck.ekFremd * 3 / 2;
                return Format("WareneingangBuchen(%u) on %u: %d", kreditor.ID, id, gebucht);
            }
            case 8: {
                CKreditor umbau;
                unsigned neu = 0;
                const unsigned gebucht = ware.UmbauBuchen(&umbau, neu, "NEU");
                const bool erlaubt = Wo(stueck).art == Platz::Lager;
                EXPECT_EQ(gebucht != 0, erlaubt);
                if (!gebucht || !erlaubt) return Format("UmbauBuchen on %u: refused", id);
                const auto eingang =
                    std::ranges::find(stueck.buchungen, int(alr::Wareneingang), &std::pair<int, unsigned>::first);
                // The conversion inherits the factor of the consumed piece's first goods receipt,
                // or 0 without one. It has to be set before both `AddTo` calls, which look the
                // conversion up in `faktor`.
                faktor[gebucht] = eingang == stueck.buchungen.end() ? 0 : faktor[eingang->second];
                AddTo(stueck, alr::Umbau, gebucht);
                // A new entry in a `std::map` leaves references to others valid, so `stueck` can
                // still be used. The new piece comes into stock through its receipt: 30.00 at 1.5
                // costs 45.00.
                Stueck& ergebnis = modell[neu] = {.ekFremd = stueck.ekFremd};
                AddTo(ergebnis, alr::Wareneingang, gebucht);
                ergebnis.ek = std::lround(ergebnis.ekFremd * faktor[gebucht]);
                return Format("UmbauBuchen on %u: conversion %u made %u", id, gebucht, neu);
            }
            case 9: {
                if (umbauten.empty()) return "no conversion";
                const unsigned umbau = umbauten[wahl(umbauten.size())], ziel = Ergebnis(umbau);
                CKreditor dokument;
                dokument.Seek(umbau);
                const bool gebucht = ware.WarenausgangAufUmbauBuchen(&dokument, ziel);
                // Noted before `AddTo` books it. A repeated consumption may succeed, but must not
                // move the prices a second time.
                const bool schon =
                    std::ranges::find(stueck.buchungen, std::pair{int(alr::Umbau), umbau}) != stueck.buchungen.end();
                // Without the piece that the conversion made, a new consumption has nothing to move its prices onto.
                const bool erlaubt = id != ziel && (ziel || schon) && AddTo(stueck, alr::Umbau, umbau);
                EXPECT_EQ(gebucht, erlaubt);
                if (erlaubt && !schon) Verschieben(stueck, ziel, +1);
                return Format("WarenausgangAufUmbauBuchen(%u, %u) on %u: %d", umbau, ziel, id, gebucht);
            }
            case 10: {
                const auto verbrauch =
                    std::ranges::find(stueck.buchungen, int(alr::Umbau), &std::pair<int, unsigned>::first);
                // Determined before the removal, since the booking that names the conversion is
                // gone afterwards.
                const unsigned ziel = verbrauch == stueck.buchungen.end() ? 0 : Ergebnis(verbrauch->second);
                const bool storniert = ware.WarenInputAusUmbauLoeschen(ziel);
                // Without a target the `&&` keeps `RemoveFrom` from running, and the model stays
                // as it was.
                EXPECT_EQ(storniert, ziel && RemoveFrom(stueck, alr::Umbau, 0));
                if (storniert) Verschieben(stueck, ziel, -1);
                return Format("WarenInputAusUmbauLoeschen(%u) on %u: %d", ziel, id, storniert);
            }
            case 11: {
                if (wahl(2)) {
                    const bool entfernt = ware.BestellpositionLoeschen();
                    bool erlaubt = Wo(stueck).art != Platz::Lager && std::ranges::all_of(stueck.buchungen, [](auto b) {
                                       return b.first == 0 || b.first == 3 || b.first == 16;
                                   });
                    // `RemoveFrom` also fails when there is no order booking at all, so a piece
                    // with no bookings is refused as well.
                    erlaubt = erlaubt && RemoveFrom(stueck, alr::Bestellung, 0);
                    EXPECT_EQ(entfernt, erlaubt);
                    // Ends the life of `stueck`. `zuletzt` may still name the piece, which is why
                    // the next step asks `contains` first.
                    if (erlaubt) modell.erase(id);
                    return Format("BestellpositionLoeschen on %u: %d", id, entfernt);
                }
                if (umbauten.empty()) return "no conversion";
                const unsigned umbau = umbauten[wahl(umbauten.size())];
                if (wahl(2)) {
                    CKreditor dokument;
                    dokument.Seek(umbau);
                    const unsigned ziel = Ergebnis(umbau);
                    CWare teil = Make<CWare>("TEIL", 10);
                    teil.EkFremd = 1 + wahl(20);
                    // Without the piece that the conversion made, nothing can give up the part's prices.
                    EXPECT_EQ(teil.WareneingangAusUmbauBuchen(&dokument, ziel), ziel != 0);
                    if (!ziel) return Format("WareneingangAusUmbauBuchen(%u, 0): refused", umbau);
                    Stueck& neu = modell[teil.ID] = {.ekFremd = std::lround(teil.EkFremd.Value() * 100)};
                    neu.ek = std::lround(neu.ekFremd * faktor[umbau]);
                    AddTo(neu, alr::Wareneingang, umbau);
                    // The part's prices come off the conversion's first piece, so the sum stays
                    // the same: a part of 5.00 at 1.5 takes 5.00 and 7.50 with it.
                    Verschieben(neu, ziel, -1);
                    return Format("WareneingangAusUmbauBuchen(%u, %u): part %u", umbau, ziel, teil.ID);
                }
                // A part goes back onto what the conversion made; that piece itself onto what went into it first.
                const unsigned ergebnis = Ergebnis(umbau);
                unsigned ziel = ergebnis;
                if (id == ergebnis)
                    for (const auto& [anderes, s] : modell)
                        if (std::ranges::find(s.buchungen, std::pair{int(alr::Umbau), umbau}) != s.buchungen.end())
                            ziel = anderes;
                const bool entfernt = ware.WarenOutputAusUmbauLoeschen(ziel);
                // Only a part of a conversion, whose prices go back onto the piece that the conversion made.
                const bool erlaubt = id != ziel && stueck.buchungen.size() == 1 &&
                                     stueck.buchungen[0].first == alr::Wareneingang &&
                                     std::ranges::find(umbauten, stueck.buchungen[0].second) != umbauten.end() &&
                                     ziel == Ergebnis(stueck.buchungen[0].second);
                EXPECT_EQ(entfernt, erlaubt);
                if (erlaubt) {
                    // The prices have to move before the erase, as `stueck` refers into the map.
                    Verschieben(stueck, ziel, +1);
                    modell.erase(id);
                }
                return Format("WarenOutputAusUmbauLoeschen(%u) on %u: %d", ziel, id, entfernt);
            }
        }
        return "";
    }

    // The documents that steps may draw from, by kind of booking.
    std::map<int, std::vector<unsigned>> belege;
    // From document to customer; delivery notes, selections and collections share the first map.
    std::map<unsigned, unsigned> lieferscheine, rechnungen, gutschriften;
    // Filled only in `SetUp`, so references into the vector hold during the steps.
    std::vector<CKreditor> kreditoren;
    std::map<unsigned, double> faktor;  ///< Of each supplier's document and conversion.
    std::map<unsigned, Stueck> modell;
    long folge = 0;
    unsigned zuletzt = 0;
};

}  // namespace

TEST_F(Buchungsmodell, RandomBookingsKeepEveryPieceWhereTheModelSaysItIs) {
    // Fixed seeds make a failing sequence repeatable with the same standard library; the
    // distribution's results may differ between libraries.
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 zufall(seed);
        std::vector<std::string> verlauf;
        // Stops at the first difference, because after it model and tables no longer start a step
        // from the same state. The failure stays set, so later seeds take no steps either.
        for (int schritt = 0; schritt < 300 && !HasFailure(); ++schritt) {
            verlauf.push_back(Schritt(zufall));

            ASSERT_EQ(Gespeichert(), Erwartet()) << "seed " << seed << ", after:\n" << testing::PrintToString(verlauf);
        }
        // Each seed starts without pieces, but documents and conversions stay. Steps can thus meet
        // a conversion whose pieces are all gone, for which `Ergebnis` returns 0.
        modell.clear();
        Sql("DELETE FROM waren");
        Sql("DELETE FROM warengeschichte");
    }
}
