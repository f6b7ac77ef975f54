/*
 * Prints a report page by page through one QPrinter, on paper or into a PDF. begin() sets up the
 * printer and returns a job whose painter is already open; the caller draws on page(), calls
 * newPage() between pages and finish() at the end. A failed page change is only remembered, and
 * finish() reports it. A PDF grows under a temporary name and gets its real one in finish(), so a
 * job dropped earlier leaves no report behind.
 */
#include "printer_service.h"

#include "output_file.h"
#include "painter_surface.h"
#include "window_conventions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace qx {
namespace {

// One painter stays open on the printer for the whole job, so acquirePainter() lends out the same
// one and releasePainter() has nothing to end. The printer is held by reference and must outlive
// this object.
class PrinterPage final : public PainterSurface {
  public:
    explicit PrinterPage(QPrinter& printer) : printer_(printer) {}
    bool begin() { return painter_.begin(&printer_); }
    bool newPage() { return printer_.newPage(); }
    bool end() { return painter_.end(); }
    // In full-page mode this is the whole sheet in printer dots: portrait Letter at 600 dpi gives
    // 5100 x 6600, and landscape swaps the two.
    QSizeF deviceSize() const override {
        return printer_.pageLayout().paintRectPixels(printer_.resolution()).size();
    }

  protected:
    QPainter* acquirePainter() override { return &painter_; }
    void releasePainter(QPainter*) override {}
    const QPaintDevice* metricsDevice() const override { return &printer_; }
    bool smooth() const override { return true; }
    // Grows with the resolution from 1.0 at 300 dpi; a 600 dpi printer gives 2.0.
    double penScale() const override { return printer_.resolution() / 300.0; }

  private:
    QPrinter& printer_;
    QPainter painter_;
};

// A PDF is written to a hidden temporary beside its final name, checked whole (the
// printer engine says nothing when a full disk cuts the file short) and synced, and only
// then given its name.
bool isWholePdf(const QString& path, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return false;
    }
    const qint64 size = f.size();
    // The end marker is looked for in the last 64 bytes: a 1000-byte file is read from 936. The
    // clamp to 0 keeps the seek valid for a shorter file, which the size test then refuses.
    f.seek(std::max<qint64>(0, size - 64));
    if (size < 64 || !f.read(64).contains("%%EOF")) {
        error = QCoreApplication::translate("PrinterService", "The disk may be full.");
        return false;
    }
    if (::fsync(f.handle()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

// Gives the finished temporary a free name in the folder, never replacing a file that
// appeared meanwhile. Returns the name, empty with `error` set when it could not.
QString publishPdf(const QString& temp, const QString& folder, const QString& reportName,
                   QString& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path =
            freeOutputPath(folder, reportName, QDateTime::currentDateTime(), QStringLiteral("pdf"));
        const QByteArray from = QFile::encodeName(temp), to = QFile::encodeName(path);
        // link() fails with EEXIST when the name has been taken since it was chosen, so nothing is
        // overwritten. The loop then asks for another name, up to 100 tries in all.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return path;
        }
        if (errno == EEXIST) continue;
        // Some folders (a FAT stick) have no hard links: a plain rename, still atomic.
        if (!QFileInfo::exists(path) && std::rename(from.constData(), to.constData()) == 0)
            return path;
        error = QString::fromLocal8Bit(std::strerror(errno));
        return QString();
    }
    error = QString::fromLocal8Bit(std::strerror(EEXIST));
    return QString();
}

class PrinterJob final : public PrintJob {
  public:
    PrinterJob(std::unique_ptr<QPrinter> printer, std::unique_ptr<QTemporaryFile> pdf,
               QString folder, QString reportName, PageOrientation orientation)
        : printer_(std::move(printer)), page_(*printer_), pdf_(std::move(pdf)),
          folder_(std::move(folder)), reportName_(std::move(reportName)),
          orientation_(orientation) {}

    bool start() {
        if (!page_.begin()) return false;
        resetPage();
        return true;
    }
    Surface& page() override { return page_; }
    void newPage() override {
        // The failure sticks: later pages may succeed, but finish() still reports the job as
        // failed.
        if (!page_.newPage()) failed_ = true;
        resetPage();
    }
    bool finish(QString& where, QString& error) override {
        // The painter must end before anything is checked, since the last page and the end of the
        // PDF are written only then.
        const bool ended = page_.end();
        const bool printed = ended && !failed_ && printer_->printerState() != QPrinter::Error &&
                             printer_->printerState() != QPrinter::Aborted;
        if (!pdf_) {
            // On paper there is no file to name, so `where` is left untouched.
            if (printed) return true;
            error = QCoreApplication::translate("PrinterService", "the printer reported an error.");
            return false;
        }
        QString why;
        if (printed && isWholePdf(pdf_->fileName(), why)) {
            where = publishPdf(pdf_->fileName(), folder_, reportName_, why);
            if (!where.isEmpty()) {
                pdf_->setAutoRemove(false); // it has its name now
                return true;
            }
        }
        // `why` is empty when the printing itself failed, and trimmed() then drops the blank
        // before it. Both values go into one arg() call, so a "%2" inside the folder name is not
        // taken for a place marker.
        error = QCoreApplication::translate("PrinterService", "the report could not be saved in "
                                                              "%1. %2")
                    .arg(QDir::toNativeSeparators(folder_), why)
                    .trimmed();
        return false;
    }

  private:
    void resetPage() { startPrintPage(page_, orientation_); }
    // The order matters: page_ is built from *printer_, and on destruction its painter goes before
    // the printer it paints on.
    std::unique_ptr<QPrinter> printer_;
    PrinterPage page_;
    std::unique_ptr<QTemporaryFile> pdf_; // null when printing on paper
    QString folder_;
    QString reportName_;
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
    std::unique_ptr<QTemporaryFile> pdf;
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    // Without a default printer the PDF is the fallback, so a report can be produced on any
    // machine whose folder is writable.
    if (forcePdf_ || def.isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        pdf = std::make_unique<QTemporaryFile>(
            QDir(pdfFolder_).filePath(QStringLiteral(".report.quorvex-XXXXXX.pdf")));
        if (!pdf->open()) return nullptr;
        pdf->close(); // the printer writes it by name
        printer->setOutputFileName(pdf->fileName());
    } else {
        printer->setPrinterName(def.printerName());
    }
    // Name, paper and orientation are set before start(), because a printer's layout is not meant
    // to change once a painter is active on it.
    printer->setDocName(reportName);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape);
    printer->setFullPage(true);
    auto job = std::make_unique<PrinterJob>(std::move(printer), std::move(pdf), pdfFolder_,
                                            reportName, orientation);
    // A null result means that the temporary could not be created or the painter could not open
    // the printer. The dropped job deletes its temporary.
    if (!job->start()) return nullptr;
    return job;
}

} // namespace qx
