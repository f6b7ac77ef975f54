// Filling and drawing the Robotics report from the arm's state.
#include "sims/robotics/robotics_report.h"

#include "format.h"
#include "number_text.h"
#include "surface.h"

#include <QCoreApplication>

namespace qx {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("RoboticsReport", text);
}

QString num(int v) {
    return QString::fromStdString(numberText(v));
}

QString modeCaption(int mode) {
    static const char* const captions[] = {QT_TRANSLATE_NOOP("RoboticsReport", "Forward"),
                                           QT_TRANSLATE_NOOP("RoboticsReport", "Inverse"),
                                           QT_TRANSLATE_NOOP("RoboticsReport", "Path")};
    return tr(captions[mode]);
}

QString orderText(int order, int elbow) {
    static const char* const first[] = {QT_TRANSLATE_NOOP("RoboticsReport", "A1 First"),
                                        QT_TRANSLATE_NOOP("RoboticsReport", "A2 First")};
    static const char* const keep[] = {QT_TRANSLATE_NOOP("RoboticsReport", "A2 > 0"),
                                       QT_TRANSLATE_NOOP("RoboticsReport", "A2 < 0")};
    QString t = order == kTogether ? tr("Move Angles Together - ")
                                   : tr("Move ") + tr(first[order]) + tr(" - ");
    t += elbow == kShortest ? tr("Choose A2 for Shortest Motion") : tr("Keep ") + tr(keep[elbow]);
    return t;
}

QString directionText(int a1, int a2) {
    static const char* const joint1[] = {
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A1 Counterclockwise - "),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A1 Clockwise - "),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A1 Shortest Distance - ")};
    static const char* const joint2[] = {
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A2 Counterclockwise"),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A2 Clockwise"),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A2 Shortest Distance")};
    return tr(joint1[a1]) + tr(joint2[a2]);
}

} // namespace

std::vector<ReportLine> reportLines(const ArmState& st) {
    const ArmSettings& s = st.settings;
    std::vector<ReportLine> lines;
    lines.push_back({modeCaption(s.mode) + tr(" Mode:"), true});
    lines.push_back({});
    for (int j = 0; j < 2; ++j)
        lines.push_back({(j == 0 ? tr("A1 =") : tr("A2 =")) + num(s.angle[static_cast<size_t>(j)]) +
                         tr(" degrees,") + num(s.res(j)) + tr(" degrees of resolution")});
    lines.push_back({tr("L1 =") + num(s.l1) + tr(", L2 =") + num(s.l2)});
    lines.push_back({tr("Arm Position: X =") + masked(st.pose.tipX, "##0.00") + tr(", Y =") +
                     masked(st.pose.tipY, "##0.00")});
    if (s.mode == kForward) return lines;

    lines.push_back({});
    lines.push_back({tr("Start Point: X = ") + masked(st.startX, "##0.00") + tr(", Y = ") +
                     masked(st.startY, "##0.00")});
    lines.push_back({tr("Desired Point: X = ") + masked(s.endX, "##0.0") + tr(", Y = ") +
                     masked(s.endY, "##0.0")});
    if (s.mode == kPath) lines.push_back({tr("Number of Steps on Path =") + num(s.pathSteps)});
    lines.push_back({});
    lines.push_back({orderText(s.moveOrder, s.elbow)});
    lines.push_back({directionText(s.direction[0], s.direction[1])});
    return lines;
}

void drawRoboticsReport(Surface& page, const QString& header, const ArmState& state,
                        const QImage& grid) {
    page.setCurrent(100, 100);
    page.print(header);
    page.print(QString());
    for (const ReportLine& line : reportLines(state)) {
        page.setCurrent(150, page.currentY());
        page.setFontUnderline(line.underlined);
        page.print(line.text);
        page.setFontUnderline(false);
    }
    page.paintPicture(grid, 150, page.currentY() + 25, 550, 550);
}

} // namespace qx
