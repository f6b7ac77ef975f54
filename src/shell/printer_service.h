// Printing reports: to the system's default printer, or, when the machine has none, to
// a PDF file in the base folder named after the report and the time.
#pragma once

#include "services.h"

#include <QString>

namespace qx {

class PrinterService final : public PrintService {
  public:
    // `pdfFolder` receives the PDF when there is no printer; `forcePdf` skips the printer.
    explicit PrinterService(QString pdfFolder, bool forcePdf = false);
    std::unique_ptr<PrintJob> begin(const QString& reportName,
                                    PageOrientation orientation) override;

    // The PDF name for a report started at `when`: "<name> <yyyy-MM-dd HH-mm-ss>.pdf",
    // with characters that cannot be in a file name replaced.
    static QString pdfFileName(const QString& reportName, const class QDateTime& when);

  private:
    QString pdfFolder_;
    bool forcePdf_;
};

} // namespace qx
