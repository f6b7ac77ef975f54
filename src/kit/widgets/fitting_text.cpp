/*
 * Measures a text against its place at paint time and picks how to draw it: at full size, in a
 * smaller font, wrapped, or cut with an ellipsis. The paint events work out the room and the
 * flags; buttons share drawFittingButton, while labels and group boxes decide for themselves, and
 * fittedFont does the search for a size. The widget's own font is left alone, so a paint starts
 * again from full size. The outcome is kept in dynamic properties on the widget, which
 * shownTextFit reads back.
 */
#include "fitting_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

constexpr qreal kFloorShare = 0.7;
// The larger floor wins: a 10 point font may go down to 7, but an 8 point one stops at 6, not 5.6.
constexpr qreal kFloorPoints = 6;

// With the word-wrap flag the text is broken at the room's width, so the height grows instead.
// Only the size is returned; where the text would stand does not matter here.
QSizeF neededSize(const QFont& font, const QString& text, const QRect& room, int flags) {
    return QFontMetricsF(font).boundingRect(QRectF(room), flags, text).size();
}
bool fitsIn(const QSizeF& needed, const QRect& room) {
    // Half a pixel of tolerance, as text metrics are fractional and rooms are whole pixels: in a
    // room 80 wide, 80.4 fits and 80.6 does not.
    return needed.width() <= room.width() + 0.5 && needed.height() <= room.height() + 0.5;
}
bool fitsIn(const QFont& font, const QString& text, const QRect& room, int flags) {
    return fitsIn(neededSize(font, text, room, flags), room);
}

// Paints come often (a running window's read-outs change every tick): what is noted on the
// widget is written only when it changes.
void keepProperty(QWidget* w, const char* name, const QVariant& value) {
    if (w->property(name) != value) w->setProperty(name, value);
}

// Remembers the tool tip set here, which is how the next paint tells it from one the window set.
constexpr char kFitToolTip[] = "qxTextFitToolTip";

// The tool tip a widget gets while its text is shortened, and loses once it is whole. A
// tool tip the window gave the widget itself is the window's: it stays as it is.
void tellWholeText(QWidget* w, const QString& text, bool whole) {
    const QString ours = w->property(kFitToolTip).toString();
    if (!w->toolTip().isEmpty() && w->toolTip() != ours) return;
    const QString wanted = whole ? QString() : QString(text).remove(QLatin1Char('&'));
    if (w->toolTip() != wanted) w->setToolTip(wanted);
    keepProperty(w, kFitToolTip, wanted);
}

constexpr char kFitScale[] = "qxTextFitScale";
constexpr char kFitWhole[] = "qxTextFitWhole";
constexpr char kFitDemand[] = "qxTextFitDemand";

// `needed`: the text's size at the widget's own font.
void noteFit(QWidget* w, const QFont& drawn, bool whole, const QSizeF& needed, const QRect& room) {
    // A font sized in pixels has no point size (-1), so its scale is noted as 1.
    const qreal full = w->font().pointSizeF();
    keepProperty(w, kFitScale, full > 0 ? drawn.pointSizeF() / full : 1.0);
    keepProperty(w, kFitWhole, whole);
    // The tighter direction counts: a text of 150 by 16 in a room of 100 by 20 gives 1.5, not 0.8.
    // The lower bound of 1 avoids dividing by zero in an empty room.
    keepProperty(w, kFitDemand,
                 std::max(needed.width() / std::max(1, room.width()),
                          needed.height() / std::max(1, room.height())));
}

