// The Circuits window (frmCircuit): the board picture, the element palette, the branch
// voltage labels with their arrows, the short-circuit notice, the simulation hint and
// the buttons; it shows what the CircuitsModel holds and prints the circuit.
#pragma once

#include "csv.h"
#include "sims/circuits/circuits_model.h"
#include "simulation_window.h"

#include <QPixmap>
#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qx {

class PictureBox;
class PictureButton;

class CircuitsWindow : public SimulationWindow {
    Q_OBJECT
  public:
    explicit CircuitsWindow(const SimContext& context, QWidget* parent = nullptr);
    ~CircuitsWindow() override;

    const CircuitsModel& model() const { return model_; }
    // Shows the model's state on the controls and redraws the board.
    void refresh();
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
    void redrawBoard();
    void showPalette();

    // Handlers.
    void picCircMouseDown(double x, double y);
    void cmdElementClick(int index);
    void cmdCancelEClick();
    void cmdSimClick();
    void cmdClearClick();
    void cmdPrintClick();

    CircuitsModel model_;
    PictureBox* picCirc_ = nullptr;
    QFrame* fraElement_ = nullptr;
    std::array<PictureButton*, 5> cmdElement_{};
    QPushButton* cmdCancelE_ = nullptr;
    std::array<QPixmap, 6> imgicon_{}; // palette pictures: batteries both ways, wires
    QPixmap lampPicture_, switchPicture_;
    std::array<QLabel*, 5> lblVolt_{};
    std::array<QWidget*, 5> imgarrow_{};
    QLabel* lblShort_ = nullptr;
    QPlainTextEdit* txtMessage_ = nullptr;
    QPushButton* cmdSim_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

} // namespace qx
