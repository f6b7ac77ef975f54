// Test doubles for the services: scripted message-box answers, recorded sounds, help
// requests and printed pages, a clock the test moves by hand and a seeded random source.
#pragma once

#include "recorder_surface.h"
#include "services.h"
#include "settings_store.h"

#include <QString>
#include <deque>
#include <memory>
#include <vector>

namespace qx::test {

struct DialogRecord {
    enum Kind { Information, Question, Critical, ConfirmPrint } kind;
    QString title;
    QString text;
};

class FakeDialogs final : public DialogService {
  public:
    std::vector<DialogRecord> shown;
    std::deque<bool> answers; // for question and confirmPrint; empty -> `defaultAnswer`
    bool defaultAnswer = true;

    void information(QWidget*, const QString& title, const QString& text) override;
    bool question(QWidget*, const QString& title, const QString& text) override;
    void critical(QWidget*, const QString& title, const QString& text) override;
    bool confirmPrint(QWidget*, const QString& title) override;

  private:
    bool answer();
};

struct SoundRecord {
    QByteArray sound;
    // What was asked, in the old player's numbers: 0 play returning when the sound has
    // ended, 1 play returning at once, 2 playAsync, 3 beep.
    int flags;
};

class RecordingSound final : public SoundService {
  public:
    std::vector<SoundRecord> played;
    void play(const SoundBuffer& s, PlayReturn returns) override {
        played.push_back({s, returns == PlayReturn::WhenEnded ? 0 : 1});
    }
    void playAsync(const SoundBuffer& s) override { played.push_back({s, 2}); }
    void beep() override { played.push_back({{}, 3}); }
};

class RecordingHelp final : public HelpService {
  public:
    std::vector<int> topics; // 0 for the contents page
    void showContents() override { topics.push_back(0); }
    void showTopic(int topic) override { topics.push_back(topic); }
};

// Every report becomes a RecorderSurface page list kept in `jobs`.
class RecordingPrint final : public PrintService {
  public:
    struct Job {
        QString name;
        PageOrientation orientation;
        std::shared_ptr<RecorderSurface> surface;
        bool finished = false;
    };
    std::vector<Job> jobs;
    bool failFinish = false;
    std::unique_ptr<PrintJob> begin(const QString& reportName,
                                    PageOrientation orientation) override;
};

class ManualClock final : public Clock {
  public:
    std::int64_t now = 1000;
    std::int64_t msecs() const override { return now; }
    void wait(std::int64_t ms) override { now += ms; }
    // Its runs tick when the test fires them; `ticksByItself` for a test that lets the
    // event loop run them.
    bool ticksByItself() const override { return runsTimers; }
    bool runsTimers = false;
};

// One bundle of fakes with the services and a settings store ready for a window.
struct FakeEnvironment {
    FakeDialogs dialogs;
    RecordingSound sound;
    RecordingHelp help;
    RecordingPrint print;
    ManualClock clock;
    SeededRandom random{12345};
    SettingsStore settings;
    Services services() { return {&dialogs, &sound, &help, &print, &clock, &random}; }
    SimContext context(QWidget* launcher = nullptr) { return {services(), &settings, launcher}; }
};

} // namespace qx::test
