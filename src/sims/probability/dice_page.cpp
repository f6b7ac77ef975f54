// The Dice page: its controls, the run wiring, and showing the dice experiment.
#include "sims/probability/dice_page.h"

#include "controls.h"
#include "data_export.h"
#include "picture_box.h"
#include "sims/probability/die_faces.h"
#include "sims/probability/probability_report.h"
#include "sims/probability/tally_export.h"
#include "twips.h"

#include <QGroupBox>
#include <QPushButton>

namespace qx {
namespace {

// The reports and data files are named alike in every language.
const QString kDiceFileName = QStringLiteral("Probability Dice");

} // namespace

// buildDice() and buildCounts() must both have run before the first show(), which copies pixmaps
// from the hidden face labels and writes to the two read-outs.
DicePage::DicePage(const PageContext& context)
    : TallyPage(context, QStringLiteral("pageDice"), ProbabilityPageId::Dice) {
    buildDice();
    buildPlot({QStringLiteral("picDice_1"),
               QStringLiteral("picDiceLabel"),
               QStringLiteral("lblDiceTitle"),
               tr("Total On Dice"),
               {240, 2160, 5535, 3855},
               1800});
    buildCounts();
    const TallyBarLayout dice{QStringLiteral("hsbDice"),
                              QStringLiteral("lblDice"),
                              tr("How Many Dice?"),
                              DiceExperiment::kMaxDice,
                              1,
                              {}};
    const TallyBarLayout rolls{QStringLiteral("hsbRolls"),
                               QStringLiteral("lblRolls"),
                               tr("How Many Rolls?"),
                               DiceExperiment::kMaxRolls,
                               10,
                               {}};
    build(QStringLiteral("timRoll"), {QStringLiteral("Frame2"),
                                      {5880, 2880, 3135, 3255},
                                      {dice, rolls},
                                      QStringLiteral("cmdRollDice"),
                                      QStringLiteral("cmdClearDice"),
                                      QStringLiteral("cmdPrintDice"),
                                      tr("&Roll Dice")});
    connect(controls().print(), &QPushButton::clicked, this, &DicePage::printDice);

    attachDataExport(plot().picture(), ctx_.sim.services,
                     {kDiceFileName, [this] { return csvTable(); },
                      [this] { return plot().picture()->image(); }});
}

DicePage::~DicePage() = default;

// Draws the six faces once, at the pixel size of a die place, and keeps them in hidden labels.
// show() then copies a ready pixmap instead of painting a die on each roll.
void DicePage::buildDice() {
    const int side = tw(855);
    // The index is the face value itself, so slot 0 of imgDots_ stays null and a snapshot's faces
    // must lie in 1 to 6.
    for (int face = 1; face <= 6; ++face) {
        imgDots_[face] = new QLabel(canvas());
        imgDots_[face]->setObjectName(QStringLiteral("imgDots_%1").arg(face));
        imgDots_[face]->setPixmap(dieFace(face, side));
        imgDots_[face]->hide();
    }
    for (int i = 0; i < 5; ++i) {
        imgDice_[i] = new QLabel(canvas());
        imgDice_[i]->setObjectName(QStringLiteral("imgDice_%1").arg(i));
        placeTw(imgDice_[i], 480 + 1080 * i, 480, 855, 855);
    }
}

void DicePage::buildCounts() {
    QGroupBox* counts =
        makeFrame(canvas(), QStringLiteral("Frame3"), QString(), {5880, 600, 3135, 2055});
    counts->setFont(arialFont(10, true));
    // Each count under its caption, read with it.
    const auto count = [&](const QString& name, const QString& caption, int top) {
        // A block is a 300-high caption with its 420-high number directly below. The first runs
        // from 240 to 960 and the second from 1080 to 1800, which fits the frame's height of 2055.
        makeLabel(counts, name + QStringLiteral("Caption"), caption, {240, top, 2655, 300},
                  arialFont(10, true), Qt::AlignHCenter);
        // The caption goes into the Readout along with the label, so the number is named by the
        // same translated text that stands above it.
        return Readout{makeLabel(counts, name, QStringLiteral("0"), {240, top + 300, 2655, 420},
                                 arialFont(16, true), Qt::AlignHCenter),
                       caption};
    };
    lblNRolls_ = count(QStringLiteral("lblNRolls"), tr("Number of Rolls"), 240);
    lblTotal_ = count(QStringLiteral("lblTotal"), tr("Current Dice Total"), 1080);
}

// Draws from the snapshot passed in rather than from the model, so dice, roll count and total
// belong to the same moment.
void DicePage::show(const DiceState& s) {
    for (int place = 0; place < 5; ++place) {
        imgDice_[place]->setVisible(s.used[place]);
        // A die starts blank, so the first showing names it too.
        const QPixmap face = imgDots_[s.faces[place]]->pixmap();
        // Copies of a QPixmap share one cache key, so equal keys mean this place already shows
        // that face, and both the repaint and the renaming are skipped. A blank label's null
        // pixmap has a different key from a drawn face and so gets past this test.
        if (imgDice_[place]->pixmap().cacheKey() == face.cacheKey()) continue;
        imgDice_[place]->setPixmap(face);
        imgDice_[place]->setAccessibleName(tr("Die showing %1").arg(s.faces[place]));
    }
    lblNRolls_.show(diceRollsText(s.total));
    lblTotal_.show(diceTotalText(s.lastTotal));
    showControls(s);
}

CsvTable DicePage::csvTable() const {
    return tallyCsv("dice total", "rolls", model().state());
}

void DicePage::printDice() {
    DiceReport r;
    r.dice = model().dice();
    r.rolls = model().totalRolls();
    // The split is the last total of the first block. With two dice it is 7, so totals 2 to 7 go
    // to r.first and 8 to 12 to r.second; with five dice it is 17, giving 13 rows in each.
    const int split = DiceExperiment::reportSplit(r.dice);
    for (const TallyRow& row : model().state().rows)
        (row.value <= split ? r.first : r.second).push_back({row.value, row.actual, row.theory});
    r.plot = plot().bufferImage();
    r.axis = plot().axisImage();
    // The callback reads r by reference, so it must not be kept beyond this call.
    printReport(ctx_.sim.services, window(), tr("Print Dice Results"), kDiceFileName,
                PageOrientation::Portrait, [&r](PrintJob& job) { drawDiceReport(job.page(), r); });
}

} // namespace qx
