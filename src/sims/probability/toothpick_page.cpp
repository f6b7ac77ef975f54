// The Toothpicks page: its controls, the run wiring, and drawing each toothpick onto
// the persistent board picture (the board is never redrawn whole during a run).
#include "sims/probability/toothpick_page.h"

#include "controls.h"
#include "data_export.h"
#include "format.h"
#include "palette.h"
#include "picture_box.h"
#include "scroll_bar.h"
#include "twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace qx {

ToothpickPage::ToothpickPage(const PageContext& context)
    : RunPage(context, QStringLiteral("pageToothpicks"), ProbabilityPageId::Toothpicks) {
    buildControls();
}

ToothpickPage::~ToothpickPage() = default;

void ToothpickPage::buildControls() {
    picPick_ = makePicture(canvas(), QStringLiteral("picPick"), {480, 735, 5175, 5535}, Qt::black,
                           true, tr("Toothpick board"));

    QFrame* panel = makePanel(canvas(), QStringLiteral("SSPanel1"), {6000, 960, 3135, 1815});
    // The panel is filled in the window colour as its opaque read-outs are, so they show
    // no boxes of their own on the page's lighter ground.
    panel->setAutoFillBackground(true);
    const QFont font = arialFont(11, true);
    const auto readout = [&](const QString& name, const QString& caption, int top, int split) {
        makeLabel(panel, name + QStringLiteral("Caption"), caption, {240, top, split - 240, 375},
                  font);
        QLabel* value = makeLabel(panel, name, QString(), {split, top, 2895 - split, 375}, font,
                                  Qt::AlignRight);
        // Opaque, so a new count repaints the label alone and not the panel and page under it.
        value->setAutoFillBackground(true);
        keepSize(value);
        return Readout{value, caption};
    };
    lblDrops_ = readout(QStringLiteral("lblDrops"), tr("Dropped (D)"), 240, 1680);
    lblHits_ = readout(QStringLiteral("lblHits"), tr("Crossed (C)"), 720, 1680);
    lblPI_ = readout(QStringLiteral("lblPI"), tr("2D/C ="), 1200, 1320);

    QGroupBox* controls = makeFrame(canvas(), QStringLiteral("Frame1"), tr("Drop How Many?"),
                                    {6000, 3000, 3135, 2295});
    controls->setFont(arialFont(10, true));
    lblGroup_ = {makeLabel(controls, QStringLiteral("lblGroup"), QStringLiteral("1"),
                           {240, 330, 2655, 300}, font, Qt::AlignHCenter),
                 tr("Drop How Many?")};
    hsbGroup_ = makeScrollBar(controls, QStringLiteral("hsbGroup"), lblGroup_.caption,
                              Qt::Horizontal, {240, 690, 2655, 255}, 1, ToothpickDrop::kMaxGroup, 1,
                              10, [this](int v) { setPickCount(v); });
    setShownValue(
        hsbGroup_, [](int n) { return n; }, 0);
    cmdDrop_ = makeButton(controls, QStringLiteral("cmdDrop"), tr("&Drop"), {240, 1110, 1275, 495});
    cmdClear_ =
        makeButton(controls, QStringLiteral("cmdClear"), tr("&Clear"), {1620, 1110, 1275, 495});
    helpExit_ = {controls, 240, 1680};

    wireRun({QStringLiteral("timDrop"),
             cmdDrop_,
             cmdClear_,
             tr("&Drop"),
             {cmdClear_, hsbGroup_},
             true});
    attachDataExport(picPick_, ctx_.sim.services,
                     {QStringLiteral("Probability Toothpicks"), [this] { return csvTable(); }, {}});
}

QSize ToothpickPage::boardSize() const {
    const QSizeF px = picPick_->surface().deviceSize();
    return {static_cast<int>(px.width()), static_cast<int>(px.height())};
}

void ToothpickPage::setPickCount(int n) {
    command([n](ProbabilityModel& m) { m.setPickCount(n); });
    lblGroup_.label->repaint();
    focusAfterBar(cmdDrop_);
}

void ToothpickPage::show(const ToothpickState& s) {
    const QSignalBlocker block(hsbGroup_);
    hsbGroup_->setValue(s.perRun);
    lblGroup_.show(formatMask(s.perRun, "###"));
    lblDrops_.show(pickCountText(s.drops));
    lblHits_.show(pickCountText(s.crosses));
    lblPI_.show(pickEstimateText(s));
    showRun(s.run);
}

void ToothpickPage::drawLines() {
    Surface& s = picPick_->surface();
    s.cls();
    for (int i = 0; i < ToothpickDrop::kLines; ++i) {
        drawLine(s, i, 0, model().width());
        coveredSpans_[static_cast<std::size_t>(i)].clear();
    }
}

void ToothpickPage::drawLine(Surface& s, int i, double from, double to) {
    const double y = model().lineY(i);
    s.line(from, y, to, y, QColor(255, 255, 255));
}

void ToothpickPage::drawToothpick(const Toothpick& t) {
    // Asked for once: the picture checks its size each time it hands out its surface.
    Surface& s = picPick_->surface();
    s.setDrawWidth(2);
    s.line(t.x1, t.y1, t.x2, t.y2, qbColor(t.colour));
    s.setDrawWidth(1);
    // Lines 0..linesRedrawn-1 are drawn again across the board over the toothpick. A line
    // drawn over itself keeps its pixels (pictures are drawn without smoothing), so only
    // the spans toothpicks covered since it was last drawn can change: drawing just those
    // gives the same picture, and a repaint around the toothpick instead of strips across
    // the whole board on every drop.
    constexpr double kReach = 3;       // the toothpick's pen and rounding, pixels
    constexpr std::size_t kSpans = 64; // beyond this many, the whole line is drawn again
    const double left = std::min(t.x1, t.x2) - kReach, right = std::max(t.x1, t.x2) + kReach;
    const double top = std::min(t.y1, t.y2) - kReach, bottom = std::max(t.y1, t.y2) + kReach;
    const double width = model().width();
    for (int i = 0; i < ToothpickDrop::kLines; ++i) {
        auto& spans = coveredSpans_[static_cast<std::size_t>(i)];
        const double y = model().lineY(i);
        if (y >= top && y <= bottom) {
            if (spans.size() < kSpans)
                spans.emplace_back(std::max(0.0, left), std::min(width, right));
            else
                spans.assign(1, {0.0, width});
        }
        if (i >= t.linesRedrawn) continue;
        for (const auto& [from, to] : spans)
            drawLine(s, i, from, to);
        spans.clear();
    }
}

CsvTable ToothpickPage::csvTable() const {
    CsvTable t;
    // The header is part of the file's format: the same in every language.
    t.header = {"drop", "x1 (px)", "y1 (px)", "x2 (px)", "y2 (px)", "crossed", "crossings", "2D/C"};
    int drop = 0, crossings = 0;
    for (const Toothpick& p : model().record()) {
        ++drop;
        crossings += p.crossed;
        t.rows.push_back({csvNumber(drop, 0), csvNumber(p.x1, 2), csvNumber(p.y1, 0),
                          csvNumber(p.x2, 2), csvNumber(p.y2, 0), csvNumber(p.crossed, 0),
                          csvNumber(crossings, 0),
                          crossings ? csvNumber(2.0 * drop / crossings, 7) : std::string("0")});
    }
    return t;
}

} // namespace qx
