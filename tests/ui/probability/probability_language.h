// A Probability window opened in another language: the suite's own translation from the
// data folder, or a stand-in translation that marks every text it is asked for, so that
// a file's text taken into translation shows at once.
#pragma once

#include "built_translation.h"
#include "probability_window_fixture.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace qx::test {

class ProbabilityLanguageTest : public ProbabilityWindowTest {
  protected:
    // Installs the built translation of `code` ("de", "es"); call before open().
    void speak(const QString& code) {
        built_ = std::make_unique<BuiltTranslation>(code);
        ASSERT_TRUE(built_->loaded()) << code.toStdString();
    }
    void speakMarked() { marking_ = std::make_unique<MarkingTranslator>(); }

    void TearDown() override {
        // The window goes first: it may still translate while it closes.
        window.reset();
        built_.reset();
        marking_.reset();
    }

  private:
    std::unique_ptr<BuiltTranslation> built_;
    std::unique_ptr<MarkingTranslator> marking_;
};

} // namespace qx::test
