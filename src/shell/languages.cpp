/*
 * Finds which translations are in the data folder, picks one language code and installs the
 * translators for it. The codes from shippedLanguages are what chooseLanguage matches against, and
 * its result is the form installLanguage expects. English is built into the program, so it needs
 * no file and serves as the answer when nothing else fits.
 */
#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qx {
namespace {

QString translationsFolder(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("translations"));
}

// "de-DE", "de_DE.UTF-8", "DE" -> "de".
QString languageOf(const QString& name) {
    // Encoding and modifier go first, then the region: "sr_RS@latin" becomes "sr_RS", then "sr".
    QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    return code.toLower();
}

} // namespace

QStringList shippedLanguages(const QString& dataFolder) {
    QStringList codes;
    const QStringList files =
        QDir(translationsFolder(dataFolder))
            .entryList({QStringLiteral("quorvex_*.qm")}, QDir::Files | QDir::Readable, QDir::Name);
    // "quorvex_" has 8 characters and ".qm" has 3, so "quorvex_de.qm" with its 13 leaves 2, "de".
    for (const QString& f : files)
        codes << f.mid(8, f.size() - 8 - 3); // quorvex_<code>.qm
    return codes;
}

QString chooseLanguage(const QString& requested, const QStringList& systemLanguages,
                       const QStringList& shipped, QString* problem) {
    const QString english = QStringLiteral("en");
    // An explicit request is final: when it cannot be met the result is English, and the system's
    // languages are not tried.
    if (!requested.isEmpty()) {
        const QString code = languageOf(requested);
        if (code == english || shipped.contains(code)) return code;
        if (problem)
            *problem =
                QCoreApplication::translate(
                    "Languages", "There is no translation for \"%1\"; Quorvex speaks %2.")
                    .arg(requested, (QStringList{english} + shipped).join(QLatin1String(", ")));
        return english;
    }
    // The user's order counts, and English ends the search: "en-US", "de" gives English even if
    // German is shipped, while "fr", "de" gives German if French is not.
    for (const QString& wanted : systemLanguages) {
        const QString code = languageOf(wanted);
        if (code == english) return english;
        if (shipped.contains(code)) return code;
    }
    return english;
}

bool loadTranslation(QTranslator& translator, const QString& language, const QString& dataFolder) {
    if (language.isEmpty() || language == QLatin1String("en")) return false;
    return translator.load(QStringLiteral("quorvex_") + language, translationsFolder(dataFolder));
}

bool installLanguage(QCoreApplication& app, const QString& language, const QString& dataFolder) {
    if (language.isEmpty() || language == QLatin1String("en")) return true;
    // Qt's own texts: what is missing here stays in English.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Translators installed later are searched first, so the suite's texts win over Qt's. The
    // application is the parent of both, because installing a translator does not pass on
    // ownership.
    auto* ours = new QTranslator(&app);
    if (!loadTranslation(*ours, language, dataFolder)) return false;
    QCoreApplication::installTranslator(ours);
    return true;
}

} // namespace qx
