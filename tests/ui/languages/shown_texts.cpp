/*
 * Walks the widgets of each visible window, turns their words into ShownText entries and measures
 * with Qt's font and style metrics whether they fit. readScene drives it: readWindow paints a
 * window, reads its controls, then compares their rectangles for overlaps and their access keys
 * for clashes. In the pseudo-language a second walk runs while PseudoMarksTakenOff holds the marks
 * off, and its measurements are merged into the first walk's texts by path. PaintedTexts works
 * apart from this: it collects texts through the PictureSurface watcher while it lives and matches
 * surfaces to picture boxes only when texts() is called.
 */
#include "shown_texts.h"

#include "access_keys.h"
#include "fitting_text.h"
#include "picture_box.h"
#include "picture_surface.h"
#include "silent_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>

namespace qx::test {
namespace {

// Climbs the parents up to the topmost object, with the class name standing in where an object has
// no name. No shown text goes into the path, so readings in two languages, or with and without
// marks, can be matched by it.
QString pathOf(const QWidget* w) {
    QStringList names;
    for (const QObject* o = w; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(QLatin1Char('/'));
}

// Takes the marks out wherever they stand, so "[!!Open!!]" becomes "Open" and unmarked text comes
// back unchanged.
QString withoutPseudoMarks(QString text) {
    return text.remove(QLatin1String("[!!")).remove(QLatin1String("!!]"));
}

// A letter of a word spelt down the window: the first letter's label carries the word for
// screen readers, the others are silent.
bool spelt(const QWidget* w, const QString& text) {
    // The marks go before counting: "[!!W!!]" has seven characters but is still one letter.
    return qobject_cast<const QLabel*>(w) &&
           (qobject_cast<const SilentLabel*>(w) || withoutPseudoMarks(text).size() <= 1);
}

// These widgets report their own fit through shownTextFit, so readWindow skips the plain
// measurements for them. A fitting class left out here would also be judged at its full font size.
bool isFitting(const QWidget* w) {
    return qobject_cast<const FittingLabel*>(w) || qobject_cast<const FittingPushButton*>(w) ||
           qobject_cast<const FittingRadioButton*>(w) || qobject_cast<const FittingCheckBox*>(w) ||
           qobject_cast<const FittingGroupBox*>(w);
}

// Whether a plain label's text fits the label as QLabel lays it out.
bool labelCut(const QLabel* label) {
    // QLabel keeps its margin inside the contents rectangle, so the text has that much less room
    // on all four sides.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    // AutoText is settled by the same guess QLabel makes; measured as plain text, the tags
    // themselves would count as width.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QSizeF needed;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        // With wrapping, the width is fixed first and the height follows from it. idealWidth can
        // still exceed the room when a single word is too long to break.
        if (label->wordWrap()) doc.setTextWidth(room.width());
        needed = {label->wordWrap() ? doc.idealWidth() : doc.size().width(), doc.size().height()};
    } else {
        // TextShowMnemonic keeps the access-key mark from taking up width: "&Open" is measured as
        // "Open".
        const int flags = static_cast<int>(label->alignment()) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
        needed =
            QFontMetricsF(label->font()).boundingRect(QRectF(room), flags, label->text()).size();
    }
    // One pixel of rounding is allowed each way: in a room 100 wide, a text of 101 fits and one of
    // 101.5 is cut.
    return needed.width() > room.width() + 1 || needed.height() > room.height() + 1;
}

bool buttonCut(const QAbstractButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    // The contents rectangle depends on the kind of button: for radio buttons and check boxes it
    // leaves out the indicator, which the text cannot use.
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(b)) room = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) room = QStyle::SE_CheckBoxContents;
    QRect r = b->style()->subElementRect(room, &option, b);
    // The icon takes its width and a gap of 4 from the text's room, so a 16 pixel icon moves the
    // left edge by 20.
    if (!b->icon().isNull()) r.setLeft(r.left() + b->iconSize().width() + 4);
    const QSizeF needed =
        QFontMetricsF(b->font()).boundingRect(QRectF(r), Qt::TextShowMnemonic, b->text()).size();
    return needed.width() > r.width() + 1 || needed.height() > r.height() + 1;
}

