// The Marbles page: its controls, the run wiring and the board drawing in twips.
#include "sims/probability/marble_page.h"

#include "controls.h"
#include "data_export.h"
#include "palette.h"
#include "picture_box.h"
#include "sims/probability/probability_report.h"
#include "twips.h"

#include <QGroupBox>
#include <QPushButton>

namespace qx {
namespace {

// The reports and data files are named alike in every language.
const QString kMarblesFileName = QStringLiteral("Probability Marbles");

} // namespace

// Builds the controls only. geometry_ stays null until open(), so nothing may be drawn on the
// board, nor geometry() called, before that.
MarblePage::MarblePage(const PageContext& context)
    : RunPage(context, QStringLiteral("pageMarbles"), ProbabilityPageId::Marbles) {
    buildControls();
}

MarblePage::~MarblePage() = default;

void MarblePage::buildControls() {
    picTriangle_ = makePicture(canvas(), QStringLiteral("picTriangle"), {600, 600, 4095, 5775},
                               Qt::white, false, tr("Marble board"));

    fraMarbles_ =
        makeFrame(canvas(), QStringLiteral("fraMarbles"), frameCaption(0), {5400, 840, 3375, 4935});
    fraMarbles_->setFont(arialFont(10, true));
    makeLabel(fraMarbles_, QStringLiteral("lblBinActualTitle"), tr("Actual"), {1320, 330, 855, 300},
              arialFont(10, true), Qt::AlignHCenter);
    makeLabel(fraMarbles_, QStringLiteral("lblBinTheoryTitle"), tr("Theory"), {2280, 330, 855, 300},
              arialFont(10, true), Qt::AlignHCenter);
    for (int b = 0; b < 6; ++b) {
        // Row b sits 360 twips below the one before: bin 1 at 720, bin 6 at 2520. That last row
        // ends at 2820, just above the Drop button at 3000, so a taller step or a seventh row
        // would run into the buttons.
        const int top = 720 + 360 * b;
        makeLabel(fraMarbles_, QStringLiteral("lblBinCaption_%1").arg(b), tr("Bin %1").arg(b + 1),
                  {240, top, 975, 300}, arialFont(10, true));
        lblBin_[b] = {makeLabel(fraMarbles_, QStringLiteral("lblBin_%1").arg(b),
                                QStringLiteral("0"), {1320, top, 855, 300}, arialFont(10),
                                Qt::AlignHCenter),
                      tr("Bin %1, Actual").arg(b + 1)};
        lblMT_[b] = {makeLabel(fraMarbles_, QStringLiteral("lblMT_%1").arg(b), QStringLiteral("0"),
                               {2280, top, 855, 300}, arialFont(10), Qt::AlignHCenter),
                     tr("Bin %1, Theory").arg(b + 1)};
    }
    cmdDropBall_ =
        makeButton(fraMarbles_, QStringLiteral("cmdDropBall"), tr("&Drop"), {360, 3000, 2655, 495});
    cmdClearBall_ = makeButton(fraMarbles_, QStringLiteral("cmdClearBall"), tr("&Clear"),
                               {360, 3600, 1275, 495});
    cmdPrintBall_ = makeButton(fraMarbles_, QStringLiteral("cmdPrintBall"), tr("&Print"),
                               {1740, 3600, 1275, 495});
    helpExit_ = {fraMarbles_, 360, 4200};

    // The button pointers are copied into the wiring here, so this has to follow their creation;
    // earlier it would pass on nulls.
    wireRun({QStringLiteral("timDropBall"),
             cmdDropBall_,
             cmdClearBall_,
             tr("&Drop"),
             {cmdClearBall_, cmdPrintBall_},
             true});
    connect(cmdPrintBall_, &QPushButton::clicked, this, &MarblePage::cmdPrintBallClick);

    // The table is built when the function is called, not now, so an export carries the numbers of
    // that moment. The board picture and the frame share the same table and file name.
    const auto table = [this] { return csvTable(); };
    attachDataExport(picTriangle_, ctx_.sim.services, {kMarblesFileName, table, {}});
    attachDataExport(fraMarbles_, ctx_.sim.services, {kMarblesFileName, table, {}});
}

// The order matters: the surface gets its twip scale first, the lattice is cut from that same
// size, and only then can drawBoard() use geometry_. Calling it again replaces the lattice and
// wipes the marbles from the picture.
void MarblePage::open() {
    Surface& s = picTriangle_->surface();
    const QSizeF px = s.deviceSize();
    const double w = px.width() * kTwipsPerPixel, h = px.height() * kTwipsPerPixel;
    s.scale(0, 0, w, h); // the board keeps the twip as its unit
    geometry_ = std::make_unique<MarbleGeometry>(w, h);
    drawBoard();
}

void MarblePage::show(const MarbleState& state) {
    // The caption serves twice, as the frame's title and inside the accessible name of the table,
    // so both always state the same count.
    const QString caption = frameCaption(state.marbles);
    fraMarbles_->setTitle(caption);
    const QString tableName = tr("Table of bins, %1").arg(caption);
    // The name is set only when it differs, so that a snapshot with an unchanged count does not
    // announce a new name to assistive tools.
    if (fraMarbles_->accessibleName() != tableName) fraMarbles_->setAccessibleName(tableName);
    for (int b = 0; b < 6; ++b) {
        // Both columns come from the snapshot, where theory is already rounded to whole marbles;
        // nothing is calculated here.
        lblBin_[b].show(marbleCountText(state.bins[b]));
        lblMT_[b].show(marbleCountText(state.theory[b]));
    }
    showRun(state.run);
}

// The radius is half a row, so marbles stacked one row apart in a bin touch without overlapping.
// The outline uses the surface's current draw width, which drawBoard() leaves at 1.
void MarblePage::drawMarble(const DrawMarble& m) {
    Surface& s = picTriangle_->surface();
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(qbColor(m.colour));
    // The picture repaints the circle's place on the loop's next pass, which nothing
    // holds up: the board's sounds never wait.
    s.circle(geometry_->x(m.col), geometry_->y(m.row), geometry_->marbleRadius(),
             QColor(Qt::black));
}

// Fill and outline both take the background colour, otherwise a black ring would remain. It clears
// the marble only if given the place where it was drawn, which is why the model erases before it
// changes the row or column.
void MarblePage::eraseMarble(const EraseMarble& m) {
    Surface& s = picTriangle_->surface();
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(s.backColor());
    s.circle(geometry_->x(m.col), geometry_->y(m.row), geometry_->marbleRadius(), s.backColor());
}

// Needs geometry_ from open(). Clearing the surface removes the stacked marbles along with
// everything else, so the fixed parts are all drawn anew.
void MarblePage::drawBoard() {
    Surface& s = picTriangle_->surface();
    s.cls();
    s.setDrawWidth(3);
    for (const BoardSegment& seg : geometry_->lines())
        s.line(seg.x1, seg.y1, seg.x2, seg.y2, QColor(Qt::black));
    // Back to a thin pen after the thick walls: the pegs below and every later marble are outlined
    // with this width.
    s.setDrawWidth(1);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(Qt::white);
    for (const BoardPoint& peg : geometry_->pegs())
        s.circle(peg.x, peg.y, MarbleGeometry::kPegRadius, QColor(Qt::black));
    // The font must be set before the numbers are measured, because the centring below depends on
    // their width and height in it.
    s.setFont(arialFont(10, true));
    s.setForeColor(Qt::black);
    for (int b = 0; b < MarbleGeometry::kBins; ++b) {
        const QString number = QString::number(b + 1);
        const BoardPoint at = geometry_->binLabel(b);
        // Printing starts at the text's top left corner, so half its size is taken off to centre
        // the number on the label point.
        s.setCurrent(at.x - 0.5 * s.textWidth(number), at.y - 0.5 * s.textHeight(number));
        s.print(number);
    }
}

// The text is chosen at run time, so tr() can find it only because marbleCaption() marks its
// strings for this class's context, qx::MarblePage. The count is filled in after translation,
// which lets a translation put %1 where it likes.
QString MarblePage::frameCaption(int marbles) {
    return tr(marbleCaption(marbles)).arg(marbles);
}

// Reads the model's state rather than the labels. Bins are numbered from 1 as on the page, and the
// header stays the same in every language.
CsvTable MarblePage::csvTable() const {
    const MarbleState& state = model().state();
    CsvTable t;
    t.header = {"bin", "actual (marbles)", "theory (marbles)"};
    for (int b = 0; b < MarbleBoard::kBins; ++b)
        t.rows.push_back(
            {csvNumber(b + 1, 0), csvNumber(state.bins[b], 0), csvNumber(state.theory[b], 0)});
    return t;
}

void MarblePage::cmdPrintBallClick() {
    const MarbleState& state = model().state();
    MarbleReport r;
    r.marbles = state.marbles;
    for (int b = 0; b < 6; ++b)
        r.rows.push_back({b + 1, state.bins[b], state.theory[b]});
    // The image is a picture of the board as it stands, so the stacked marbles appear in the
    // report beside the counts read above.
    r.board = picTriangle_->image();
    // The drawing function holds a reference to the local report, so it must not be kept or run
    // after this method returns.
    printReport(ctx_.sim.services, window(), tr("Print Marbles Results"), kMarblesFileName,
                PageOrientation::Portrait,
                [&r](PrintJob& job) { drawMarbleReport(job.page(), r); });
}

} // namespace qx
