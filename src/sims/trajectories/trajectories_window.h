// The Trajectories window (frmArrow): the shooting grid with the draggable target
// marker, the angle and speed scroll bars with the angle indicator, Take Shot and
// Clear Grid, the result message, and Print, Help and Exit.
#pragma once

#include "controls.h"
#include "csv.h"
#include "model_window.h"
#include "sims/trajectories/trajectories_model.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace qx {
class PictureBox;
}

namespace qx {

class MarkerPicture;

class TrajectoriesWindow : public ModelWindow<TrajectoriesWindow, TrajectoryModel> {
    Q_OBJECT
    friend Base;

  public:
    static constexpr int kWidthTwips = 9030;
    static constexpr int kHeightTwips = 6780;

    explicit TrajectoriesWindow(const SimContext& context);
    ~TrajectoriesWindow() override;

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

    // The values, the angle indicator, the marker's place and the result message.
    void showState(const TrajectoryState& state);
    void showEffect(const DrawPath& path);
    void showEffect(const ClearGrid&);
    void showEffect(const HideMessage&);
    void showEffect(const ShowResult&);
    void placeMarker();
    QString messageText() const;

    // The pointer on the marker, pixels from its top-left corner, in grid feet
    // (right and down positive).
    QPointF pointerFeet(QPointF pixels);

    // Handlers.
    void hsbAngleChange(int tenths);
    // A step of the angle bar (an arrow key, a click beside the thumb) lands on the next
    // whole degree shown, also from a position a drag left between two.
    void stepAngleBar(int action);
    void hsbSpeedChange(int speed);
    void cmdShootClick();
    void cmdClearClick();
    void imgMarkMouseDown(QPointF pixels);
    void imgMarkMouseMove(QPointF pixels);
    void imgMarkMouseUp(QPointF pixels);
    void imgMarkKeyDown(int right, int up);
    void cmdPrintClick();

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
    QPushButton* cmdShoot_ = nullptr;
};

} // namespace qx
