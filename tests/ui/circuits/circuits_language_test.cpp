// The Circuits window in German and Spanish: the board read place by place in the
// language, the circuit table in English whatever the language, and access keys that stay
// distinct in every language.
#include "built_translation.h"
#include "circuits_window_fixture.h"
#include "sims/circuits/circuits_export.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QTranslator>
#include <set>

namespace qx::test {
namespace {

using namespace qx::circuit;

// A widget without an accessible interface yields an empty string, so a check on its text fails
// with a message instead of crashing on a null pointer.
QString description(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Description) : QString();
}

class CircuitsInGerman : public CircuitsWindowFixture {};

TEST_F(CircuitsInGerman, TheBoardIsReadInGerman) {
    BuiltTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    // Uprights and tops alternate along the numbering, and the words follow: the same kBatteryUp
    // code reads as positive end up at position 1 but positive end left at position 4, a top.
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}, {4, kBatteryUp}, {5, kLamp}});
    EXPECT_TRUE(description(board()).startsWith(
        "1 Batterie, Pluspol oben; 2 Draht; 3 Lampe; 4 Batterie, Pluspol links; 5 Lampe; 6 leer"))
        << description(board()).toStdString();
    click(QStringLiteral("cmdSim"));
    EXPECT_TRUE(description(board()).contains("3 Lampe, leuchtet"))
        << description(board()).toStdString();
    // Lamp 5 is dark although its loop is closed: battery 1 lifts the node above lamp 3 to 1.5 V,
    // and battery 4, positive end left, takes 1.5 V off again, leaving 0 V.
    EXPECT_TRUE(description(board()).contains("5 Lampe, aus"))
        << description(board()).toStdString();
}

// The table is a file for a spreadsheet: the same bytes in every language.
TEST_F(CircuitsInGerman, TheCircuitTableStaysEnglish) {
    BuiltTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}});
    click(QStringLiteral("cmdSim"));
    const CsvTable t = window->csvTable();
    EXPECT_EQ(t.header, (std::vector<std::string>{"position", "branch", "element", "voltage (V)",
                                                  "current (A)", "shown voltage (V)"}));
    // The table has one row per position, occupied or not: position k is in row k - 1, so rows[3]
    // is the empty position 4.
    ASSERT_EQ(t.rows.size(), 9u);
    EXPECT_EQ(t.rows[0][1], "upright 1");
    EXPECT_EQ(t.rows[0][2], "battery, positive end up");
    EXPECT_EQ(t.rows[1][1], "top 1");
    EXPECT_EQ(t.rows[1][2], "wire");
    EXPECT_EQ(t.rows[2][2], "lamp");
    EXPECT_EQ(t.rows[3][2], "empty");
}

class CircuitsAccessKeys : public CircuitsWindowFixture,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(CircuitsAccessKeys, AreDistinctWhileBuildingAndWhileSimulating) {
    BuiltTranslation speaking(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(speaking.loaded());
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}});
    for (bool simulating : {false, true}) {
        if (simulating) click(QStringLiteral("cmdSim"));
        // Started afresh for each mode, since a key may serve again once the button that held it
        // is hidden or disabled.
        std::set<QChar> keys;
        for (auto* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            const qsizetype amp = b->text().indexOf(QLatin1Char('&'));
            if (amp < 0) continue;
            EXPECT_TRUE(keys.insert(b->text().at(amp + 1).toLower()).second)
                << b->text().toStdString()
                << (simulating ? " while simulating" : " while building");
        }
        // Guards against a loop that finds no keys. Print is disabled while building, and cmdSim
        // and cmdClear while simulating, so the count drops from four to three.
        EXPECT_EQ(keys.size(), simulating ? 3u : 4u);
    }
    // The loop leaves the window simulating, when the English text would be "&Stop"; untranslated
    // buttons could have distinct keys too.
    EXPECT_NE(button(QStringLiteral("cmdExit"))->text(), QStringLiteral("&Stop"));
}

INSTANTIATE_TEST_SUITE_P(Languages, CircuitsAccessKeys, ::testing::Values("de", "es"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qx::test