// Asks the style where it would put the title, since the frame and alignment decide that, and
// checks the resulting rectangle against the box's edges.
bool groupTitleCut(const QGroupBox* g) {
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = g->alignment();
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    // right() is the last pixel inside: in a box 200 wide it is 199, so a title may end at 197 at
    // the latest. A negative left catches titles that are not left-aligned and run out on the
    // other side.
    return label.right() > g->rect().right() - 2 || label.left() < 0;
}

// Adds what a screen reader would say, marked as not shown and never as cut. The suffix keeps
// these entries apart from the widget's visible text, which has the bare path.
void readHeard(QWidget* w, const QString& where, std::vector<ShownText>& out) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
        const QString heard = a->text(kind);
        if (!heard.isEmpty())
            out.push_back({where + (kind == QAccessible::Name ? QStringLiteral(" (name)")
                                                              : QStringLiteral(" (description)")),
                           heard, false, 1, false});
    }
}

void readWindow(QWidget* window, SceneTexts& scene) {
    // A fitting widget records how it drew its text when it paints.
    (void)window->grab();
    // A control with text, its rectangle in window coordinates so that controls with different
    // parents can be compared.
    struct Place {
        QString where;
        QRect rect;
        const QWidget* widget;
        bool spelt;
    };
    std::vector<Place> places;
    std::map<QChar, QStringList> keys;
    const QString windowPath = pathOf(window);
    scene.texts.push_back({windowPath + QStringLiteral(" (title)"), window->windowTitle()});
    readHeard(window, windowPath, scene.texts);

    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Controls on hidden pages are skipped. Dialogs are found as children too, but they are
        // windows of their own and readScene reads them separately.
        if (!w->isVisibleTo(window) || w->window() != window) continue;
        const QString where = pathOf(w);
        QString text;
        bool cut = false;
        // A label showing a pixmap leaves its text empty here, so it gets no text entry and takes
        // no part in the overlap check.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) {
            text = label->text();
            cut = !isFitting(w) && !text.isEmpty() && labelCut(label);
            // QLabel acts on an access key only when it has a buddy to pass the focus to, so other
            // labels cannot clash.
            if (label->buddy()) {
                if (const QChar k = accessKey(text); !k.isNull()) keys[k] << where;
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            cut = !isFitting(w) && !text.isEmpty() && buttonCut(button);
            // A disabled button does not answer its key, so it may share one with an enabled
            // button.
            if (const QChar k = accessKey(text); !k.isNull() && button->isEnabled())
                keys[k] << where;
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(w); box && box->isReadOnly()) {
            // A box of the window's own words: they fit when it needs no scrolling.
            text = box->toPlainText();
            cut = box->horizontalScrollBar()->maximum() > 0 ||
                  box->verticalScrollBar()->maximum() > 0;
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text = group->title();
            cut = !isFitting(w) && !text.isEmpty() && groupTitleCut(group);
            if (const QChar k = accessKey(text); !k.isNull()) keys[k] << where;
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                scene.texts.push_back({where + QStringLiteral(" tab %1").arg(i), tabs->tabText(i)});
                if (const QChar k = accessKey(tabs->tabText(i)); !k.isNull()) keys[k] << where;
            }
            // Tabs that together want more width than the bar has give one extra entry, with no
            // text and marked as cut.
            if (tabs->sizeHint().width() > tabs->width() + 1)
                scene.texts.push_back({where + QStringLiteral(" (all tabs)"), QString(), true});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                scene.texts.push_back(
                    {where + QStringLiteral(" item %1").arg(i), combo->itemText(i)});
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
                const int n = o == Qt::Horizontal ? table->columnCount() : table->rowCount();
                QHeaderView* header =
                    o == Qt::Horizontal ? table->horizontalHeader() : table->verticalHeader();
                if (!header->isVisible()) continue;
                for (int i = 0; i < n; ++i) {
                    QTableWidgetItem* item = o == Qt::Horizontal ? table->horizontalHeaderItem(i)
                                                                 : table->verticalHeaderItem(i);
                    // Without an item the table shows just the section's number, which is not a
                    // text to translate.
                    if (!item) continue;
                    // A heading is drawn in its own font where it has one, inside the
                    // header's margins.
                    const QFont font =
                        item->data(Qt::FontRole).isValid() ? item->font() : header->font();
                    const int margin =
                        header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                    // Marks are left out of the width even in the first walk. A text 40 wide with
                    // a margin of 4 needs 48, so a section of 47 still holds it and one of 46 does
                    // not.
                    const qreal needed =
                        QFontMetricsF(font).horizontalAdvance(withoutPseudoMarks(item->text())) +
                        2 * margin;
                    const bool headerCut =
                        o == Qt::Horizontal && needed > header->sectionSize(i) + 1;
                    scene.texts.push_back(
                        {where + QStringLiteral(" header %1").arg(i), item->text(), headerCut});
                }
            }
        }
        // Asked for every widget; a text counts as cut if either the plain measurement or the
        // widget's own record says so.
        const TextFit fit = shownTextFit(w);
        if (!text.isEmpty()) {
            scene.texts.push_back(
                {where, text, cut || !fit.whole, fit.scale, true, fit.demand, spelt(w, text)});
            places.push_back(
                {where, QRect(w->mapTo(window, QPoint(0, 0)), w->size()), w, spelt(w, text)});
        }
        if (!w->toolTip().isEmpty())
            scene.texts.push_back(
                {where + QStringLiteral(" (tool tip)"), w->toolTip(), false, 1, false});
        readHeard(w, where, scene.texts);
    }
    // Takes each pair once. A control inside another, such as a button in a titled group, lies
    // over it by design and is passed over.
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const Place& a = places[i];
            const Place& b = places[j];
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
            if (!a.rect.intersects(b.rect)) continue;
            // The lesser path comes first, so a pair has the same name whichever widget was found
            // first, and sets from two runs can be compared.
            const QString pair = a.where < b.where ? a.where + QStringLiteral(" | ") + b.where
                                                   : b.where + QStringLiteral(" | ") + a.where;
            (a.spelt && b.spelt ? scene.speltOverlaps : scene.overlaps).insert(pair);
        }
    for (const auto& [key, owners] : keys)
        if (owners.size() > 1)
            scene.clashingKeys.insert(windowPath + QStringLiteral(": ") + key +
                                      QStringLiteral(" (") + owners.join(QStringLiteral(", ")) +
                                      QLatin1Char(')'));
}

