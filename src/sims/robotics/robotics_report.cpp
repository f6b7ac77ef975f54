// Filling and drawing the Robotics report from the arm's state.
#include "sims/robotics/robotics_report.h"

#include "format.h"
#include "number_text.h"
#include "surface.h"

#include <QCoreApplication>

namespace qx {
namespace {

// A text marked in one of the tables below.
QString translated(const char* text) {
    // The context here has to stay the same as in the QT_TRANSLATE_NOOP marks of the tables; with
    // another one Qt finds no translation and gives back the English source text.
    return QCoreApplication::translate("RoboticsReport", text);
}

QString num(int v) {
    return QString::fromStdString(numberText(v));
}

QString modeLine(int mode) {
    // The mode number is the index into this table with no range check, so it must be 0 to 2, in
    // the order of the window's mode buttons.
    static const char* const lines[] = {QT_TRANSLATE_NOOP("RoboticsReport", "Forward Mode:"),
                                        QT_TRANSLATE_NOOP("RoboticsReport", "Inverse Mode:"),
                                        QT_TRANSLATE_NOOP("RoboticsReport", "Path Mode:")};
    return translated(lines[mode]);
}

// The move order and the elbow rule on one line, each half a whole sentence of its own.
QString orderText(int order, int elbow) {
    // Both numbers index their tables directly and must be 0 to 2. The first half carries the
    // separator, so order 2 with elbow 1 reads "Move Angles Together - Keep A2 < 0".
    static const char* const orders[] = {
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A1 First - "),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A2 First - "),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move Angles Together - ")};
    static const char* const elbows[] = {
        QT_TRANSLATE_NOOP("RoboticsReport", "Keep A2 > 0"),
        QT_TRANSLATE_NOOP("RoboticsReport", "Keep A2 < 0"),
        QT_TRANSLATE_NOOP("RoboticsReport", "Choose A2 for Shortest Motion")};
    return translated(orders[order]) + translated(elbows[elbow]);
}

QString directionText(int a1, int a2) {
    // Same scheme as orderText: 0 is counterclockwise, 1 clockwise, 2 shortest, the order of the
    // direction buttons. Directions 0 and 2 give "Move A1 Counterclockwise - Move A2 Shortest
    // Distance".
    static const char* const joint1[] = {
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A1 Counterclockwise - "),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A1 Clockwise - "),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A1 Shortest Distance - ")};
    static const char* const joint2[] = {
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A2 Counterclockwise"),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A2 Clockwise"),
        QT_TRANSLATE_NOOP("RoboticsReport", "Move A2 Shortest Distance")};
    return translated(joint1[a1]) + translated(joint2[a2]);
}

} // namespace

// The numbers keep the suite's own texts: a leading space or minus sign (numberText), or
// the window's masks, right after the equals signs as the report has always printed them.
std::vector<ReportLine> reportLines(const ArmState& st) {
    const ArmSettings& s = st.settings;
    std::vector<ReportLine> lines;
    lines.push_back({modeLine(s.mode), true});
    lines.push_back({});
    // The patterns are only marked here and get translated in the loop. With numberText's leading
    // space, angle 45 and resolution 5 print as "A1 = 45 degrees, 5 degrees of resolution", and an
    // angle of -45 as "A1 =-45 degrees".
    const char* const joints[] = {
        QT_TRANSLATE_NOOP("RoboticsReport", "A1 =%1 degrees,%2 degrees of resolution"),
        QT_TRANSLATE_NOOP("RoboticsReport", "A2 =%1 degrees,%2 degrees of resolution")};
    for (int j = 0; j < 2; ++j)
        lines.push_back(
            {translated(joints[j]).arg(num(s.angle[static_cast<size_t>(j)]), num(s.res(j)))});
    lines.push_back({QCoreApplication::translate("RoboticsReport", "L1 =%1, L2 =%2")
                         .arg(num(s.l1), num(s.l2))});
    lines.push_back({QCoreApplication::translate("RoboticsReport", "Arm Position: X =%1, Y =%2")
                         .arg(masked(st.pose.tipX, "##0.00"), masked(st.pose.tipY, "##0.00"))});
    // Forward mode ends after six lines, since start point, desired point and move rules belong to
    // the other two modes.
    if (s.mode == kForward) return lines;

    lines.push_back({});
    lines.push_back({QCoreApplication::translate("RoboticsReport", "Start Point: X = %1, Y = %2")
                         .arg(masked(st.startX, "##0.00"), masked(st.startY, "##0.00"))});
    lines.push_back({QCoreApplication::translate("RoboticsReport", "Desired Point: X = %1, Y = %2")
                         .arg(masked(s.endX, "##0.0"), masked(s.endY, "##0.0"))});
    // This extra line makes the Path report 13 lines long against 12 for Inverse.
    if (s.mode == kPath)
        lines.push_back(
            {QCoreApplication::translate("RoboticsReport", "Number of Steps on Path =%1")
                 .arg(num(s.pathSteps))});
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
        // x is set again for each line, while y stays where the previous print left it.
        page.setCurrent(150, page.currentY());
        page.setFontUnderline(line.underlined);
        page.print(line.text);
        // Switched off again after each line, so the page is not left underlining whatever the
        // last line was.
        page.setFontUnderline(false);
    }
    // y is read after the loop, so the picture moves down with the number of lines the mode
    // produced.
    page.paintPicture(grid, 150, page.currentY() + 25, 550, 550);
}

} // namespace qx
