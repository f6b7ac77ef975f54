// The Coins page: its controls, the run wiring, and showing the coin experiment.
#include "sims/probability/coin_page.h"

#include "controls.h"
#include "data_export.h"
#include "number_text.h"
#include "picture_box.h"
#include "sims/probability/coin_shape.h"
#include "sims/probability/probability_report.h"
#include "sims/probability/readable_red.h"
#include "sims/probability/tally_export.h"
#include "sims/probability/totals_frame.h"
#include "twips.h"

#include <QEvent>
#include <QPushButton>

namespace qx {
namespace {

// Builds the coin page's widgets once, then repaints them from a TallyState snapshot in show().
// The constructor lays out coins, plot, table and run controls. Tosses and counts live in the
// model; the page reads them for display, CSV and print and keeps no tally of its own. The Theory
// column's colour is worked out apart from show(), when the table is built and again when the
// theme or parent changes.
const QColor kHeadsColour(255, 0, 0);
const QColor kTailsColour(0, 0, 255);
// The letters sit on white discs; pure red reads too faint there for a letter.
const QColor kHeadsLetter = readableRed(Qt::white, Qt::black);
// The reports and data files are named alike in every language.
const QString kCoinsFileName = QStringLiteral("Probability Coins");

} // namespace

// buildCoins() and buildTable() must both have run before the first show(), which dereferences
// their widgets without a null check.
CoinPage::CoinPage(const PageContext& context)
    : TallyPage(context, QStringLiteral("pageCoins"), ProbabilityPageId::Coins) {
    buildCoins();
    buildPlot({QStringLiteral("picCoin_1"),
               QStringLiteral("picCoinLabel"),
               QStringLiteral("Label3_0"),
               tr("Number of Heads"),
               {240, 2280, 5535, 3855},
               1920});
    buildTable();
    const TallyBarLayout coins{QStringLiteral("hsbCoin"),
                               QStringLiteral("lblCoin"),
                               tr("How Many Coins?"),
                               CoinExperiment::kMaxCoins,
                               1,
                               {}};
    const TallyBarLayout flips{QStringLiteral("hsbFlips"),
                               QStringLiteral("lblFlips"),
                               tr("How Many Flips?"),
                               CoinExperiment::kMaxFlips,
                               10,
                               {}};
    build(QStringLiteral("timFlip"), {QStringLiteral("Frame7"),
                                      {6000, 3240, 3135, 3255},
                                      {coins, flips},
                                      QStringLiteral("cmdFlip"),
                                      QStringLiteral("cmdClearCoin"),
                                      QStringLiteral("cmdPrintCoin"),
                                      tr("&Flip Coins")});
    connect(controls().print(), &QPushButton::clicked, this, &CoinPage::printCoins);

    const auto table = [this] { return csvTable(); };
    attachDataExport(plot().picture(), ctx_.sim.services,
                     {kCoinsFileName, table, [this] { return plot().picture()->image(); }});
    // The frame offers the same table and file name as the plot, but an empty image callback, as
    // it has no picture to save.
    attachDataExport(fraCoin_, ctx_.sim.services, {kCoinsFileName, table, {}});
}

// No deletes are needed for the coin shapes: they are created with canvas() as parent, and Qt
// deletes children with their parent.
CoinPage::~CoinPage() = default;

void CoinPage::buildCoins() {
    for (int i = 0; i < 5; ++i) {
        shpCoin_[i] = new CoinShape(canvas());
        shpCoin_[i]->setObjectName(QStringLiteral("shpCoin_%1").arg(i));
        placeTw(shpCoin_[i], 360 + 1080 * i, 600, 975, 855);
        // The 390-square label is centred on its 975 x 855 coin: (975 - 390) / 2 gives 292 across,
        // and 600 + (855 - 390) / 2 gives 832 down. The style sheet's radius of half the side
        // turns the square into a disc. Move the coin and these offsets must move too.
        lblHorT_[i] =
            makeLabel(canvas(), QStringLiteral("lblHorT_%1").arg(i), QString(),
                      {360 + 1080 * i + 292, 832, 390, 390}, arialFont(14, true), Qt::AlignHCenter);
        lblHorT_[i]->setStyleSheet(
            QStringLiteral("background: white; border-radius: %1px;").arg(tw(390) / 2));
        keepSize(lblHorT_[i]);
    }
}

void CoinPage::buildTable() {
    fraCoin_ = new TotalsFrame(frameCaption(0), canvas());
    fraCoin_->setObjectName(QStringLiteral("fraCoin"));
    placeTw(fraCoin_, 6000, 480, 3135, 2775);
    fraCoin_->setFont(arialFont(10, true));
    // The column titles start low enough to clear the frame's line under its caption.
    const QString titles[] = {tr("Heads"), tr("Actual"), tr("Theory")};
    const QString names[] = {QStringLiteral("lblHeadsTitle"), QStringLiteral("lblActualTitle"),
                             QStringLiteral("lblTheoryTitle")};
    // Titles start at 240, 1140 and 2040, the same left edges and width the three cells of each
    // row use below.
    for (int c = 0; c < 3; ++c)
        makeLabel(fraCoin_, names[c], titles[c], {240 + 900 * c, 270, 855, 240},
                  arialFont(10, true), Qt::AlignHCenter);
    // Six rows, for 0 to 5 heads, are made up front whatever the coin count; show() hides those
    // the snapshot has no entry for.
    for (int k = 0; k <= 5; ++k) {
        const int top = 480 + 360 * k;
        lblNH_[k] = makeLabel(fraCoin_, QStringLiteral("lblNH_%1").arg(k), QString::number(k),
                              {240, top, 855, 300}, arialFont(10), Qt::AlignHCenter);
        lblHA_[k] = {makeLabel(fraCoin_, QStringLiteral("lblHA_%1").arg(k), QStringLiteral("0"),
                               {1140, top, 855, 300}, arialFont(10), Qt::AlignHCenter),
                     tr("Heads %1, Actual").arg(k)};
        lblHT_[k] = {makeLabel(fraCoin_, QStringLiteral("lblHT_%1").arg(k), QStringLiteral("0"),
                               {2040, top, 855, 300}, arialFont(10), Qt::AlignHCenter),
                     tr("Heads %1, Theory").arg(k)};
        keepSize(lblHA_[k].label);
        keepSize(lblHT_[k].label);
    }
    colourTheory();
}

// Setting the labels' palettes cannot loop back through the page's changeEvent(), because Qt sends
// each label's palette change to that label and not to its parents.
void CoinPage::colourTheory() {
    // Red as the theory curve, in a shade that reads on the page under the table.
    const QColor red =
        readableRed(pageGround(fraCoin_), fraCoin_->palette().color(QPalette::WindowText));
    for (const Readout& theory : lblHT_) {
        // Starting from the label's current palette keeps its other colours; only the text role is
        // replaced.
        QPalette pal = theory.label->palette();
        pal.setColor(QPalette::WindowText, red);
        theory.label->setPalette(pal);
    }
}

void CoinPage::changeEvent(QEvent* event) {
    TallyPage::changeEvent(event);
    const QEvent::Type type = event->type();
    // fraCoin_ is null until buildTable() runs, so events that arrive earlier are passed to the
    // base class and otherwise ignored. A parent change counts as well, since the ground behind
    // the table may then differ.
    if (fraCoin_ && (type == QEvent::PaletteChange || type == QEvent::StyleChange ||
                     type == QEvent::ParentChange))
        colourTheory();
}

void CoinPage::show(const TallyState& s) {
    for (int place = 0; place < 5; ++place) {
        shpCoin_[place]->setVisible(s.used[place]);
        lblHorT_[place]->setVisible(s.used[place]);
        // Faces travel in the snapshot as plain ints: 1 is heads, and any other value is drawn as
        // tails.
        const bool heads = s.faces[place] == static_cast<int>(CoinFace::Heads);
        shpCoin_[place]->setFillColor(heads ? kHeadsColour : kTailsColour);
        // The letter starts blank, so the first showing sets its colour and name too.
        QLabel* letter = lblHorT_[place];
        //: The letter on a coin that shows heads, the first letter of "Heads".
        const QString headsLetter = tr("H");
        //: The letter on a coin that shows tails, the first letter of "Tails".
        const QString tailsLetter = tr("T");
        const QString text = heads ? headsLetter : tailsLetter;
        // An unchanged letter skips the palette and name work. The visibility and fill colour are
        // set above this test, so they still follow the snapshot when the letter stays the same.
        if (letter->text() == text) continue;
        letter->setText(text);
        QPalette pal = letter->palette();
        pal.setColor(QPalette::WindowText, heads ? kHeadsLetter : kTailsColour);
        letter->setPalette(pal);
        // The second argument gives translators an entry separate from the column title "Heads".
        letter->setAccessibleName(heads ? tr("Heads", "the side a coin shows")
                                        : tr("Tails", "the side a coin shows"));
    }
    fraCoin_->setCaption(frameCaption(s.total));
    // The name is built from the caption read back from the frame, so setCaption() has to come
    // first.
    const QString tableName = tr("Table of heads, %1").arg(fraCoin_->caption());
    if (fraCoin_->accessibleName() != tableName) fraCoin_->setAccessibleName(tableName);
    for (int k = 0; k <= 5; ++k) {
        // Guards the s.rows[k] reads below: with four rows, k = 0 to 3 are filled in and k = 4 and
        // 5 are hidden.
        const bool used = k < static_cast<int>(s.rows.size());
        lblNH_[k]->setVisible(used);
        lblHA_[k].label->setVisible(used);
        lblHT_[k].label->setVisible(used);
        if (!used) continue;
        lblHA_[k].show(tallyActualText(s.rows[k].actual));
        lblHT_[k].show(masked(s.rows[k].theory, "###0"));
    }
    showControls(s);
}

QString CoinPage::frameCaption(int total) {
    // The text is translated with its "%1" still in place and the number goes in afterwards;
    // filling it first would make a key that no translation matches.
    return tr(kCoinFrameCaption).arg(total);
}

CsvTable CoinPage::csvTable() const {
    return tallyCsv("heads", "tosses", model().state());
}

void CoinPage::printCoins() {
    CoinReport r;
    r.coins = model().coins();
    r.flips = model().totalFlips();
    for (const TallyRow& row : model().state().rows)
        r.rows.push_back({row.value, row.actual, row.theory});
    r.plot = plot().bufferImage();
    r.axis = plot().axisImage();
    // The callback holds r by reference, so it is valid only until this method returns.
    printReport(ctx_.sim.services, window(), tr("Print Coins Results"), kCoinsFileName,
                PageOrientation::Portrait, [&r](PrintJob& job) { drawCoinReport(job.page(), r); });
}

} // namespace qx
