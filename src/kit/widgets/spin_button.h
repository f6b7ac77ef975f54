// A spin button: two arrow buttons that report up and down clicks (held down, they
// repeat). It holds no value; the window steps its own. It takes the keyboard focus
// in tab order; Up/Down (Right/Left, Page Up/Down) step it. A screen reader meets it as a
// spin box named by its caption and the value it steps.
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
    // What the arrows step, as a screen reader reads it: "Length (cm) 103". The arrows
    // are "Increase Length (cm)" and "Decrease Length (cm)".
    void setCaption(const QString& caption);
    void setValueText(const QString& value);
    QString caption() const { return caption_; }

  signals:
    void spinUp();
    void spinDown();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    Qt::Orientation orientation_;
    QToolButton* up_;
    QToolButton* down_;
    QString caption_;
    QString value_;
};

} // namespace qx
