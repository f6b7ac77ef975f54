// Layout and navigation of the help viewer window.
#include "help_window.h"

#include "help_pages.h"
#include "window_conventions.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qx {
namespace {

constexpr qsizetype maxHistory = 100; // pages Back can return to

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr(helpWindowTitle));

    contents_ = new QPushButton(tr("&Contents"), this);
    contents_->setObjectName(QStringLiteral("cmdContents"));
    back_ = new QPushButton(tr("&Back"), this);
    back_->setObjectName(QStringLiteral("cmdBack"));
    back_->setEnabled(false);
    auto* close = new QPushButton(tr("C&lose"), this);
    close->setObjectName(QStringLiteral("cmdClose"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("txtHelp"));
    browser_->setOpenLinks(false); // pages come from the help file, not from URLs
    browser_->document()->setDefaultStyleSheet(helpStyleSheet());
    QFont font(arialFamily());
    font.setPointSize(12);
    browser_->document()->setDefaultFont(font);
    browser_->document()->setDocumentMargin(14);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(contents_, &QPushButton::clicked, this, &HelpWindow::showContentsPage);
    connect(back_, &QPushButton::clicked, this, &HelpWindow::goBack);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, this,
            &HelpWindow::goBack);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    resize(640, 560);
}

void HelpWindow::setHelpFile(HelpFile file) {
    file_ = std::move(file);
}

void HelpWindow::showSection(const QString& id) {
    if (!current_.isEmpty() && current_ != id) history_.append(current_);
    if (history_.size() > maxHistory) history_.removeFirst();
    current_ = id;
    render();
}

void HelpWindow::showContentsPage() {
    showSection(contentsSectionId());
}

void HelpWindow::goBack() {
    if (history_.isEmpty()) return;
    current_ = history_.takeLast();
    render();
}

void HelpWindow::bringToFront() {
    if (!placed_) {
        placed_ = true;
        centreOnScreen(this);
    }
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    browser_->setFocus(); // the arrow and page keys scroll the page at once
}

void HelpWindow::render() {
    browser_->setHtml(helpPageHtml(file_, current_));
    browser_->verticalScrollBar()->setValue(0);
    back_->setEnabled(!history_.isEmpty());
}

void HelpWindow::followLink(const QUrl& url) {
    // Links between pages are written "#topic-2" or "#contents"; a fragment that is not a
    // page is taken as a place on the page shown. Other links lead outside the help and
    // are not followed.
    if (!url.scheme().isEmpty() || !url.path().isEmpty() || !url.hasFragment()) return;
    const QString id = url.fragment();
    if (file_.has(id) || id == contentsSectionId() || id.startsWith(QLatin1String("topic-")))
        showSection(id);
    else
        browser_->scrollToAnchor(id);
}

} // namespace qx