// A push button as the style draws it, its caption in lines of the painter's font.
void drawWrappedButton(QAbstractButton* button, QStylePainter& p, const QStyleOptionButton& option,
                       const QRect& room, int flags) {
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    button->style()->drawItemText(&p, room, flags, option.palette,
                                  option.state & QStyle::State_Enabled, option.text,
                                  QPalette::ButtonText);
    // The bevel leaves out the focus mark, so it is added here; without it a wrapped button would
    // not show that it has the keyboard.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect =
            button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace

// The values date from the last paint: after a change of text or size they are stale until the
// widget is painted again.
TextFit shownTextFit(const QWidget* widget) {
    TextFit fit;
    const QVariant scale = widget->property(kFitScale);
    if (scale.isValid()) fit.scale = scale.toReal();
    const QVariant whole = widget->property(kFitWhole);
    if (whole.isValid()) fit.whole = whole.toBool();
    const QVariant demand = widget->property(kFitDemand);
    if (demand.isValid()) fit.demand = demand.toReal();
    return fit;
}

// Call it only from the button's paintEvent, as it opens a painter on the button. It changes
// `option`, whose text may come back elided.
void drawFittingButton(QAbstractButton* button, QStyleOptionButton& option, const QRect& room,
                       int align, QStyle::ControlElement element) {
    QStylePainter p(button);
    const int flags = align | Qt::TextShowMnemonic;
    bool fits = true;
    QFont f = button->font();
    // Measured at full size and kept for noteFit, so the demand noted does not depend on how the
    // text is drawn in the end.
    const QSizeF needed = neededSize(f, option.text, room, flags);
    if (!fitsIn(needed, room)) {
        f = fittedFont(button->font(), option.text, room, flags, &fits);
        p.setFont(f);
        // The style and the eliding below measure with the option's metrics, so they must match
        // the painter's font.
        option.fontMetrics = QFontMetrics(f);
        if (!fits && element == QStyle::CE_PushButton) {
            // Below the floor a push button tall enough for two lines wraps its caption,
            // at the largest size that lets it.
            bool wrapped = false;
            // The search starts again from full size: a caption too long for one line at 7 points
            // may fit on two lines at 9.
            const QFont w =
                fittedFont(button->font(), option.text, room, flags | Qt::TextWordWrap, &wrapped);
            if (wrapped) {
                tellWholeText(button, button->text(), true);
                noteFit(button, w, true, needed, room);
                p.setFont(w);
                drawWrappedButton(button, p, option, room, flags | Qt::TextWordWrap);
                return;
            }
        }
        if (!fits)
            option.text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, room.width());
    }
    // Takes the button's own text, since the option's may have been cut by now.
    tellWholeText(button, button->text(), fits);
    noteFit(button, f, fits, needed, room);
    p.drawControl(element, option);
}

// Tries the font as given, then smaller sizes. From 9 points the floor is 6.3, so the last size
// tried is 6.5; if that fails too, it is still the size returned, with `fits` false. A font
// already below the floor comes back unchanged, and one sized in pixels is searched as if it were
// 9 points.
QFont fittedFont(const QFont& font, const QString& text, const QRect& room, int flags, bool* fits) {
    QFont f = font;
    const qreal start = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    const qreal floor = std::max(kFloorPoints, start * kFloorShare);
    bool ok = fitsIn(f, text, room, flags);
    // The tiny allowance keeps rounding in the computed floor from skipping the last size.
    for (qreal size = start - 0.25; !ok && size >= floor - 1e-9; size -= 0.25) {
        f.setPointSizeF(size);
        ok = fitsIn(f, text, room, flags);
    }
    if (fits) *fits = ok;
    return f;
}

void setFittingPlainText(QPlainTextEdit* box, const QString& text) {
    constexpr char kFullFont[] = "qxTextFullFont";
    // Stored once, so a short text after a long one gets the full size back instead of starting
    // from the shrunken font.
    if (!box->property(kFullFont).isValid()) box->setProperty(kFullFont, box->font());
    const QFont full = box->property(kFullFont).value<QFont>();
    const int margin = static_cast<int>(std::ceil(box->document()->documentMargin()));
    // The box's own place (its viewport is laid out only once it is shown).
    const QRect room = box->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFont f = fittedFont(full, text, room, Qt::AlignLeft | Qt::AlignTop);
    if (box->font() != f) box->setFont(f);
    box->setPlainText(text);
}

