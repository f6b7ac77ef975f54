// The Circuits window (frmCircuit): the board picture, the element palette, the branch
// voltage labels with their arrows, the short-circuit notice, the simulation hint and
// the buttons; it shows what the CircuitsModel holds and prints the circuit.
#pragma once

#include "csv.h"
#include "model_window.h"
#include "sims/circuits/circuits_model.h"

#include <QPixmap>
#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qx {

class PictureBox;
class PictureButton;
class ValueLabel;

class CircuitsWindow : public ModelWindow<CircuitsWindow, CircuitsModel> {
    Q_OBJECT
    friend Base;

  public:
    explicit CircuitsWindow(const SimContext& context);
    ~CircuitsWindow() override;

    // What the board's "Save Data as CSV" writes: each position's element, voltage and
    // current.
    CsvTable csvTable() const;

  protected:
    void onExit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildPalette();
    void placeVoltLabels();
    void buildPositionNumbers();
    // The numbers the keys 1 to 9 choose, shown while the keyboard is on the board.
    void showPositionNumbers();
    // The board redrawn and every control set from the state.
    void showState(const CircuitsState& state);
    void redrawBoard(const CircuitsState& state);
    void showPalette(const CircuitsState& state);
    // What a screen reader hears of the board: each position and what it holds.
    QString boardDescription(const CircuitsState& state) const;

    // Handlers.
    void picCircMouseDown(double x, double y);
    void cmdElementClick(int index);
    void cmdCancelEClick();
    void cmdSimClick();
    void cmdClearClick();
    void cmdPrintClick();

    PictureBox* picCirc_ = nullptr;
    QFrame* fraElement_ = nullptr;
    std::array<PictureButton*, 5> cmdElement_{};
    QPushButton* cmdCancelE_ = nullptr;
    std::array<QPixmap, 6> imgicon_{}; // palette pictures: batteries both ways, wires
    QPixmap lampPicture_, switchPicture_;
    std::array<ValueLabel*, 5> lblVolt_{};  // read as "Branch 1 voltage 1.50 V"
    std::array<QLabel*, 10> lblPosition_{}; // position numbers 1..9 (index 0 unused)
    std::array<QWidget*, 5> imgarrow_{};
    QLabel* lblShort_ = nullptr;
    QLabel* lblRefused_ = nullptr; // where lblShort is: only lamps and switches toggle
    QPlainTextEdit* txtMessage_ = nullptr;
    QPushButton* cmdSim_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QMetaObject::Connection focusWatch_; // the position numbers follow the keyboard
};

} // namespace qx
