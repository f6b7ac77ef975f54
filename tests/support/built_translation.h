// Translations for window tests. The suite's translation into one language as the build
// made it ($QX_DATA_DIR/translations/quorvex_<code>.qm), installed on the application
// while the object lives, so a test sees a window as a child speaking that language does.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace qx::test {

class BuiltTranslation {
  public:
    explicit BuiltTranslation(const QString& language)
        : BuiltTranslation(File{qEnvironmentVariable("QX_DATA_DIR") +
                                QStringLiteral("/translations/quorvex_") + language +
                                QStringLiteral(".qm")}) {}
    // A translation the build made elsewhere (the pseudo-language is not shipped).
    struct File {
        QString path;
    };
    explicit BuiltTranslation(const File& file) : file_(file.path) {
        loaded_ = translator_.load(file_);
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    ~BuiltTranslation() { QCoreApplication::removeTranslator(&translator_); }
    BuiltTranslation(const BuiltTranslation&) = delete;
    BuiltTranslation& operator=(const BuiltTranslation&) = delete;

    bool loaded() const { return loaded_; }
    const QString& file() const { return file_; }

  private:
    QString file_;
    QTranslator translator_;
    bool loaded_ = false;
};

// A translation that has every text: each comes back marked, "<Start>", which shows what
// goes through translation and what does not. Installed while it lives.
class MarkingTranslator final : public QTranslator {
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
