// Test entry point for window tests: one QApplication for the whole run.
#include "paths.h"
#include "process_exit.h"
#include "window_accessibility.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

int runTests(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // What screen readers meet, as in the program.
    qx::installWindowAccessibility();
    // Windows load their sounds and help from the data folder, as in the real program.
    if (qEnvironmentVariableIsSet("QX_DATA_DIR"))
        qx::setDataPath(qEnvironmentVariable("QX_DATA_DIR"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv) {
    qx::exitWithoutLibraryTeardown(runTests(argc, argv));
}
