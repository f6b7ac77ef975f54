/*
 * Builds the widgets of a window: each factory creates a child of the given parent, names it and
 * mostly places it through placeTw, so the parent owns the result. Option groups take more work:
 * the buttons share a QButtonGroup for their ids, an event filter for the arrow keys and a pair of
 * handlers that turn toggles and clicks into one callback. Lines are the exception in placing, as
 * makeLine leaves the geometry to placeLine or makeBox.
 */
#include "controls.h"

#include "fitting_text.h"
#include "picture_box.h"
#include "picture_button.h"
#include "scroll_bar.h"
#include "silent_label.h"
#include "spin_button.h"
#include "twips.h"
#include "window_conventions.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace qx {

// The name "opt" with index 3 gives "opt_3".
QString indexedName(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

QFrame* makePanel(QWidget* parent, const QString& name, TwRect at) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    placeTw(panel, at.left, at.top, at.width, at.height);
    return panel;
}

QFont arialFont(double points, bool bold) {
    QFont f(arialFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont courierFont(double points, bool bold) {
    QFont f(courierFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Vertical centring is added here, so `align` needs only the horizontal part.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, TwRect at,
                  const QFont& font, Qt::Alignment align) {
    auto* label = new FittingLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    placeTw(label, at.left, at.top, at.width, at.height);
    return label;
}

// Writes a word downwards, one label per letter, centred in `at`. Letters shrink when the word
// would not fit: 4 letters in a height of 1000 with a letterHeight of 200 take 800 and start 100
// below the top, while a letterHeight of 300 is cut to 250 and fills the whole height.
void spellDown(QWidget* parent, const QString& word, TwRect at, int letterHeight, const QFont& font,
               const std::function<QString(int)>& nameOf) {
    // At least 1, so that an empty word does not divide by zero; the loop then makes no labels.
    const int count = std::max(1, static_cast<int>(word.size()));
    const int height = std::min(letterHeight, at.height / count);
    const int top = at.top + (at.height - height * count) / 2;
    for (int k = 0; k < word.size(); ++k) {
        const TwRect place{at.left, top + height * k, at.width, height};
        if (k == 0) {
            // The first letter carries the whole word as its accessible name, so the word can be
            // read as one instead of letter by letter.
            makeLabel(parent, nameOf(k), word.mid(k, 1), place, font, Qt::AlignHCenter)
                ->setAccessibleName(word);
            continue;
        }
        auto* letter = new SilentLabel(word.mid(k, 1), parent);
        letter->setObjectName(nameOf(k));
        letter->setFont(font);
        letter->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        placeTw(letter, place.left, place.top, place.width, place.height);
    }
}

// A sunken white field whose caption is not drawn but goes into the accessible name, together with
// the current value. Whatever changes the caption or the value here must call
// updateAccessibleName() to keep the two in step.
ValueLabel::ValueLabel(const QString& caption, QWidget* parent)
    : FittingLabel(QString(), parent), caption_(caption) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    updateAccessibleName();
}

void ValueLabel::setCaption(const QString& caption) {
    caption_ = caption;
    updateAccessibleName();
}

void ValueLabel::setValue(const QString& value) {
    // Windows may set the same value repeatedly; stopping here spares the label and its accessible
    // name a needless update.
    if (value == text()) return;
    setText(value);
    updateAccessibleName();
}

void ValueLabel::updateAccessibleName() {
    // Caption "Speed" with value " 12 " gives "Speed 12"; without a value the outer trim leaves
    // just "Speed".
    setAccessibleName((caption_ + QLatin1Char(' ') + text().trimmed()).trimmed());
}

// The label starts without text; the value comes later through setValue.
ValueLabel* makeValueLabel(QWidget* parent, const QString& name, const QString& caption, TwRect at,
                           const QFont& font, Qt::Alignment align) {
    auto* label = new ValueLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    placeTw(label, at.left, at.top, at.width, at.height);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, TwRect at) {
    auto* b = new FittingPushButton(caption, parent);
    b->setObjectName(name);
    placeTw(b, at.left, at.top, at.width, at.height);
    return b;
}

PictureButton* makePictureButton(QWidget* parent, const QString& name, const QString& caption,
                                 TwRect at) {
    auto* b = new PictureButton(caption, parent);
    b->setObjectName(name);
    placeTw(b, at.left, at.top, at.width, at.height);
    return b;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, TwRect at) {
    auto* frame = new FittingGroupBox(caption, parent);
    frame->setObjectName(name);
    placeTw(frame, at.left, at.top, at.width, at.height);
    return frame;
}

namespace {

// An option group as one stop in the tab order, as a radio group is everywhere: Tab
// reaches the checked option (the first when none is), and the arrow keys choose the
// next or previous option, wrapping round, as a click would.
class OptionKeys final : public QObject {
  public:
    // Watches the keys of each option and moves the tab stop whenever one is toggled, by whatever
    // means. The call at the end sets the stop for the state the options start in.
    OptionKeys(std::vector<QRadioButton*> options, QObject* parent)
        : QObject(parent), options_(std::move(options)) {
        for (QRadioButton* b : options_) {
            b->installEventFilter(this);
            connect(b, &QRadioButton::toggled, this, &OptionKeys::placeTabStop);
        }
        placeTabStop();
    }

  protected:
    // Handles plain arrow keys on the options. A true result consumes the key, so the button's own
    // arrow handling does not move the choice a second time.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows on the numeric keypad carry KeypadModifier and still count; with Shift, Ctrl or
        // Alt the key passes through.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        int step = 0;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) step = -1;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) step = 1;
        const auto at = std::find(options_.begin(), options_.end(), watched);
        if (step == 0 || at == options_.end()) return false;
        const int n = static_cast<int>(options_.size());
        int i = static_cast<int>(at - options_.begin());
        // Tries each other option once at most, skipping disabled and hidden ones. If none can be
        // chosen, the focus and the choice stay as they are.
        for (int tries = 1; tries < n; ++tries) {
            // Adding n keeps the remainder from going negative: with 3 options, Up from 0 gives (0
            // - 1 + 3) % 3 = 2, and Down from 2 gives 0.
            i = (i + step + n) % n;
            QRadioButton* next = options_[static_cast<std::size_t>(i)];
            if (next->isEnabled() && next->isVisibleTo(next->parentWidget())) {
                next->setFocus(Qt::OtherFocusReason);
                // A click rather than setChecked, so that the group reports the choice as it does
                // for the mouse.
                next->click();
                break;
            }
        }
        return true;
    }

  private:
    // Gives StrongFocus to the checked option, or to the first when none is checked, and
    // ClickFocus to the others, which Tab then skips. A change of choice toggles two buttons and
    // so runs this twice; the last run sees the final state.
    void placeTabStop() {
        const bool anyChecked = std::any_of(options_.begin(), options_.end(),
                                            [](QRadioButton* b) { return b->isChecked(); });
        for (QRadioButton* b : options_)
            b->setFocusPolicy(b->isChecked() || (!anyChecked && b == options_.front())
                                  ? Qt::StrongFocus
                                  : Qt::ClickFocus);
    }

    // Not owned: the buttons belong to the frame, which is also this object's parent.
    std::vector<QRadioButton*> options_;
};

} // namespace

// Changes only this button's palette. Call it once per button: a second call would start from the
// Window colour already altered here and mix it again.
void keepIndicatorVisible(QAbstractButton* button) {
    QPalette p = button->palette();
    const QColor window = p.color(QPalette::Window);
    const QColor text = p.color(QPalette::WindowText);
    // The style draws the ring of an option or check box in the window colour darkened:
    // about 2:1 against a light window, and on a dark one nearly the window itself. Half
    // way to the text colour keeps it at 3:1 or more against the window on either; the
    // button paints no background of its own, so nothing else takes this colour.
    const auto mix = [](double a, double b) { return (a + b) / 2; };
    const QColor ring =
        QColor::fromRgbF(mix(text.redF(), window.redF()), mix(text.greenF(), window.greenF()),
                         mix(text.blueF(), window.blueF()));
    // Brightened in advance to make up for the style's darkening. Black text on a window of grey
    // 240 gives a ring of about 120, stored as about 168.
    p.setColor(QPalette::Window, ring.lighter(140));
    button->setPalette(p);
}

// Checks an option without running onChosen, for showing a state the program already has. An index
// outside the list does nothing.
void OptionGroup::select(int index) const {
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    // Only the group is silenced. The buttons still emit toggled, which OptionKeys needs to move
    // the tab stop.
    const QSignalBlocker block(group);
    options[static_cast<std::size_t>(index)]->setChecked(true);
}

// Builds the frame, its radio buttons and the reporting of choices. An option's id is its place in
// the list, from 0, so onChosen receives the same number that select() takes and that indexes
// `options`.
OptionGroup makeOptionGroup(QWidget* parent, const QString& name, const QString& caption, TwRect at,
                            std::initializer_list<OptionLayout> options,
                            std::function<void(int)> onChosen) {
    OptionGroup g;
    g.frame = makeFrame(parent, name, caption, at);
    g.group = new QButtonGroup(g.frame);
    int index = 0;
    for (const OptionLayout& o : options) {
        auto* b = new FittingRadioButton(o.caption, g.frame);
        b->setObjectName(o.name);
        keepIndicatorVisible(b);
        placeTw(b, o.at.left, o.at.top, o.at.width, o.at.height);
        g.group->addButton(b, index++);
        g.options.push_back(b);
    }
    // Made after the loop because it takes a copy of the finished list; the frame owns it.
    if (!g.options.empty()) new OptionKeys(g.options, g.frame);
    // A choice is the option becoming checked, however that happens: a click, a key, or
    // a screen reader's Toggle action (which checks the button without clicking it). A
    // click on the option already checked still counts, as it always did.
    auto on = std::make_shared<std::function<void(int)>>(std::move(onChosen));
    // Shared by both handlers: the id last reported by a toggle, or -1. Clicking unchecked option
    // 2 emits idToggled first, which stores 2 and reports it; idClicked then finds 2, resets to -1
    // and stays quiet. Clicking option 2 again toggles nothing, so idClicked finds -1 and reports
    // it.
    auto justToggled = std::make_shared<int>(-1);
    QObject::connect(g.group, &QButtonGroup::idToggled, g.frame,
                     [on, justToggled](int id, bool checked) {
                         // Changing the choice also toggles the old option off, which is not a
                         // choice.
                         if (!checked) return;
                         *justToggled = id;
                         if (*on) (*on)(id);
                     });
    QObject::connect(g.group, &QButtonGroup::idClicked, g.frame, [on, justToggled](int id) {
        if (std::exchange(*justToggled, -1) == id) return; // already told by the toggle
        if (*on) (*on)(id);
    });
    return g;
}

// Without an accessible name the object name stands in, so the picture is not left nameless.
PictureBox* makePicture(QWidget* parent, const QString& name, TwRect at, const QColor& back,
                        bool border, const QString& accessibleName) {
    auto* p = new PictureBox(parent, back);
    p->setObjectName(name);
    placeTw(p, at.left, at.top, at.width, at.height);
    p->setBorder(border); // after placing: the drawing area is the inside of the border
    p->setAccessibleName(accessibleName.isEmpty() ? name : accessibleName);
    return p;
}

namespace {

// Draws a dashed or dotted line with a one-pixel pen along the longer side of the widget, which a
// filled background could not show. The half-pixel offset puts the pen in the middle of the first
// row or column of pixels.
class PatternedLine : public QWidget {
  public:
    PatternedLine(QWidget* parent, const QColor& colour, Qt::PenStyle style)
        : QWidget(parent), colour_(colour), style_(style) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(colour_, 1, style_));
        if (width() >= height())
            p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
        else
            p.drawLine(QPointF(0.5, 0), QPointF(0.5, height()));
    }

  private:
    QColor colour_;
    Qt::PenStyle style_;
};

} // namespace

