// Help on the help file "quorx.hlp": one viewer window owned by the launcher, opened at
// the contents page or at a topic number.
#pragma once

#include "services.h"

#include <QPointer>

#include <QWidget>

namespace qx {

class HelpViewerService final : public HelpService {
public:
    explicit HelpViewerService(QWidget* owner = nullptr);
    void setOwner(QWidget* owner) { owner_ = owner; }
    void showContents() override;
    void showTopic(int topic) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace qx
