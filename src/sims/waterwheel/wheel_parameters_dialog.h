// The "Water Wheel Parameters" window: nine rows of text boxes with their limits and the
// unit options, over a copy of the wheel's settings that it hands back when it closes
// (by OK, its close box or Escape).
#pragma once

#include "sims/waterwheel/wheel_parameters.h"

#include "controls.h"

#include <QLineEdit>
#include <QWidget>
#include <array>

class QLabel;

namespace qx {

// A text box that takes digits, the period and backspace only; Enter asks for the next
// row, while Tab goes on along the dialog's controls as everywhere.
class WheelValueBox : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  signals:
    void nextRow();
    void left();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class WheelParametersDialog : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 5355;
    static constexpr int kHeightTwips = 6435;

    explicit WheelParametersDialog(QWidget* parent);
    ~WheelParametersDialog() override;

    // Centres and shows the dialog with the rows loaded from `current` (or, when it is
    // open already, brings it forward as it stands).
    void open(const WheelSettings& current);
    // Every box whose text differs from what its row last stored is read, clamped and
    // stored as leaving it would; a box left untouched keeps its stored value unrounded.
    // Opens nothing and runs no event loop.
    void storeTyped();
    const WheelParameters& rows() const { return rows_; }
    // The parameters as edited, metric: what `closed` hands on.
    const WheelSettings& parameters() const { return rows_.settings(); }

  signals:
    void helpRequested();
    // OK or the close box (also when the wheel's window closes it), with the parameters
    // as edited, the box being typed in included.
    void closed(const WheelSettings& parameters);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void optUnitsClick(int index);
    void txtValueLostFocus(int row);
    void loadRows();
    void showRows();
    void showRow(int row);

    WheelParameters rows_;
    std::array<QLabel*, kWheelRowCount> lblParameter_{};
    std::array<WheelValueBox*, kWheelRowCount> txtValue_{};
    std::array<QLabel*, kWheelRowCount> lblMinMax_{};
    OptionGroup optUnits_;
};

} // namespace qx