// A solid line is a plain widget filled with the colour, so its thickness is the widget's; other
// styles need a PatternedLine, which stays one pixel thick. Either lets the mouse through to what
// lies beneath. The line has no place until the caller gives it one.
QWidget* makeLine(QWidget* parent, const QString& name, const QColor& colour, Qt::PenStyle style) {
    if (style != Qt::SolidLine) {
        auto* line = new PatternedLine(parent, colour, style);
        line->setObjectName(name);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        return line;
    }
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, colour);
    line->setPalette(pal);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

// Places a horizontal or vertical line in pixels, its ends in either order. Both end points are
// included: x from 10 to 30 gives a width of 21. Thickness grows downwards from y1 or to the right
// from x1. When y1 and y2 differ the line is vertical at x1, and x2 is not used.
void placeLine(QWidget* line, int x1, int y1, int x2, int y2, int width) {
    if (y1 == y2)
        line->setGeometry(std::min(x1, x2), y1, std::abs(x2 - x1) + 1, width);
    else
        line->setGeometry(x1, std::min(y1, y2), width, std::abs(y2 - y1) + 1);
}

// A filled rectangle is a line given a full area, so it lets the mouse through as well.
QWidget* makeBox(QWidget* parent, const QString& name, const QColor& colour, TwRect at) {
    QWidget* box = makeLine(parent, name, colour);
    placeTw(box, at.left, at.top, at.width, at.height);
    return box;
}

