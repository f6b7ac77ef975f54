// The Weather Watch window (frmWatch): a record page with the 60-day grid, its one
// floating cell editor, the row scroll bar, the file buttons and the file panel, and a
// plot page with the three plots, the summary panel and Print Plots.
#pragma once

#include "csv.h"
#include "model_window.h"
#include "sims/weather/weather_disk_folder.h"
#include "sims/weather/weather_model.h"
#include "sims/weather/weather_report.h"

#include <QString>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QTabBar;
class QTableWidget;
class QTableWidgetItem;

namespace qx {

class PictureBox;
class ValueLabel;

class WeatherWindow : public ModelWindow<WeatherWindow, WeatherModel> {
    Q_OBJECT
    friend Base;

  public:
    explicit WeatherWindow(const SimContext& context);
    ~WeatherWindow() override;

    // The three plots as the plot page shows them (for the report).
    WeatherPlotPictures plotPictures();
    // What "Save Data as CSV" writes from the grid or any plot: the days and statistics.
    CsvTable dataTable() const;

    // With unsaved data, the question Exit asks; true when the program may end.
    bool agreeToQuit() override;
    // With nobody to ask and unsaved data, the table goes into the recovery file, which
    // the window offers back when it next opens.
    void keepWork(QuitReason reason) override;
    // Where that file is: the base folder.
    static QString recoveryPath();

  protected:
    void onExit() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void firstShown() override;

  private:
    // The model is built, in the base, on `folder`, which the window then keeps.
    WeatherWindow(const SimContext& context, std::unique_ptr<WeatherDiskFolder> folder);

    // The model's snapshot: title, grid, editor, scroll bar, lists and labels.
    void showState(const WeatherState& state);
    // A message the model showed gives the keys back to the editor.
    void showEffect(const fx::ShowMessage&) { focusEditor(); }

    // What a screen reader calls a cell and the cell editor on it: "Day 3 High".
    static QString cellName(int day, int field);
    // Puts a text in a grid cell, with the name a screen reader reads it by.
    static void showCell(QTableWidgetItem* item, int day, int field, const QString& text);
    void buildRecordPage(QWidget* page);
    void buildFilePanel(QWidget* page);
    void buildPlotPage(QWidget* page);
    void attachDataExports();
    void placeEditor();
    void showPlots();
    // With unsaved data, asks `question`; true when the data may be lost.
    bool askToLoseData(const QString& title, const QString& question);
    static QString exitQuestion();
    static QString openQuestion();
    // A typed name no file in the base folder can have: says so, as the model's load or
    // save would (whose message could not carry the name in the language spoken), and
    // returns true.
    bool refuseFileName(const std::string& typed);
    void focusEditor();
    void offerRecovery();
    // The recovery file is no longer needed: its table was saved or given up.
    void dropRecovery();

    // Handlers.
    void ssTab1Click(int page);
    void grdDataSelChange(int row, int column);
    void txtEditChange(const QString& text);
    bool txtEditKeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool txtEditKeyPress(const QString& typed);
    void vsbRowChange(int value);
    void cmdNewClick();
    void cmdOpenClick();
    void cmdSaveClick();
    void cmdPrintClick();
    void cmdPrintPlotsClick();
    void cmdOKClick();
    void cmdCancelClick();
    void cboFilesDblClick(const QString& name);
    void showFilePanel(WeatherFileMode mode);
    void setFileControlsEnabled(bool on);

    std::unique_ptr<WeatherDiskFolder> folder_; // the data files the model reads and writes
    bool bulkUpdate_ = false;                   // the program itself is moving the grid and editor
    bool leaving_ = false;                      // Exit has asked already; the close goes ahead
    bool recoveryOnDisk_ = false;               // the recovery file holds this table's unsaved data

    QTabBar* SSTab1_ = nullptr;
    std::array<QWidget*, 2> pages_{};
    QTableWidget* grdData_ = nullptr;
    QLineEdit* txtEdit_ = nullptr;
    QScrollBar* vsbRow_ = nullptr;
    std::array<QPushButton*, 4> fileButtons_{}; // cmdNew, cmdOpen, cmdSave, cmdPrint
    QGroupBox* fraFiles_ = nullptr;
    QLineEdit* cboFiles_ = nullptr;   // the name field of the file combo
    QListWidget* lstFiles_ = nullptr; // the combo's list of data file names
    PictureBox* picTemp_ = nullptr;
    PictureBox* picPrec_ = nullptr;
    PictureBox* picPress_ = nullptr;
    std::vector<std::pair<QLabel*, std::string WeatherSummary::*>> summaryLabels_;
    std::vector<std::pair<QLabel*, QString>> axisLabels_; // each with what a reader calls it
    int rowHeight_ = 19; // pixels, the heading row and every day row
};

} // namespace qx