// Puts every marked text of the visible windows without its marks, for as long as it lives.
class PseudoMarksTakenOff {
  public:
    // Only visible windows are changed, and each original text is stored before the widget is
    // altered.
    PseudoMarksTakenOff() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (auto* label = qobject_cast<QLabel*>(w)) {
                    if (label->text().contains(QLatin1String("[!!"))) {
                        restore_.emplace_back(w, label->text());
                        label->setText(withoutPseudoMarks(label->text()));
                    }
                } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    if (button->text().contains(QLatin1String("[!!"))) {
                        restore_.emplace_back(w, button->text());
                        button->setText(withoutPseudoMarks(button->text()));
                    }
                } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
                    // Boxes that can be typed in are left alone: their text belongs to the user.
                    if (box->isReadOnly() && box->toPlainText().contains(QLatin1String("[!!"))) {
                        restore_.emplace_back(w, box->toPlainText());
                        box->setPlainText(withoutPseudoMarks(box->toPlainText()));
                    }
                } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                    if (group->title().contains(QLatin1String("[!!"))) {
                        restore_.emplace_back(w, group->title());
                        group->setTitle(withoutPseudoMarks(group->title()));
                    }
                }
            }
        }
    }
    ~PseudoMarksTakenOff() {
        for (auto& [w, text] : restore_) {
            // The pointer is null if the widget was destroyed in the meantime.
            if (!w) continue;
            if (auto* label = qobject_cast<QLabel*>(w.data()))
                label->setText(text);
            else if (auto* button = qobject_cast<QAbstractButton*>(w.data()))
                button->setText(text);
            else if (auto* group = qobject_cast<QGroupBox*>(w.data()))
                group->setTitle(text);
            else if (auto* box = qobject_cast<QPlainTextEdit*>(w.data()))
                box->setPlainText(text);
        }
    }
    // A copy would put the texts back a second time, perhaps over newer ones.
    PseudoMarksTakenOff(const PseudoMarksTakenOff&) = delete;
    PseudoMarksTakenOff& operator=(const PseudoMarksTakenOff&) = delete;

  private:
    std::vector<std::pair<QPointer<QWidget>, QString>> restore_;
};

} // namespace

