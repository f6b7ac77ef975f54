// The Weather Watch model: table editing, cursor moves, the file commands with their
// error path, and PlotWeather.
#include "sims/weather/weather_model.h"

#include "clamp.h"
#include "sims/weather/weather_recovery.h"
#include "translatable.h"

#include <algorithm>

namespace qx {
namespace {

// The message box translates the titles and the model's own reasons (in the window
// base's context), so a reason keeps the period the box shows.
constexpr const char* kOpenError = QX_TR_NOOP("qx::SimulationWindow", "Error Opening File");
constexpr const char* kSaveError = QX_TR_NOOP("qx::SimulationWindow", "Error Saving File");
constexpr const char* kShortFile =
    QX_TR_NOOP("qx::SimulationWindow", "The file ends before the data of day 60.");

bool endsWithWwd(const std::string& name) {
    return name.size() > 4 && upperAscii(name.substr(name.size() - 4)) == ".WWD";
}

} // namespace

WeatherModel::WeatherModel(const WeatherSettings& settings, WeatherFiles& files)
    : settings_(settings), files_(files) {
    nameTable(state_.currentFileName);
    listDataFiles();
    resetCursor();
}

std::string& WeatherModel::cell(int day, int field) {
    return state_
        .dayRecords[static_cast<std::size_t>(day - 1)][static_cast<std::size_t>(field - 1)];
}

void WeatherModel::editText(const std::string& text) {
    std::string& current = cell(state_.editRow, state_.editColumn);
    if (current == text) return;
    current = text;
    state_.dataSaved = false;
}

void WeatherModel::selectCell(int day, int field) {
    day = clampInto(day, 1, kWeatherDays);
    field = clampInto(field, 1, kWeatherFields);
    // The editor is reloaded with the new cell's text; a different text is a change.
    if (cell(day, field) != cell(state_.editRow, state_.editColumn)) state_.dataSaved = false;
    state_.editRow = day;
    state_.editColumn = field;
}

void WeatherModel::moveKey(WeatherKey key) {
    int r = state_.editRow, c = state_.editColumn;
    switch (key) {
    case WeatherKey::TabOrEnter:
        if (++c > kWeatherFields) {
            if (r < kWeatherDays) {
                ++r;
                c = 1;
            } else {
                c = kWeatherFields;
            }
        }
        break;
    case WeatherKey::ShiftTab:
        if (--c < 1) {
            if (r > 1) {
                --r;
                c = kWeatherFields;
            } else {
                c = 1;
            }
        }
        break;
    case WeatherKey::Down:
        r = std::min(r + 1, kWeatherDays);
        break;
    case WeatherKey::Up:
        r = std::max(r - 1, 1);
        break;
    }
    if (r < state_.topRow)
        state_.topRow = r;
    else if (r >= state_.topRow + kWeatherVisibleRows)
        state_.topRow = std::min(state_.topRow + 1, kWeatherLastTopRow);
    selectCell(r, c);
}

void WeatherModel::scrollTo(int top) {
    top = clampInto(top, 1, kWeatherLastTopRow);
    const int d = state_.editRow - state_.topRow;
    state_.topRow = top;
    selectCell(top + d, state_.editColumn);
}

void WeatherModel::listDataFiles() {
    std::vector<std::string> names;
    for (const std::string& entry : files_.entries())
        if (endsWithWwd(entry)) names.push_back(upperAscii(entry.substr(0, entry.size() - 4)));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    state_.fileNames = std::move(names);
}

void WeatherModel::nameTable(const std::string& name) {
    state_.tableFile = name;
    state_.title = std::string(kTitlePrefix) + name;
}

void WeatherModel::fail(const char* title, const std::string& error) {
    // The reason ends with one period, also when the file layer's own text has one.
    const bool ended = !error.empty() && error.back() == '.';
    effects_.post(
        fx::ShowMessage{title, ended ? error : error + ".", fx::ShowMessage::Icon::Information});
}

void WeatherModel::loadDataFile(const std::string& name) {
    if (!validDataFileName(name)) {
        fail(kOpenError, "The name \"" + name + "\" cannot name a file in this folder");
        return;
    }
    const DataFileRead read = files_.read(name);
    if (!read.opened) {
        fail(kOpenError, read.error);
        return;
    }
    state_.currentFileName = name;
    nameTable(name);
    // Whole days only, so the table and the grid never disagree about a day.
    decodeStoredDays(read.fields.fields, state_.dayRecords, state_.storedFields, state_.encoding);
    if (!read.fields.complete()) {
        fail(kOpenError, read.error.empty() ? kShortFile : read.error);
        return;
    }
    resetCursor();
    state_.dataSaved = true;
}

bool WeatherModel::saveReplacesExistingFile(const std::string& typed) const {
    // The folder as it is now: a file made since the list was read is replaced as well.
    const std::string wanted = normaliseSaveName(typed) + ".WWD";
    const std::vector<std::string> entries = files_.entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& entry) { return upperAscii(entry) == wanted; });
}

void WeatherModel::saveDataFile(const std::string& typed) {
    const std::string name = normaliseSaveName(typed);
    state_.currentFileName = name;
    if (!validDataFileName(name)) {
        fail(kSaveError, "The name \"" + name + "\" cannot name a file in this folder");
        return;
    }
    DayRecords bytes = storedBytes(state_.dayRecords, state_.storedFields, state_.encoding);
    const DataFileWrite written = files_.write(name, formatDataFile(bytes));
    if (!written.ok) {
        // The old file is intact and the table is still not in any file.
        fail(kSaveError, written.error);
        return;
    }
    state_.storedFields = std::move(bytes);
    nameTable(name);
    state_.dataSaved = true;
    listDataFiles();
}

void WeatherModel::clearRecords() {
    // The encoding stays: the title still names the same file, which a save replaces.
    state_.dayRecords = {};
    state_.storedFields = {};
    resetCursor();
    state_.dataSaved = true;
}

void WeatherModel::resetCursor() {
    state_.editRow = 1;
    state_.editColumn = 1;
    state_.topRow = 1;
}

void WeatherModel::plotWeather() {
    state_.summary = summariseWeather(state_.dayRecords, state_.summary);
}

std::string WeatherModel::recoveryText() const {
    return formatRecoveryFile(
        {state_.tableFile, state_.encoding,
         storedBytes(state_.dayRecords, state_.storedFields, state_.encoding)});
}

bool WeatherModel::restoreRecovery(std::string_view text) {
    const std::optional<WeatherRecovery> r = readRecoveryFile(text);
    if (!r) return false;
    std::vector<std::string> fields;
    for (const DayRecord& day : r->bytes)
        fields.insert(fields.end(), day.begin(), day.end());
    WeatherEncoding found;
    decodeStoredDays(fields, state_.dayRecords, state_.storedFields, found);
    state_.encoding = r->encoding;
    state_.currentFileName = r->fileName;
    nameTable(r->fileName);
    resetCursor();
    state_.dataSaved = false;
    return true;
}

} // namespace qx
