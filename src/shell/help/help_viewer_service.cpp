// Opens the help viewer on first use and brings it back to the front afterwards; the help
// file is read again on every request, so a file put back or changed is seen at once.
#include "help_viewer_service.h"

#include "help_pages.h"
#include "help_window.h"
#include "paths.h"

namespace qx {

HelpViewerService::HelpViewerService(QWidget* owner) : owner_(owner) {}

HelpViewerService::~HelpViewerService() {
    // A window with an owner goes with its owner; one without is ours.
    if (window_ && !window_->parentWidget()) delete window_.data();
}

void HelpViewerService::setOwner(QWidget* owner) {
    owner_ = owner;
    if (window_ && window_->parentWidget() != owner) {
        const bool visible = window_->isVisible();
        window_->setParent(owner, window_->windowFlags());
        if (visible) window_->show();
    }
}

HelpWindow* HelpViewerService::viewer() const {
    return window_;
}

void HelpViewerService::showContents() {
    open(contentsSectionId());
}

void HelpViewerService::showTopic(int topic) {
    open(topicSectionId(topic));
}

void HelpViewerService::open(const QString& sectionId) {
    if (!window_) window_ = new HelpWindow(owner_);
    const HelpFile english = HelpFile::load(shippedFile(QLatin1String(helpFileName)));
    const QString translated = helpFileNameFor(language_);
    window_->setHelpFile(
        translated == QLatin1String(helpFileName)
            ? english
            : HelpFile::withFallback(HelpFile::load(shippedFile(translated)), english));
    window_->showSection(sectionId);
    window_->bringToFront();
}

} // namespace qx