SceneTexts readScene(bool pseudoMarks) {
    // Lets pending layouts and repaints happen first, so the sizes measured are the final ones.
    QApplication::processEvents();
    SceneTexts scene;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) readWindow(top, scene);
    if (!pseudoMarks) return scene;
    // The marks show where a text ends; whether it fits is judged on the lengthened text
    // alone, as a translation 40 % longer than the English would be.
    SceneTexts unmarked;
    {
        // The inner block ends this object's life, and so restores the marked texts, before the
        // results are merged.
        PseudoMarksTakenOff off;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) readWindow(top, unmarked);
    }
    // Points into unmarked.texts, which must not grow from here on. Where two entries share a
    // path, the later one is kept.
    std::map<QString, const ShownText*> fits;
    for (const ShownText& t : unmarked.texts)
        fits[t.where] = &t;
    // The text keeps its marks and only the measurements are replaced; an entry without a
    // counterpart keeps its own.
    for (ShownText& t : scene.texts)
        if (auto it = fits.find(t.where); it != fits.end()) {
            t.cut = it->second->cut;
            t.scale = it->second->scale;
            t.demand = it->second->demand;
        }
    // The marks widen no rectangle that counts here, as overlaps come from the second walk alone;
    // clashing keys stay those of the first.
    scene.overlaps = unmarked.overlaps;
    scene.speltOverlaps = unmarked.speltOverlaps;
    return scene;
}

PaintedTexts::PaintedTexts() {
    // The callback holds this object's address, so the object cannot be copied and must take the
    // callback away when it dies.
    PictureSurface::watchTexts(
        [this](const PictureSurface& surface, const QString& text, const QRectF& covered) {
            const QRectF inside(QPointF(0, 0), QSizeF(surface.logicalSize()));
            // One unit of overhang is allowed on each side: on a picture 200 wide, text reaching
            // 200.8 is whole and text reaching 201.5 is cut.
            const bool cut = !inside.adjusted(-1, -1, 1, 1).contains(covered);
            drawn_.push_back({&surface, {QStringLiteral("picture"), text, cut}});
        });
}

// Surfaces are matched by address alone and never read through the stored pointer, so one that is
// gone does no harm: its texts keep the plain name "picture".
std::vector<ShownText> PaintedTexts::texts() const {
    std::map<const void*, QString> names;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (PictureBox* box : top->findChildren<PictureBox*>())
            names[&box->surface()] = QStringLiteral("picture ") + pathOf(box);
    std::vector<ShownText> out;
    for (const auto& [surface, text] : drawn_) {
        out.push_back(text);
        if (auto it = names.find(surface); it != names.end()) out.back().where = it->second;
    }
    return out;
}

PaintedTexts::~PaintedTexts() {
    PictureSurface::watchTexts({});
}

// "[!!Open!!] 12 File &amp; x" gives just "File": the marked piece goes first, then the entity,
// which would otherwise count as the word "amp", and the number and the single letter do not
// match.
QStringList unmarkedWords(const QString& text) {
    QString rest = text;
    // The shortest match is taken, so a plain word between two marked pieces survives; the option
    // lets a piece run over several lines.
    static const QRegularExpression marked(QStringLiteral("\\[!!.*?!!\\]"),
                                           QRegularExpression::DotMatchesEverythingOption);
    rest.remove(marked);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|&[a-z]+;"));
    rest.remove(tags);
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    for (auto it = word.globalMatch(rest); it.hasNext();)
        words << it.next().captured();
    return words;
}

} // namespace qx::test