FittingLabel::FittingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void FittingLabel::paintEvent(QPaintEvent* event) {
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    // QLabel draws these itself: plain-text measuring does not apply to rich text or a pixmap, and
    // an empty text needs no fitting.
    if (text().isEmpty() || textFormat() == Qt::RichText || !pixmap().isNull()) {
        tellWholeText(this, text(), true);
        noteFit(this, font(), true, QSizeF(), room);
        QLabel::paintEvent(event);
        return;
    }
    const QSizeF needed = neededSize(font(), text(), room, flags);
    if (fitsIn(needed, room)) {
        tellWholeText(this, text(), true);
        noteFit(this, font(), true, needed, room);
        QLabel::paintEvent(event);
        return;
    }
    bool fits = false;
    const QFont f = fittedFont(font(), text(), room, flags, &fits);
    QPainter p(this);
    // QLabel's own painting is bypassed from here on, so the frame has to be drawn too.
    drawFrame(&p);
    p.setFont(f);
    QString shown = text();
    int drawFlags = flags;
    bool whole = fits;
    if (!fits) {
        // Below the floor: a label wraps where it can, else it is cut with an ellipsis.
        drawFlags |= Qt::TextWordWrap;
        // Wrapping is tried at the floor size only, unlike on a push button. If even that is too
        // tall, the wrap flag is cleared again, because an elided text is a single line.
        whole = fitsIn(f, shown, room, drawFlags);
        if (!whole) {
            drawFlags &= ~Qt::TextWordWrap;
            shown = QFontMetrics(f).elidedText(shown, Qt::ElideRight, room.width());
        }
    }
    style()->drawItemText(&p, room, drawFlags, palette(), isEnabled(), shown, foregroundRole());
    tellWholeText(this, text(), fits);
    noteFit(this, f, whole, needed, room);
}

FittingPushButton::FittingPushButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void FittingPushButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Keeps the caption clear of the icon: with contents starting at 5 and an icon 16 wide, the
    // text's room starts at 25.
    if (!option.icon.isNull()) room.setLeft(room.left() + option.iconSize.width() + 4);
    drawFittingButton(this, option, room, Qt::AlignCenter, QStyle::CE_PushButton);
}

FittingRadioButton::FittingRadioButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void FittingRadioButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The contents rectangle leaves out the ring, so only the caption's share is measured. A
    // caption that does not fit at the floor is elided, not wrapped.
    const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    drawFittingButton(this, option, room, Qt::AlignLeft | Qt::AlignVCenter, QStyle::CE_RadioButton);
}

FittingCheckBox::FittingCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {}

void FittingCheckBox::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    drawFittingButton(this, option, room, Qt::AlignLeft | Qt::AlignVCenter, QStyle::CE_CheckBox);
}

FittingGroupBox::FittingGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

void FittingGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    // The title may run from where the style starts it to as far from the other corner.
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // The style's left inset is kept free on the right as well: a title starting at 9 in a frame
    // 200 wide has 182 pixels.
    const int inset = std::max(0, label.left());
    const QRect room(0, 0, std::max(1, width() - 2 * inset), label.height());
    bool fits = true;
    QFont f = font();
    const QSizeF needed = neededSize(f, option.text, room, flags);
    if (!option.text.isEmpty() && !fitsIn(needed, room)) {
        f = fittedFont(font(), option.text, room, flags, &fits);
        p.setFont(f);
        option.fontMetrics = QFontMetrics(f);
        if (!fits)
            option.text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, room.width());
    }
    // An empty title notes nothing, so whatever an earlier title left on the widget stays.
    if (!option.text.isEmpty()) {
        tellWholeText(this, title(), fits);
        noteFit(this, f, fits, needed, room);
    }
    // Drawn last, once the option holds the final text and metrics, because the style also uses
    // them to place the title in the frame.
    p.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace qx
