// The help viewer window: one page of the help file at a time in a QTextBrowser, with
// Contents, Back and Close buttons; links between pages are followed inside the window.
#pragma once

#include "help_file.h"

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace qx {

class HelpWindow final : public QWidget {
    Q_OBJECT
  public:
    // `owner` (the launcher) owns the window, so it closes when the owner does.
    explicit HelpWindow(QWidget* owner = nullptr);

    // Replaces the help file the pages are taken from.
    void setHelpFile(HelpFile file);
    const HelpFile& helpFile() const { return file_; }

    // Shows section `id` (or the message for it), remembering the page shown before.
    void showSection(const QString& id);
    void showContentsPage();
    void goBack();
    // Shows, un-minimises, raises and activates the window.
    void bringToFront();

    const QString& currentSection() const { return current_; }
    QTextBrowser* browser() const { return browser_; }

  private:
    void render();
    void followLink(const QUrl& url);

    HelpFile file_;
    QString current_;
    QStringList history_;
    bool placed_ = false;
    QTextBrowser* browser_;
    QPushButton* contents_;
    QPushButton* back_;
};

} // namespace qx
