// Help on the help file "quorx.hlp": one viewer window owned by the launcher, opened at
// the contents page or at a topic number.
#pragma once

#include "services.h"

#include <QPointer>

#include <QWidget>

namespace qx {

class HelpWindow;

class HelpViewerService final : public HelpService {
  public:
    explicit HelpViewerService(QWidget* owner = nullptr);
    ~HelpViewerService() override;
    HelpViewerService(const HelpViewerService&) = delete;
    HelpViewerService& operator=(const HelpViewerService&) = delete;

    void setOwner(QWidget* owner);
    // The language the help is shown in ("de"): its own help file where it has a topic,
    // the English one where not.
    void setLanguage(const QString& language) { language_ = language; }
    void showContents() override;
    void showTopic(int topic) override;

    // The viewer window once it has been opened (null before, and after its owner closed).
    HelpWindow* viewer() const;

  private:
    void open(const QString& sectionId);

    QPointer<QWidget> owner_;
    QPointer<HelpWindow> window_;
    QString language_;
};

} // namespace qx
