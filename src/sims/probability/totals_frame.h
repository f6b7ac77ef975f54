// A captioned frame whose caption is a running count ("Totals For 7 Flips") that may
// change on every tick of a run. A group box given a new title repaints itself whole,
// and with it every label it holds; this frame keeps its caption apart from the title
// and repaints only the band across its top that the caption and the frame's line
// beside it take. It looks exactly as a group box with that title. Its caption is not
// the group box's title, so screen readers read the frame by its accessible name.
#pragma once

#include <QGroupBox>

namespace qx {

class TotalsFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit TotalsFrame(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

  protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // What a new caption may change: the caption and the frame's top line beside it.
    QRect captionBand() const;

    QString caption_;
};

} // namespace qx
