// Message boxes on QMessageBox with the icons and buttons the windows expect.
#pragma once

#include "services.h"

namespace qx {

class MessageDialogs final : public DialogService {
  public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    bool questionYesDefault(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    bool confirmPrint(QWidget* parent, const QString& title) override;
};

} // namespace qx
