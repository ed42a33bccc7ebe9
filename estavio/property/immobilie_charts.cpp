/*
 * Gives the six report charts their German default titles and explanations, and makes their
 * separately named members reachable by number. The constructor runs through the chart numbers and
 * writes each table row through the references that `Grafik` returns. Table and switch therefore
 * have to follow the same enum order.
 */
#include "estavio/property/immobilie_charts.h"

namespace {

// Plain pointers to string literals, so the table can be `constexpr`; the literals live as long as
// the program.
struct BuiltInTexts {
    const char* titel;
    const char* text;
};

// Rows are matched by position only: row 3, "Miet- & Kostenentwicklung", lands in
// `ChartMietentwicklung`. A new enumerator without a row would leave null pointers here, which
// must not be assigned to a `std::string`.
constexpr BuiltInTexts builtInTexts[ImmobilieCharts::ChartCount] = {
    {"Gewinnentwicklung",
     "Das Schaubild zeigt im jeweiligen Jahr den beim Verkauf der Immobilien zu erwartenden Gewinn.\r\n"
     "Hierbei wird dem angenommenen Verkehrswert die Summe aus eingesetztem Eigenkapital, kumuliertem Aufwand und "
     "verbliebener Restschuld gegenübergestellt."},
    {"Zinsen & Tilgung",
     "Die Grafik zeigt den Verlauf der zu zahlenden Zinsen und der eingesetzten Tilgungsrate.\r\n"
     "Bei einem annuitätisch getilgten Darlehen bildet die Summe aus Zinsen und Tilgung die \"Annuität\".\r\n"
     "Wird ein Darlehen endfällig getilgt (z.B. Tilgung per Kapitallebensversicherung), werden die Zinsen über die "
     "gesamte Laufzeit in voller Höhe gezahlt und können bei Vermietung steuerlich als Aufwand geltend gemacht "
     "werden."},
    {"Steuerlicher Vergleich",
     "Der hintere Teil der Grafik zeigt die steuerliche Belastung ohne Erwerb der Immobilien.\r\n"
     "Im vorderen Teil der Grafik ist die durch die Steuervorteile der Immobilien reduzierte Steuerlast "
     "dargestellt.\r\n"
     "Vergleicht man nun die beiden Grafiken, kann man die sich für den Käufer ergebende Steuerersparnis ablesen."},
    {"Miet- & Kostenentwicklung",
     "Das Diagramm verdeutlicht den Vorteil kontinuierlich steigender Mieteinnahmen im Vergleich zu den ebenfalls "
     "steigenden Kosten für Instandhaltung und Verwaltung.\r\n"
     "Da die Mieteinnahmen die Kosten übersteigen, wird die Kluft zwischen Miete und Kosten mit der Zeit größer."},
    {"Gesamtaufwand / Objektwert",
     "Das Schaubild zeigt die Entwicklung des Verkehrswerts der Immobilie im Vergleich zum Gesamtaufwand bei Kauf.\r\n"
     "Der Gesamtaufwand liegt anfangs um die mit dem Erwerb der Immobilien anfallenden Nebenkosten (zum Beispiel "
     "3,5 &#x25; Grunderwerbsteuer, Disagio, etc.) höher.\r\n"
     "Durch Wertsteigerungen / Werterhalt liegt der Objektwert nach wenigen Jahren über dem ursprünglichen "
     "Gesamtaufwand."},
    {"Restschuld / Objektwert",
     "Die Gegenüberstellung von Restschuld und Verkehrswert ermöglicht eine Bewertung der Liquidität bei Verkauf."},
};

}  // namespace

ImmobilieCharts::ImmobilieCharts() {
    for (int index = 0; index < ChartCount; ++index) {
        // The descriptor is a temporary, but its members are references, so the assignment changes
        // this object's own string.
        Grafik(index).Titel = builtInTexts[index].titel;
        Grafik(index).Text = builtInTexts[index].text;
    }
}

// The result stays bound to this object: copies of it refer to the same members, and it must not
// outlive the object.
ImmobilieCharts::ChartDescriptor ImmobilieCharts::Grafik(int index) {
    switch (index) {
        case ChartGewinnentwicklung:
            return {GrafikGewinnentwicklungDrucken, GrafikGewinnentwicklungTitel, GrafikGewinnentwicklungText};
        case ChartZinsenTilgung: return {GrafikZinsenTilgungDrucken, GrafikZinsenTilgungTitel, GrafikZinsenTilgungText};
        case ChartSteuerlicherVergleich:
            return {GrafikSteuerlicherVergleichDrucken, GrafikSteuerlicherVergleichTitel,
                    GrafikSteuerlicherVergleichText};
        case ChartMietentwicklung:
            return {GrafikMietentwicklungDrucken, GrafikMietentwicklungTitel, GrafikMietentwicklungText};
        case ChartGesamtaufwand: return {GrafikGesamtaufwandDrucken, GrafikGesamtaufwandTitel, GrafikGesamtaufwandText};
        // `ChartRestschuld` (5) arrives here, as would -1 or 6. A chart added without its own case
        // would also do so, and the constructor would then overwrite the texts of this one.
        default: return {GrafikRestschuldDrucken, GrafikRestschuldTitel, GrafikRestschuldText};
    }
}
