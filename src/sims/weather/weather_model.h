// The Weather Watch model: the 60-day record table with its one cell cursor, the
// unsaved-data flag, the current data file and the file commands, and the statistics the
// plot page shows. The window shows state() and asks the user the questions.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/weather/weather_encoding.h"
#include "sims/weather/weather_files.h"
#include "sims/weather/weather_records.h"
#include "sims/weather/weather_settings.h"
#include "sims/weather/weather_stats.h"

#include <string>
#include <variant>
#include <vector>

namespace qx {

inline constexpr int kWeatherVisibleRows = 15; // day rows the grid shows at once
inline constexpr int kWeatherLastTopRow = kWeatherDays - kWeatherVisibleRows + 1; // 46

// What the file panel's OK does.
enum class WeatherFileMode { Open = 0, Save = 1 };

// The keys that move the cell cursor.
enum class WeatherKey { TabOrEnter, ShiftTab, Down, Up };

struct WeatherState {
    RunState run = RunState::Ready;                   // always Ready: nothing here runs in time
    DayRecords dayRecords;                            // the table, as typed or read (UTF-8)
    DayRecords storedFields;                          // each field's bytes as last read or written
    WeatherEncoding encoding = WeatherEncoding::Utf8; // what new and edited texts are saved in
    std::string currentFileName = "NEW";              // data file name without folder and extension
    std::string tableFile = "NEW";   // the file the table was last opened from or saved to
    std::string title;               // the window title: it names `tableFile`
    bool dataSaved = true;           // nothing in the table that is not in a file
    int editRow = 1, editColumn = 1; // the cell the editor shows: day 1..60, field 1..6
    int topRow = 1;                  // the first visible day, 1..46 (the scroll bar)
    WeatherFileMode fileMode = WeatherFileMode::Open;
    std::vector<std::string> fileNames; // the panel's list: upper case, no extension
    WeatherSummary summary;             // what the plot page shows (PlotWeather)

    const std::string& text(int day, int field) const {
        return dayRecords[static_cast<std::size_t>(day - 1)][static_cast<std::size_t>(field - 1)];
    }
};

using WeatherEffect = std::variant<fx::ShowMessage>;

class WeatherModel {
  public:
    using Settings = WeatherSettings;
    using State = WeatherState;
    using Effect = WeatherEffect;

    static constexpr const char* kTitlePrefix = "Weather Watch, Current File: ";

    // Opens on an empty table named "NEW" with the folder's data files listed. `files` is
    // only used by the commands, not when the model is destroyed.
    WeatherModel(const WeatherSettings& settings, WeatherFiles& files);

    const WeatherState& state() const { return state_; }
    const WeatherSettings& settings() const { return settings_; }
    std::vector<WeatherEffect> takeEffects() { return effects_.take(); }

    // The editor's text changed (typing): it goes into the current cell.
    void editText(const std::string& text);
    // The current cell changes to (day, field), by the mouse or the keys.
    void selectCell(int day, int field);
    // A key that moves the cursor; the grid scrolls to keep the cell in view.
    void moveKey(WeatherKey key);
    // The row scroll bar moved to `top`: the cursor keeps its distance from the top row.
    void scrollTo(int top);

    void setFileMode(WeatherFileMode mode) { state_.fileMode = mode; }
    // The panel's OK takes the typed name as the current name.
    void setCurrentFileName(const std::string& name) { state_.currentFileName = name; }
    // ListDataFiles: the base folder's "*.wwd" files, upper case, in alphabetical order.
    void listDataFiles();
    // LoadDataFile: replaces the table with the file `name` + ".wwd" (name as typed).
    void loadDataFile(const std::string& name);
    // Whether saving under `typed` replaces a file that is in the folder now, listed or
    // not (the overwrite question).
    bool saveReplacesExistingFile(const std::string& typed) const;
    // SaveDataFile: writes the table under the normalised name.
    void saveDataFile(const std::string& typed);
    // ClearRecords: New File after its question.
    void clearRecords();
    // ResetCursor: day 1, Date, at the top of the grid.
    void resetCursor();
    // PlotWeather: recomputes the plot page's summary from the table.
    void plotWeather();

    // The recovery file of the table as it stands (see weather_recovery.h).
    std::string recoveryText() const;
    // Puts a recovered table back as unsaved data under its file's name. False, with
    // nothing changed, when `text` is not a recovery file.
    bool restoreRecovery(std::string_view text);

  private:
    std::string& cell(int day, int field);
    void fail(const char* title, const std::string& error);
    void nameTable(const std::string& name);

    WeatherSettings settings_;
    WeatherFiles& files_;
    WeatherState state_;
    EffectQueue<WeatherEffect> effects_;
};

} // namespace qx
