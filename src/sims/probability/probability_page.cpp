// The canvas under each Probability page's controls, and the pages' small helpers.
#include "sims/probability/probability_page.h"

#include "twips.h"

#include <QGuiApplication>
#include <QLabel>

namespace qx {

ProbabilityPage::ProbabilityPage(const PageContext& context, const QString& name)
    : ctx_(context), canvas_(new QWidget(this)) {
    setObjectName(name);
    canvas_->setObjectName(name + QStringLiteral("Canvas"));
    // As large as the tab control, so every layout place lies on it.
    placeTw(canvas_, 0, 0, 9255, 6615);
}

void ProbabilityPage::placeFrom(QPoint origin) {
    canvas_->move(-origin);
}

void focusIfVisible(QWidget* w) {
    if (w->isVisible()) w->setFocus();
}

void focusAfterBar(QWidget* start) {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) start->setFocus();
}

void keepSize(QWidget* label) {
    label->setFixedSize(label->size());
}

void showText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

void Readout::show(const QString& text) const {
    // Every page is shown after every command of any page: most read-outs stay as they are.
    if (label->text() == text && !label->accessibleName().isEmpty()) return;
    showText(label, text);
    label->setAccessibleName(text.isEmpty() ? caption : caption + QLatin1Char(' ') + text);
}

} // namespace qx
