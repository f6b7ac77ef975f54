/*
 * Runs a report from question to result: the user confirms, a print job begins, the caller's
 * function draws on it and finish() ends it. A refusal returns false without a message, while a
 * job that cannot start or finish is explained in a dialog first. startPrintPage() gives a page
 * its scale and plain drawing state.
 */
#include "services.h"

#include <QCoreApplication>

namespace qx {

void startPrintPage(Surface& page, PageOrientation orientation) {
    // The scale is the same whatever the device's resolution: on a portrait page 1700 dots wide, x
    // = 425 lands at dot 850.
    if (orientation == PageOrientation::Portrait)
        page.scale(0, 0, 850, 1100);
    else
        page.scale(0, 0, 1100, 850);
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(12);
    page.setFont(f);
    // Surface keeps its settings until they are changed, so each is set here whatever was drawn
    // before.
    page.setForeColor(Qt::black);
    page.setDrawWidth(1);
    page.setDrawStyle(DrawStyle::Solid);
    page.setFillStyle(FillStyle::Transparent);
}

bool printReport(const Services& services, QWidget* parent, const QString& title,
                 const QString& reportName, PageOrientation orientation,
                 const std::function<void(PrintJob&)>& draw) {
    if (!services.dialogs->confirmPrint(parent, title)) return false;
    std::unique_ptr<PrintJob> job = services.print->begin(reportName, orientation);
    QString where, error;
    if (!job) {
        services.dialogs->information(
            parent, title,
            QCoreApplication::translate("PrintReport", "The report could not be started."));
        return false;
    }
    draw(*job);
    if (!job->finish(where, error)) {
        services.dialogs->information(
            parent, title,
            QCoreApplication::translate("PrintReport", "The report was not printed: %1")
                .arg(error));
        return false;
    }
    if (!where.isEmpty())
        services.dialogs->information(
            parent, title,
            QCoreApplication::translate("PrintReport",
                                        "No printer is set up, so the report was saved as\n%1")
                .arg(where));
    return true;
}

} // namespace qx
