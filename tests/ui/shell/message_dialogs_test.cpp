// What a reflexive Enter answers in each kind of question box.
#include "message_dialogs.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Presses Return in the box that is about to open.
void pressReturnInTheNextBox() {
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

TEST(MessageDialogs, EnterAnswersNoToAQuestionAndYesWhereYesIsTheDefault) {
    qx::MessageDialogs boxes;
    pressReturnInTheNextBox();
    EXPECT_FALSE(boxes.question(nullptr, QStringLiteral("Exit Program"), QStringLiteral("?")));
    pressReturnInTheNextBox();
    EXPECT_TRUE(boxes.questionYesDefault(nullptr, QStringLiteral("Unsaved Data"),
                                         QStringLiteral("Do you want that data back?")));
}

} // namespace
