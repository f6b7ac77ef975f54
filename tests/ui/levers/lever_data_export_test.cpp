// The Levers picture saves the bench as CSV from its context menu: the lever's values
// and class, one row per motion step of the effort mode, with periods whatever the locale.
#include "csv_menu.h"
#include "paths.h"
#include "picture_box.h"
#include "sims/levers/lever_window.h"
#include "window_test.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class LeverDataExport : public qx::test::WindowTest<qx::LeverWindow> {
  protected:
    void SetUp() override {
        env.settings["levers"]["leverFulcrum"] = 5;
        env.settings["levers"]["leverEffortPos"] = -5;
        env.settings["levers"]["leverLoadPos"] = 5;
        env.settings["levers"]["leverLoad"] = 10;
        savedBase_ = qx::BasePath();
        qx::setBasePath(folder_.path());
        QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma must not leak in
        open();
    }
    void TearDown() override {
        qx::setBasePath(savedBase_);
        QLocale::setDefault(QLocale::c());
    }
    std::vector<std::string> save() {
        std::vector<std::string> lines;
        for (const QString& l : qx::test::saveCsvThroughMenu(window->screen(), folder_.path(),
                                                             QStringLiteral("Levers 20")))
            lines.push_back(l.toStdString());
        return lines;
    }

    QTemporaryDir folder_;
    QString savedBase_;
};

constexpr const char* kHeader = "time (s),class,fulcrum position (lever units),"
                                "D Effort (lever units),D Load (lever units),effort,load,"
                                "angle (deg)";

TEST_F(LeverDataExport, TheEffortModeRecordsEachMotionStepFromItsStart) {
    click("cmdChoice_2");
    click("cmdOptions"); // the effort mode: the beam rests on the load's side
    find<QScrollBar>("hsbAEffort")->setValue(30);
    tick("Timer2", 10);
    const auto lines = save();
    ASSERT_EQ(lines.size(), 12u) << "a header, the start and ten steps of 0.2 s";
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines[1], "0.0,1st Class Lever,5.0,5.0,5.0,0,10,-9.59");
    EXPECT_EQ(lines.back(), "2.0,1st Class Lever,5.0,5.0,5.0,30,10,9.59");
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, qx::test::DialogRecord::Information);
}

TEST_F(LeverDataExport, TheChangeModeSavesTheLeverAsItStands) {
    click("cmdChoice_2");
    find<QScrollBar>("hsbMFulcrum")->setValue(30);
    find<QScrollBar>("hsbCLoad")->setValue(120);
    const auto lines = save();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines[1], "0.0,1st Class Lever,3.0,3.0,7.0,0,120,0.00");
}

} // namespace
