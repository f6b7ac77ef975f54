#include "simulation_window.h"

#include "fitting_text.h"
#include "paced_timer.h"
#include "picture_box.h"
#include "picture_button.h"
#include "sound_buffer.h"
#include "window_conventions.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace qx {

SimulationWindow::SimulationWindow(const SimContext& context, std::string_view id, int widthTwips,
                                   int heightTwips, QWidget* parent)
    : QWidget(parent), context_(context), id_(id) {
    // The style keeps what it paints (button faces, table headers, pictures of disabled
    // buttons) in Qt's pixmap cache, under keys made from each widget's palette and
    // picture. Every window opened anew brings palettes and pictures of its own, so its
    // keys are new and never found again; Qt keeps each key it was given even once the
    // picture is gone, and the program grew all day. The suite keeps no such pictures:
    // the style paints them afresh, which for these few controls costs next to nothing.
    static const bool noPixmapCache = [] {
        QPixmapCache::setCacheLimit(0);
        return true;
    }();
    (void)noPixmapCache;
    setupFixedWindow(this, tr(entry().windowTitle), widthTwips, heightTwips);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &SimulationWindow::showHelp);
}

SimulationWindow::~SimulationWindow() = default;

void SimulationWindow::showHelp() {
    if (services().help) services().help->showTopic(helpTopic());
}

void SimulationWindow::exitToLauncher() {
    close();
    showLauncher(context_.launcher);
}

const SoundBuffer& SimulationWindow::sound(const QString& file) {
    auto it = sounds_.find(file);
    if (it == sounds_.end()) it = sounds_.insert(file, LoadSoundBuffer(file));
    return it.value();
}

void SimulationWindow::apply(const fx::PlaySound& e) {
    SoundService* service = services().sound;
    if (!service) return;
    if (!appeared_) {
        heldSounds_.push_back(e);
        return;
    }
    const SoundBuffer& buffer = sound(QString::fromStdString(e.file));
    switch (e.mode) {
    case fx::SoundMode::Synchronous:
        // Painting waits for the event loop, which the sound holds up: paint now what is
        // waiting to be painted (the widgets' pending update regions, not the whole
        // window), and wait until the display server has shown it.
        if (isVisible()) {
            QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
            QGuiApplication::sync();
        }
        service->play(buffer, PlayReturn::WhenEnded);
        break;
    case fx::SoundMode::Asynchronous:
        service->play(buffer, PlayReturn::AtOnce);
        break;
    case fx::SoundMode::Mixed:
        service->playAsync(buffer);
        break;
    }
}

void SimulationWindow::apply(const fx::StopSound&) {
    if (services().sound) services().sound->play(SoundBuffer(), PlayReturn::AtOnce);
}

void SimulationWindow::apply(const fx::Beep&) {
    if (services().sound) services().sound->beep();
}

void SimulationWindow::apply(const fx::ShowMessage& e) {
    DialogService* dialogs = services().dialogs;
    if (!dialogs) return;
    const QString title = tr(e.title.c_str());
    const QString text = tr(e.text.c_str());
    if (e.icon == fx::ShowMessage::Icon::Critical)
        dialogs->critical(this, title, text);
    else
        dialogs->information(this, title, text);
}

PacedTimer* SimulationWindow::makeTimer(const QString& name, int periodMs,
                                        std::function<void()> onTick) {
    auto* timer = new PacedTimer(*services().clock, periodMs, this);
    timer->setObjectName(name);
    connect(timer, &PacedTimer::tick, this, std::move(onTick));
    return timer;
}

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        ButtonLook look) {
    QPushButton* b = look == ButtonLook::Raised ? new PictureButton(caption, parent)
                                                : new FittingPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

QPushButton* SimulationWindow::makeHelpButton(QWidget* parent, int l, int t, int w, int h,
                                              ButtonLook look, const QString& name) {
    QPushButton* b = makeButton(parent, name, tr("&Help"), look);
    placeTw(b, l, t, w, h);
    connect(b, &QPushButton::clicked, this, &SimulationWindow::showHelp);
    return b;
}

QPushButton* SimulationWindow::makeExitButton(QWidget* parent, int l, int t, int w, int h,
                                              ButtonLook look, const QString& name) {
    QPushButton* b = makeButton(parent, name, tr("E&xit"), look);
    placeTw(b, l, t, w, h);
    connect(b, &QPushButton::clicked, this, [this] { onExit(); });
    return b;
}

void SimulationWindow::centre() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Before the window manager has framed this window its frame is unknown; the
    // launcher's frame has the same decorations.
    QSize frame = frameGeometry().size();
    if (frame == size() && context_.launcher && context_.launcher->isVisible())
        frame += context_.launcher->frameGeometry().size() - context_.launcher->size();
    // Centred in the work area (the screen less its panels); a window larger than that
    // keeps its title bar and its top on the screen, at the work area's top left.
    const QRect avail = screen->availableGeometry();
    move(std::max(avail.x(), avail.x() + (avail.width() - frame.width()) / 2),
         std::max(avail.y(), avail.y() + (avail.height() - frame.height()) / 2));
}

void SimulationWindow::keyPressEvent(QKeyEvent* event) {
    // A button outside a dialog leaves Return to its parent; it ends up here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget());
            b && b->isEnabled() && b->isVisible()) {
            b->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void SimulationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    centre();
    // After the first paint, so whatever it does happens with the window on the screen.
    QTimer::singleShot(0, this, [this] {
        // A picture is in the tab order only for its data menu; the window opens with
        // the keyboard on its first control instead.
        QWidget* const start = focusWidget();
        if (qobject_cast<PictureBox*>(start)) {
            const auto takes = [this](QWidget* w) {
                return w->window() == this && !qobject_cast<PictureBox*>(w) &&
                       (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
            };
            QWidget* w = start->nextInFocusChain();
            for (int i = 0; w != start && i < 512 && !takes(w); ++i)
                w = w->nextInFocusChain();
            if (w != start && takes(w)) w->setFocus(Qt::TabFocusReason);
        }
        appeared_ = true;
        for (const fx::PlaySound& held : std::exchange(heldSounds_, {}))
            apply(held);
        firstShown();
    });
}

} // namespace qx
