// Many clerks book different pieces at the same instant, each in a process and on a connection of its own. None of
// them may be refused for what another one books.

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "kdFundus/transaction.h"
#include "tests/support/trade_test.h"

namespace {

class VieleSachbearbeiter : public TradeTest {
protected:
    /// Runs `buchen(prozess, stueck)` for each process's pieces in `prozesse` processes that start at the same
    /// instant, and returns how many bookings were refused in all.
    int Refused(int prozesse, const std::vector<std::vector<unsigned>>& stuecke,
                const std::function<bool(int, CWare&)>& buchen) {
        const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        int refused = 0;
        for (const std::string& answer : InProcesses(prozesse, [&](int i) {
                 std::this_thread::sleep_until(start);
                 int abgelehnt = 0;
                 for (const unsigned id : stuecke[i]) {
                     CWare ware;
                     abgelehnt += !(ware.Seek(id) && buchen(i, ware));
                 }
                 return std::to_string(abgelehnt);
             }))
            refused += std::stoi(answer);
        return refused;
    }
};

}  // namespace

TEST_F(VieleSachbearbeiter, ClerksBookingDifferentPiecesNeverRefuseEachOther) {
    constexpr int prozesse = 4, jeProzess = 40;
    struct Fall {
        const char* name;
        bool eigenerBeleg;  ///< Each process books onto a document of its own; else all onto one.
        int art;
    };
    const Fall faelle[] = {
        {"each onto an invoice of its own", true, alr::Rechnung},
        {"all onto one invoice", false, alr::Rechnung},
        {"all onto one delivery note", false, alr::Lieferschein},
        {"the first receipts of new pieces", false, alr::Wareneingang},
    };
    CWare().GetFullTableName();
    CWarengeschichte().GetFullTableName();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Sql("DELETE FROM warengeschichte");
        Sql("DELETE FROM waren");
        std::vector<unsigned> belege;
        for (int i = 0; i < prozesse; ++i) {
            if (fall.art == alr::Wareneingang)
                belege.push_back(Kreditor(1).ID);
            else if (fall.art == alr::Rechnung)
                belege.push_back(Beleg<CRechnung>(i + 1, 1).ID);
            else
                belege.push_back(Beleg<CLieferschein>(i + 1, 1).ID);
        }
        // Interleaved, so that each clerk's pieces lie between the others' in every index.
        std::vector<std::vector<unsigned>> stuecke(prozesse);
        for (int n = 0; n < prozesse * jeProzess; ++n) {
            CWare ware = fall.art == alr::Wareneingang ? Ware("A", 100) : Lagerware("A", 100);
            stuecke[n % prozesse].push_back(ware.ID);
        }
        CKreditor kreditoren[prozesse];
        for (int i = 0; i < prozesse; ++i) kreditoren[i].Seek(belege[fall.eigenerBeleg ? i : 0]);

        EXPECT_EQ(Refused(prozesse, stuecke,
                          [&](int i, CWare& ware) {
                              if (fall.art == alr::Wareneingang) return ware.WareneingangBuchen(&kreditoren[i]);
                              return ware.AddTo(fall.art, belege[fall.eigenerBeleg ? i : 0]) != 0;
                          }),
                  0);
        EXPECT_EQ(CountRows("warengeschichte", Format("ALRType=%d", fall.art)), prozesse * jeProzess);
    }
}

TEST_F(VieleSachbearbeiter, ADeliveryThatALockWaitTimeoutFailsIsRunAgainWholeUnlessTheHostOpenedTheTransaction) {
    // The clerk delivers the customer's two reserved pieces in one call. A colleague holds the second piece a little
    // longer than the clerk's server waits for a lock, so the first attempt fails after it has booked the first piece.
    // Inside the host's own transaction the host decides: the call fails, and that transaction with it.
    for (const bool host : {false, true}) {
        SCOPED_TRACE(host ? "in the host's transaction" : "in the library's own");
        const CAuftrag auftrag = Beleg<CAuftrag>(1, 1);
        const CLieferschein lieferschein = Beleg<CLieferschein>(1, 1);
        Ware("A", 100, {{alr::Wareneingang, 1}, {alr::Auftrag, auftrag.ID}});
        const CWare zweite = Ware("A", 100, {{alr::Wareneingang, 1}, {alr::Auftrag, auftrag.ID}});
        const std::string answer =
            WhileAColleagueHolds(Format("SELECT * FROM waren WHERE ID=%u FOR UPDATE", zweite.ID), [&] {
                CWare ware;
                std::optional<CTransaction> transaction;
                if (host) transaction.emplace(ware);
                const bool geliefert = ware.ReservierteWareAufLieferscheinBuchen(lieferschein.ID) &&
                                       (!transaction || transaction->Commit());
                return std::string(geliefert ? "delivered" : "refused");
            });
        EXPECT_EQ(answer, host ? "refused, 1 lines" : "delivered, 0 lines");
        EXPECT_EQ(CountRows("warengeschichte", Format("ALRType=%d", alr::Lieferschein)), host ? 0 : 2);
        EXPECT_EQ(CountRows("waren", "Lager=0"), host ? 0 : 2);
        Sql("DELETE FROM warengeschichte");
        Sql("DELETE FROM waren");
    }
}

TEST_F(VieleSachbearbeiter, TwoClerksDeliveringTheSamePiecesInOppositeOrdersBookEachOnce) {
    // The 30 pieces are reserved for two customers, for the second in the opposite order; each clerk delivers what
    // is reserved for his customer in one call, so that the two lock the pieces from opposite ends.
    const CAuftrag auftrag[] = {Beleg<CAuftrag>(1, 1), Beleg<CAuftrag>(2, 2)};
    const CLieferschein lieferschein[] = {Beleg<CLieferschein>(1, 1), Beleg<CLieferschein>(2, 2)};
    std::vector<CWare> stuecke;
    for (int i = 0; i < 30; ++i)
        stuecke.push_back(Ware("A", 100, {{alr::Wareneingang, 1}, {alr::Auftrag, auftrag[0].ID}}));
    for (auto stueck = stuecke.rbegin(); stueck != stuecke.rend(); ++stueck)
        EXPECT_TRUE(stueck->AddTo(alr::Auftrag, auftrag[1].ID));

    const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    // The one who meets the other's lock runs his call again and is then refused since the pieces are gone, not
    // for the deadlock, which says nothing.
    const auto answers = InProcesses(2, [&](int i) {
        ExpectSqlErrors();
        std::this_thread::sleep_until(start);
        testing::internal::CaptureStderr();
        const bool geliefert = CWare().ReservierteWareAufLieferscheinBuchen(lieferschein[i].ID);
        const std::string fehler = testing::internal::GetCapturedStderr();
        return Format("%s, %zu lines", geliefert ? "delivered" : "refused", std::ranges::count(fehler, '\n'));
    });
    EXPECT_THAT(answers, testing::UnorderedElementsAre("delivered, 0 lines", "refused, 0 lines"));
    EXPECT_THAT(
        SqlRows(Format("SELECT COUNT(*) FROM warengeschichte WHERE ALRType=%d GROUP BY IDWare", alr::Lieferschein)),
        testing::AllOf(testing::SizeIs(30), testing::Each("1")));
    EXPECT_EQ(CountRows("waren", "Lager=0"), 30);
}
