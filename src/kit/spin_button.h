// A spin button: two arrow buttons that report up and down clicks (held down, they
// repeat). It holds no value; the window steps its own.
#pragma once

#include <QWidget>

class QToolButton;

namespace qx {

class SpinButton : public QWidget {
    Q_OBJECT
  public:
    explicit SpinButton(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void spinUp();
    void spinDown();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    Qt::Orientation orientation_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace qx
