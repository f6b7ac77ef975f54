// Translations installed for one test, removed again when it ends: the suite's own as the
// program loads it from the data folder, or one that changes every text it is asked for,
// which shows what goes through translation and what does not.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace qx::test {

class InstalledTranslation {
  public:
    // quorvex_<code>.qm from the data folder the tests are given (QX_DATA_DIR).
    explicit InstalledTranslation(const QString& code) {
        loaded_ =
            translator_.load(QStringLiteral("quorvex_") + code,
                             qEnvironmentVariable("QX_DATA_DIR") + QStringLiteral("/translations"));
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&translator_); }
    bool loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

// Every text asked for comes back marked: "<time>".
class MarkingTranslator : public QTranslator {
  public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override {
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }
};

} // namespace qx::test
