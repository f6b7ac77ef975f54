/*
 * Records what windows say and print, so a test can check it without a user or a printer. Each
 * dialog is logged first, and those that ask then take their reply from one shared queue. Printing
 * adds an entry to the jobs list, and the job handed back draws on that entry's surface.
 */
#include "fake_services.h"

#include "window_conventions.h"

namespace qx::test {

bool FakeDialogs::answer() {
    // With answers {false} and the default true, the first question gets false and the next true.
    if (answers.empty()) return defaultAnswer;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

void FakeDialogs::information(QWidget*, const QString& title, const QString& text) {
    shown.push_back({DialogRecord::Information, title, text});
}

bool FakeDialogs::question(QWidget*, const QString& title, const QString& text) {
    shown.push_back({DialogRecord::Question, title, text});
    return answer();
}

void FakeDialogs::critical(QWidget*, const QString& title, const QString& text) {
    shown.push_back({DialogRecord::Critical, title, text});
}

bool FakeDialogs::confirmPrint(QWidget*, const QString& title) {
    shown.push_back({DialogRecord::ConfirmPrint, title,
                     QStringLiteral("Make sure printer is on-line and ready.")});
    return answer();
}

namespace {

class RecordingJob final : public PrintJob {
  public:
    RecordingJob(RecordingPrint& owner, size_t index) : owner_(owner), index_(index) { reset(); }
    Surface& page() override { return *owner_.jobs[index_].surface; }
    void newPage() override {
        owner_.jobs[index_].surface->newPage();
        reset();
    }
    bool finish(QString&, QString& error) override {
        // A scripted failure leaves the entry's finished flag false.
        if (owner_.failFinish) {
            error = QStringLiteral("test failure");
            return false;
        }
        owner_.jobs[index_].finished = true;
        return true;
    }

  private:
    void reset() { startPrintPage(*owner_.jobs[index_].surface, owner_.jobs[index_].orientation); }
    RecordingPrint& owner_;
    // An index, since a later begin() may reallocate jobs and leave a reference dangling.
    size_t index_;
};

} // namespace

std::unique_ptr<PrintJob> RecordingPrint::begin(const QString& reportName,
                                                PageOrientation orientation) {
    const QSizeF size =
        orientation == PageOrientation::Portrait ? QSizeF(850, 1100) : QSizeF(1100, 850);
    // The entry goes in before the job is made, whose constructor already looks it up to start the
    // first page.
    jobs.push_back({reportName, orientation, std::make_shared<RecorderSurface>(size, 100), false});
    return std::make_unique<RecordingJob>(*this, jobs.size() - 1);
}

} // namespace qx::test
