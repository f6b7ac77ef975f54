// The three printed Probability reports (coins, dice, marbles): a header, the section
// title, a summary line, a table centred under its column titles, and the picture of
// the plot or board in a frame.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <vector>

namespace qx {

class Surface;

using ReportRow = std::array<int, 3>; // the three numbers of one table row

struct CoinReport {
    int coins = 1;               // coins tossed together
    int flips = 0;               // tosses counted
    std::vector<ReportRow> rows; // heads, actual, theory for k = 0..n
    QImage plot;                 // the plot's hidden buffer
    QImage axis;                 // the axis strip under it
};

struct DiceReport {
    int dice = 1;                  // dice rolled together
    int rolls = 0;                 // rolls counted
    std::vector<ReportRow> first;  // total, actual, theory for s = n..m
    std::vector<ReportRow> second; // s = m + 1 .. 6n
    QImage plot;
    QImage axis;
};

struct MarbleReport {
    int marbles = 0;             // marbles landed in the batch
    std::vector<ReportRow> rows; // bin number, actual, theory
    QImage board;
};

// The header line every report begins with.
QString probabilityHeader();

void drawCoinReport(Surface& page, const CoinReport& report);
void drawDiceReport(Surface& page, const DiceReport& report);
void drawMarbleReport(Surface& page, const MarbleReport& report);

} // namespace qx
