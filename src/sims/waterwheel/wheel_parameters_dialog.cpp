// The parameter dialog's controls and handlers.
#include "sims/waterwheel/wheel_parameters_dialog.h"

#include "format.h"
#include "picture_button.h"
#include "twips.h"
#include "window_conventions.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

namespace qx {

void WheelValueBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit nextRow();
        return;
    }
    if (e->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QString text = e->text();
    // Keys that type nothing (arrows, Home, End, Delete, shortcuts) keep their meaning.
    if (text.isEmpty() || !text.at(0).isPrint() || (e->modifiers() & Qt::ControlModifier)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (wheelKeyAction(text.at(0).unicode()) == WheelKey::Accept) QLineEdit::keyPressEvent(e);
}

void WheelValueBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // After the click that focused it has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void WheelValueBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    emit left();
}

WheelParametersDialog::WheelParametersDialog(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("optWheel"));
    setupFixedWindow(this, tr("Water Wheel Parameters"), kWidthTwips, kHeightTwips);
    buildControls();
    // Escape closes it as its close box does, keeping what it holds.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

WheelParametersDialog::~WheelParametersDialog() {
    // The base destructor hides the dialog, which takes the focus from its box; by then
    // the rows are gone, so no box may reach this dialog any more.
    for (WheelValueBox* box : txtValue_)
        box->disconnect(this);
}

void WheelParametersDialog::buildControls() {
    const QFont font = arialFont(10, true);
    makeLabel(this, QStringLiteral("lblHeading_0"), tr("Parameter"), {120, 0, 1815, 480}, font);
    makeLabel(this, QStringLiteral("lblHeading_1"), tr("Value"), {2040, 0, 1215, 480}, font,
              Qt::AlignHCenter);
    makeLabel(this, QStringLiteral("lblHeading_2"), tr("Limits"), {3360, 0, 1695, 480}, font,
              Qt::AlignHCenter);
    for (int i = 0; i < kWheelRowCount; ++i) {
        const int top = 480 + 480 * i;
        const size_t k = static_cast<size_t>(i);
        lblParameter_[k] = makeLabel(this, QStringLiteral("lblParameter_%1").arg(i), QString(),
                                     {120, top, 1815, 480}, font);
        auto* box = new WheelValueBox(this);
        box->setObjectName(QStringLiteral("txtValue_%1").arg(i));
        box->setFont(font);
        box->setAlignment(Qt::AlignRight);
        placeTw(box, 2040, top, 1215, 480);
        connect(box, &WheelValueBox::nextRow, this, [this, i] {
            txtValue_[static_cast<size_t>(wheelNextRow(i))]->setFocus(Qt::TabFocusReason);
        });
        connect(box, &WheelValueBox::left, this, [this, i] { txtValueLostFocus(i); });
        txtValue_[k] = box;
        lblMinMax_[k] = makeLabel(this, QStringLiteral("lblMinMax_%1").arg(i), QString(),
                                  {3360, top, 1695, 480}, font, Qt::AlignHCenter);
    }
    optUnits_ =
        makeOptionGroup(this, QStringLiteral("fraUnits"), tr("Units"), {1320, 4920, 2655, 735},
                        {{QStringLiteral("optUnits_0"), tr("US (English)"), {120, 300, 1500, 315}},
                         {QStringLiteral("optUnits_1"), tr("Metric"), {1680, 300, 900, 315}}},
                        [this](int index) { optUnitsClick(index); });
    auto* ok = makePictureButton(this, QStringLiteral("cmdOK"), tr("&OK"), {1560, 5760, 975, 495});
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto* help =
        makePictureButton(this, QStringLiteral("cmdHelp"), tr("&Help"), {2760, 5760, 975, 495});
    connect(help, &QPushButton::clicked, this, &WheelParametersDialog::helpRequested);
}

void WheelParametersDialog::open(const WheelSettings& current) {
    if (!isVisible()) {
        rows_ = WheelParameters(current);
        centreOnScreen(this);
        show();
        optUnits_.select(rows_.units());
        loadRows();
    }
    raise();
    activateWindow();
}

// The focus stays on the option just chosen, so the arrow keys can go on choosing.
void WheelParametersDialog::optUnitsClick(int index) {
    rows_.chooseUnits(index);
    showRows();
}

void WheelParametersDialog::loadRows() {
    rows_.loadRows();
    showRows();
    txtValue_[0]->setFocus(Qt::OtherFocusReason);
}

void WheelParametersDialog::showRows() {
    for (int i = 0; i < kWheelRowCount; ++i)
        showRow(i);
}

void WheelParametersDialog::showRow(int row) {
    const size_t k = static_cast<size_t>(row);
    lblParameter_[k]->setText(tr(rows_.caption(row).c_str()));
    // The caption on screen is short ("N Cans"); a screen reader says it in words, with
    // the limits beside it.
    txtValue_[k]->setAccessibleName(tr(rows_.spokenName(row).c_str()));
    txtValue_[k]->setAccessibleDescription(
        tr("from %1 to %2")
            .arg(QString::fromStdString(plainNumberText(rows_.minimum(row))),
                 QString::fromStdString(plainNumberText(rows_.maximum(row)))));
    txtValue_[k]->setText(QString::fromStdString(rows_.text(row)));
    lblMinMax_[k]->setText(QString::fromStdString(rows_.limitsText(row)));
}

void WheelParametersDialog::txtValueLostFocus(int row) {
    rows_.leaveRow(row, txtValue_[static_cast<size_t>(row)]->text().toStdString());
    showRow(row);
}

void WheelParametersDialog::storeTyped() {
    for (int i = 0; i < kWheelRowCount; ++i)
        if (txtValue_[static_cast<size_t>(i)]->text().toStdString() != rows_.text(i))
            txtValueLostFocus(i);
}

void WheelParametersDialog::closeEvent(QCloseEvent* event) {
    // What was typed in the box last used counts, however the dialog is closed.
    const bool wasOpen = isVisible();
    for (int i = 0; i < kWheelRowCount; ++i)
        if (txtValue_[static_cast<size_t>(i)]->hasFocus()) txtValueLostFocus(i);
    QWidget::closeEvent(event);
    if (wasOpen) emit closed(parameters());
}

} // namespace qx
