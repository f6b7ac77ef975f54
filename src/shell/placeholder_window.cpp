/*
 * Shows a fixed-size window with a notice and an Exit button, titled from the simulation table by
 * index; Exit closes it and brings the launcher back through the stored context.
 */
#include "placeholder_window.h"

#include "simulation_table.h"
#include "twips.h"
#include "window_conventions.h"

#include <QLabel>
#include <QPushButton>

namespace qx {

PlaceholderWindow::PlaceholderWindow(const SimContext& context, int index) : context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    setupFixedWindow(this, QString::fromUtf8(simulationEntry(index).windowTitle), 6000, 2400);
    auto* text = new QLabel(tr("This simulation is being built. Come back soon!"), this);
    text->setAlignment(Qt::AlignCenter);
    placeTw(text, 240, 240, 5520, 975);
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    placeTw(exit, 2400, 1440, 1215, 495);
    connect(exit, &QPushButton::clicked, this, [this] {
        // With WA_DeleteOnClose, close() only schedules the deletion, so context_ can still be
        // read on the next line.
        close();
        showLauncher(context_.launcher);
    });
    centreOnScreen(this);
}

} // namespace qx
