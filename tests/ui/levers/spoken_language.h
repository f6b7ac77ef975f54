// A test that speaks one of the shipped languages: the suite's built translation from the
// data folder is installed while the object lives, and removed with it.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace qx::test {

class SpokenLanguage {
  public:
    explicit SpokenLanguage(const QString& code) {
        const QString folder =
            qEnvironmentVariable("QX_DATA_DIR") + QStringLiteral("/translations");
        loaded_ = translator_.load(QStringLiteral("quorvex_") + code, folder) &&
                  QCoreApplication::installTranslator(&translator_);
    }
    ~SpokenLanguage() { QCoreApplication::removeTranslator(&translator_); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

    bool loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

} // namespace qx::test
