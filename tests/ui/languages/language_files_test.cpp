// The files a child makes are the same, byte for byte and by name, whatever language the
// suite speaks: the settings file, a weather data file typed in and saved, every "Save
// Data as CSV" of every window after its steps, and the names of its printed reports. Only what is
// shown is translated; what is stored or read by other programs keeps its own words and its period
// decimal sign.
#include "built_translation.h"
#include "csv_menu.h"
#include "fake_services.h"
#include "launcher_window.h"
#include "paths.h"
#include "simulation_table.h"
#include "window_steps.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace qx::test {
namespace {

// What one run of the suite leaves: file contents by what made them.
using Files = std::map<QString, QByteArray>;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes the one new file with `suffix` out of `folder`: its bytes, and in `name` its name
// without the date and time it was made at.
QByteArray takeFile(const QString& folder, const QString& suffix, QString* name = nullptr) {
    const QStringList files = QDir(folder).entryList({QStringLiteral("*") + suffix});
    EXPECT_EQ(files.size(), 1) << folder.toStdString();
    if (files.size() != 1) return {};
    const QString path = QDir(folder).filePath(files[0]);
    const QByteArray bytes = readAll(path);
    QFile::remove(path);
    if (name) {
        static const QRegularExpression when(QStringLiteral("[\\d_ .:-]*$"));
        *name = QString(files[0]).chopped(suffix.size()).remove(when);
    }
    return bytes;
}

void typeInto(QLineEdit* editor, const QString& text) {
    for (const QChar c : text) {
        for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(t, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &e);
        }
    }
}

// Types two days into the weather table and saves them as "diary".
void keepAWeatherDiary(QWidget* window, FakeEnvironment& env, const QString& folder, Files& files) {
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("grdData"));
    auto* editor = window->findChild<QLineEdit*>(QStringLiteral("txtEdit"));
    ASSERT_TRUE(grid && editor);
    const QStringList days[] = {
        {QStringLiteral("Dec 21"), QStringLiteral("41.5"), QStringLiteral("28"),
         QStringLiteral("0.25"), QStringLiteral("30.12"), QStringLiteral("snow, then sun")},
        {QStringLiteral("Dec 22"), QStringLiteral("38"), QStringLiteral("25.5"),
         QStringLiteral("0"), QStringLiteral("30.4"), QStringLiteral("clear")}};
    for (int day = 0; day < 2; ++day)
        for (int field = 0; field < days[day].size(); ++field) {
            grid->setCurrentCell(day, field + 1);
            QApplication::processEvents();
            typeInto(editor, days[day][field]);
            QTest::keyClick(editor, Qt::Key_Return);
        }
    click("cmdSave")(window, env);
    window->findChild<QLineEdit*>(QStringLiteral("cboFiles"))->setText(QStringLiteral("diary"));
    click("cmdOK")(window, env);
    files[QStringLiteral("weather/diary")] = takeFile(folder, QStringLiteral(".wwd"));
}

Files oneRun(const QString& folder) {
    Files files;
    FakeEnvironment env;
    setBasePath(folder);
    const QString ini = QDir(folder).filePath(QStringLiteral("quorx4.ini"));
    auto launcher = std::make_unique<LauncherWindow>(env.services(), env.settings, ini,
                                                     registeredSimulationWindows());
    launcher->show();
    for (const RegisteredSimulation& s : registeredSimulations()) {
        const int place = s.entry.launcherPlace;
        launcher->choose(place);
        QWidget* window = launcher->simulationWindow(place);
        if (!window) {
            ADD_FAILURE() << "no window for " << s.entry.id;
            continue;
        }
        if (std::string_view(s.entry.id) == "weather")
            keepAWeatherDiary(window, env, folder, files);
        for (const Step& step : stepsOf(s.entry.id))
            step.act(window, env);
        QApplication::processEvents();
        for (QWidget* target : window->findChildren<QWidget*>()) {
            if (target->contextMenuPolicy() != Qt::CustomContextMenu || !target->isVisible())
                continue;
            chooseMenuEntry(target, 0);
            const QString what =
                QString::fromLatin1(s.entry.id) + QLatin1Char('/') + target->objectName();
            QString name;
            files[what] = takeFile(folder, QStringLiteral(".csv"), &name);
            files[what + QStringLiteral(" (file name)")] = name.toUtf8();
        }
        // The reports' names: the PDF files they become and the printer's queue show them.
        for (QPushButton* print : window->findChildren<QPushButton*>())
            if (print->objectName().contains(QLatin1String("Print")) && print->isVisible() &&
                print->isEnabled())
                print->click();
        QApplication::processEvents();
    }
    QByteArray jobs;
    for (const RecordingPrint::Job& job : env.print.jobs)
        jobs += job.name.toUtf8() + '\n';
    files[QStringLiteral("report names")] = jobs;
    launcher->endNow();
    QApplication::processEvents();
    launcher.reset();
    QApplication::processEvents();
    files[QStringLiteral("settings")] = readAll(ini);
    return files;
}

class LanguageFiles : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { setBasePath(QDir::currentPath()); }
    QTemporaryDir english, translated;
};

TEST_P(LanguageFiles, AreTheSameAsInEnglish) {
    const Files inEnglish = oneRun(english.path());
    const BuiltTranslation language{QString::fromLatin1(GetParam())};
    ASSERT_TRUE(language.loaded()) << language.file().toStdString();
    const Files inLanguage = oneRun(translated.path());
    EXPECT_GT(inEnglish.size(), 5u); // the settings and the windows' data
    for (const auto& [what, bytes] : inEnglish) {
        SCOPED_TRACE(what.toStdString());
        ASSERT_TRUE(inLanguage.contains(what));
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_EQ(inLanguage.at(what), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFiles, ::testing::Values("de", "es"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qx::test
