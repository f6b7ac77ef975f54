// The Rocketry window (frmRocket): the parameter bars, the launch panel, the sky strip
// with the rocket, its smoke and its parachute, the altitude, speed and net-force
// profiles, the six results, and the printed launch report.
#pragma once

#include "controls.h"
#include "csv.h"
#include "model_window.h"
#include "sims/rocketry/rocketry_model.h"

#include <QPixmap>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qx {
class PictureBox;
class PictureButton;
} // namespace qx

namespace qx {

class SkyPicture;

class RocketryWindow : public ModelWindow<RocketryWindow, RocketModel> {
    Q_OBJECT
    friend Base;

  public:
    static constexpr int kWidthTwips = 9555;
    static constexpr int kHeightTwips = 6945;

    explicit RocketryWindow(const SimContext& context);
    ~RocketryWindow() override;

    // The thrust plot was exposed: after a flight the three plots are drawn again from
    // the flight as flown, in the scales it was drawn in (Print stays available).
    void picThrustPaint();
    // What "Save Data as CSV" on any of the three plots writes: the flight since the
    // last launch, step by step, in the units shown.
    CsvTable profileCsv() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void buildParameterPanel();
    void buildLaunchPanel();
    void buildSky();
    void buildPlots();
    void buildResults();
    void attachExports();

    // The bars, the options, the results, the launch panel and the sky pictures.
    void showState(const RocketState& state);
    void showParameters(const RocketState& state);
    void showResults(const RocketState& state);
    void showFlightState(const RocketState& state);
    void placePictures(const RocketState& state);
    void showEffect(const ClearPlots& clear) { clearPlots(clear.scales); }
    void showEffect(const PlotTo& plot);
    void showEffect(const FocusLaunch&) { focusLaunch(); }
    void clearPlots(const PlotScales& scales);
    void focusLaunch();

    // Handlers.
    void cmdPrintClick();
    void timer1Tick();

    QScrollBar* hsbThrust_ = nullptr;
    QScrollBar* hsbBurn_ = nullptr;
    QScrollBar* hsbWeight_ = nullptr;
    ValueLabel* lblThrust_ = nullptr;
    ValueLabel* lblBurn_ = nullptr;
    ValueLabel* lblWeight_ = nullptr;
    QLabel* lblWHead_ = nullptr;

    PictureButton* cmdLaunch_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QCheckBox* chkChute_ = nullptr;
    std::array<QRadioButton*, 2> optUnits_{};
    QButtonGroup* unitGroup_ = nullptr;

    PictureBox* picSky_ = nullptr;
    SkyPicture* picRocket_ = nullptr;
    SkyPicture* picSmoke_ = nullptr;
    SkyPicture* picChute_ = nullptr;

    std::array<PictureBox*, 3> plots_{}; // picAltitude, picSpeed, picThrust
    QWidget* line1_ = nullptr;           // the speed plot's zero line
    QWidget* line2_ = nullptr;           // the net-force plot's zero line

    ValueLabel* lblTCSpeed_ = nullptr;
    ValueLabel* lblAMax_ = nullptr;
    ValueLabel* lblTAMax_ = nullptr;
    ValueLabel* lblMaxSpeed_ = nullptr;
    ValueLabel* lblCSpeed_ = nullptr;
    ValueLabel* lblTDS_ = nullptr;

    QPixmap imgGo_, imgStop_; // the launch button's two pictures
};

} // namespace qx
