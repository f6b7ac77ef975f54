#include "printer_service.h"

#include "output_file.h"
#include "painter_surface.h"
#include "window_conventions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace qx {
namespace {

class PrinterPage final : public PainterSurface {
  public:
    explicit PrinterPage(QPrinter& printer) : printer_(printer) {}
    bool begin() { return painter_.begin(&printer_); }
    bool newPage() { return printer_.newPage(); }
    bool end() { return painter_.end(); }
    QSizeF deviceSize() const override {
        return printer_.pageLayout().paintRectPixels(printer_.resolution()).size();
    }

  protected:
    QPainter* acquirePainter() override { return &painter_; }
    void releasePainter(QPainter*) override {}
    const QPaintDevice* metricsDevice() const override { return &printer_; }
    bool smooth() const override { return true; }
    double penScale() const override { return printer_.resolution() / 300.0; }

  private:
    QPrinter& printer_;
    QPainter painter_;
};

class PrinterJob final : public PrintJob {
  public:
    PrinterJob(std::unique_ptr<QPrinter> printer, QString pdfPath, PageOrientation orientation)
        : printer_(std::move(printer)), page_(*printer_), pdfPath_(std::move(pdfPath)),
          orientation_(orientation) {}

    bool start() {
        if (!page_.begin()) return false;
        resetPage();
        return true;
    }
    Surface& page() override { return page_; }
    void newPage() override {
        if (!page_.newPage()) failed_ = true;
        resetPage();
    }
    bool finish(QString& where, QString& error) override {
        const bool ended = page_.end();
        if (!ended || failed_ || printer_->printerState() == QPrinter::Error ||
            printer_->printerState() == QPrinter::Aborted) {
            error = pdfPath_.isEmpty()
                        ? QCoreApplication::translate("PrinterService",
                                                      "the printer reported an error.")
                        : QCoreApplication::translate("PrinterService",
                                                      "the file %1 could not be written.")
                              .arg(pdfPath_);
            return false;
        }
        if (!pdfPath_.isEmpty()) {
            if (!QFileInfo(pdfPath_).isFile()) {
                error = QCoreApplication::translate("PrinterService",
                                                    "the file %1 could not be written.")
                            .arg(pdfPath_);
                return false;
            }
            where = pdfPath_;
        }
        return true;
    }

  private:
    void resetPage() { startPrintPage(page_, orientation_); }
    std::unique_ptr<QPrinter> printer_;
    PrinterPage page_;
    QString pdfPath_;
    PageOrientation orientation_;
    bool failed_ = false;
};

} // namespace

PrinterService::PrinterService(QString pdfFolder, bool forcePdf)
    : pdfFolder_(std::move(pdfFolder)), forcePdf_(forcePdf) {}

QString PrinterService::pdfFileName(const QString& reportName, const QDateTime& when) {
    return outputFileName(reportName, when, QStringLiteral("pdf"));
}

std::unique_ptr<PrintJob> PrinterService::begin(const QString& reportName,
                                                PageOrientation orientation) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QString pdfPath;
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (forcePdf_ || def.isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        pdfPath = freeOutputPath(pdfFolder_, reportName, QDateTime::currentDateTime(),
                                 QStringLiteral("pdf"));
        printer->setOutputFileName(pdfPath);
    } else {
        printer->setPrinterName(def.printerName());
    }
    printer->setDocName(reportName);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape);
    printer->setFullPage(true);
    auto job = std::make_unique<PrinterJob>(std::move(printer), pdfPath, orientation);
    if (!job->start()) return nullptr;
    return job;
}

} // namespace qx