// Adds the name, focus and place to the plain scroll bar made by the other overload.
QScrollBar* makeScrollBar(QWidget* parent, const QString& name, const QString& caption,
                          Qt::Orientation orientation, TwRect at, int minimum, int maximum,
                          int smallStep, int largeStep, std::function<void(int)> onValue) {
    QScrollBar* bar = makeScrollBar(parent, orientation, minimum, maximum, smallStep, largeStep);
    bar->setObjectName(name);
    bar->setAccessibleName(caption);
    // Tab and a click both give it the focus, so the keys can move it.
    bar->setFocusPolicy(Qt::StrongFocus);
    placeTw(bar, at.left, at.top, at.width, at.height);
    // Connected last, so setting the range does not call onValue; the caller has to show the
    // starting value itself. The connection ends with the parent.
    if (onValue) onScrollBarValue(bar, parent, std::move(onValue));
    return bar;
}

SpinButton* makeSpinButton(QWidget* parent, const QString& name, const QString& caption,
                           Qt::Orientation orientation, TwRect at, std::function<void()> onUp,
                           std::function<void()> onDown) {
    auto* spin = new SpinButton(orientation, parent);
    spin->setObjectName(name);
    spin->setCaption(caption);
    placeTw(spin, at.left, at.top, at.width, at.height);
    // An empty function is left unconnected, because calling one would throw.
    if (onUp) QObject::connect(spin, &SpinButton::spinUp, parent, std::move(onUp));
    if (onDown) QObject::connect(spin, &SpinButton::spinDown, parent, std::move(onDown));
    return spin;
}

} // namespace qx
