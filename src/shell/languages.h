// The language the suite speaks: English as the simulations' own texts are, or one of the
// translations shipped in the data folder's "translations" (quorvex_<code>.qm), with
// Qt's own translations for its boxes and dialogs. Numbers keep their formats whatever
// the language (the formats are the suite's own, not the locale's).
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace qx {

// The codes of the translations shipped in `dataFolder` ("de", "es"), sorted; English,
// the texts themselves, is not among them.
QStringList shippedLanguages(const QString& dataFolder);

// The language to speak: `requested` (--language) when it is English or shipped; else the
// first of the system's languages (LANGUAGE, then LC_ALL / LC_MESSAGES / LANG, as
// QLocale::system().uiLanguages() lists them: "de-DE", "es") whose language is shipped;
// else English. A requested language that is not shipped is reported in `problem`.
QString chooseLanguage(const QString& requested, const QStringList& systemLanguages,
                       const QStringList& shipped, QString* problem = nullptr);

// Loads the suite's own translation into `language` (quorvex_<code>.qm) into `translator`;
// false for English and for a translation that is not there.
bool loadTranslation(QTranslator& translator, const QString& language, const QString& dataFolder);

// Installs the translators for `language` on the application: Qt's own (its boxes,
// buttons and print dialog) and the suite's. English installs none. Returns false when
// the suite's translation could not be loaded.
bool installLanguage(QCoreApplication& app, const QString& language, const QString& dataFolder);

} // namespace qx
