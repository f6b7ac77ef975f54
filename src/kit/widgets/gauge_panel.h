// A 3-D panel used as a bar gauge: filled from the left to a percentage, optionally
// showing the percentage as text.
#pragma once

#include <QFrame>

namespace qx {

class GaugePanel : public QFrame {
    Q_OBJECT
  public:
    explicit GaugePanel(QWidget* parent = nullptr);

    void setFloodPercent(int percent); // clamped to 0..100
    int floodPercent() const { return percent_; }
    void setFloodColor(const QColor& c);
    void setShowPercent(bool on);
    void setCaption(const QString& text);
    QString caption() const { return caption_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int percent_ = 0;
    QColor flood_ = QColor(0, 0, 255);
    bool showPercent_ = false;
    QString caption_;
};

} // namespace qx
