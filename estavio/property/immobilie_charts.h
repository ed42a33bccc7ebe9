#pragma once

#include <string>

/// The six charts of the report: whether each is printed, its title and the explanation below it.
struct ImmobilieCharts {
    /// In the order of printing.
    enum ChartIndex {
        ChartGewinnentwicklung,
        ChartZinsenTilgung,
        ChartSteuerlicherVergleich,
        ChartMietentwicklung,
        ChartGesamtaufwand,
        ChartRestschuld,
        ChartCount
    };

    /// The three members of one chart.
    struct ChartDescriptor {
        int& Drucken;
        std::string& Titel;
        std::string& Text;  ///< Lines end in CR LF; it may hold HTML entities.
    };

    ImmobilieCharts();

    /// Chart 0 to `ChartCount` - 1; any other index gives the last.
    ChartDescriptor Grafik(int index);

    int GrafikGewinnentwicklungDrucken = 1;
    std::string GrafikGewinnentwicklungTitel;
    std::string GrafikGewinnentwicklungText;

    int GrafikZinsenTilgungDrucken = 1;
    std::string GrafikZinsenTilgungTitel;
    std::string GrafikZinsenTilgungText;

    int GrafikSteuerlicherVergleichDrucken = 1;
    std::string GrafikSteuerlicherVergleichTitel;
    std::string GrafikSteuerlicherVergleichText;

    int GrafikMietentwicklungDrucken = 1;
    std::string GrafikMietentwicklungTitel;
    std::string GrafikMietentwicklungText;

    int GrafikGesamtaufwandDrucken = 1;
    std::string GrafikGesamtaufwandTitel;
    std::string GrafikGesamtaufwandText;

    int GrafikRestschuldDrucken = 1;
    std::string GrafikRestschuldTitel;
    std::string GrafikRestschuldText;
};
