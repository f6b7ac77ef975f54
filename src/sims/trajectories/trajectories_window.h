// The Trajectories window (frmArrow): the shooting grid with the draggable target
// marker, the angle and speed scroll bars with the angle indicator, Take Shot and
// Clear Grid, the result message, and Print, Help and Exit.
#pragma once

#include "controls.h"
#include "csv.h"
#include "sims/trajectories/trajectories_model.h"
#include "simulation_window.h"

class QLabel;
class QScrollBar;

namespace qx {
class PictureBox;
}

namespace qx {

class MarkerPicture;

class TrajectoriesWindow : public SimulationWindow {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 9030;
    static constexpr int kHeightTwips = 6780;

    explicit TrajectoriesWindow(const SimContext& context);
    ~TrajectoriesWindow() override;

    const TrajectoryModel& model() const { return model_; }
    // What the grid's "Save Data as CSV" writes.
    CsvTable csvTable() const;

  protected:
    // Back from being minimised the grid is repainted: every remembered shot again.
    void changeEvent(QEvent* event) override;

  private:
    void buildTitle();
    void buildGrid();
    void buildAxisLabels();
    void buildControls();
    void orderTabs();

    // Shows the model's state and applies its effects; every handler ends here.
    void refresh();
    void apply(const TrajectoryEffect& effect);
    void placeMarker();
    QString messageText() const;

    // The pointer on the marker, pixels from its top-left corner, in grid feet
    // (right and down positive).
    QPointF pointerFeet(QPointF pixels);
    void imgMarkMouseDown(QPointF pixels);
    void imgMarkMouseMove(QPointF pixels);
    void imgMarkMouseUp(QPointF pixels);
    void cmdPrintClick();

    TrajectoryModel model_;

    PictureBox* picGrid_ = nullptr;
    MarkerPicture* imgMark_ = nullptr;
    PictureBox* picAngle_ = nullptr;
    double angleLength_ = 0; // length of the direction line, twips
    ValueLabel* lblAngle_ = nullptr;
    ValueLabel* lblSpeed_ = nullptr;
    ValueLabel* lblMarkX_ = nullptr;
    ValueLabel* lblMarkY_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QScrollBar* hsbAngle_ = nullptr;
    QScrollBar* hsbSpeed_ = nullptr;
};

} // namespace qx
