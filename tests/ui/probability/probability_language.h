// A Probability window opened in another language: the suite's own translation from the
// data folder, or a stand-in translation that marks every text it is asked for, so that
// a file's text taken into translation shows at once.
#pragma once

#include "probability_window_fixture.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace qx::test {

// Every text becomes "~text~", as if every text had a translation.
class MarkingTranslator final : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QLatin1Char('~') + QString::fromUtf8(source) + QLatin1Char('~');
    }
};

class ProbabilityLanguageTest : public ProbabilityWindowTest {
  protected:
    // Installs the built translation of `code` ("de", "es"); call before open().
    void speak(const QString& code) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = qEnvironmentVariable("QX_DATA_DIR") +
                             QStringLiteral("/translations/quorvex_%1.qm").arg(code);
        ASSERT_TRUE(translator->load(file)) << file.toStdString();
        install(std::move(translator));
    }
    void speakMarked() { install(std::make_unique<MarkingTranslator>()); }

    void TearDown() override {
        // The window goes first: it may still translate while it closes.
        window.reset();
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
    }

  private:
    void install(std::unique_ptr<QTranslator> translator) {
        translator_ = std::move(translator);
        QCoreApplication::installTranslator(translator_.get());
    }

    std::unique_ptr<QTranslator> translator_;
};

} // namespace qx::test
