// The controls of the Weather Watch window at their twips places: the tab control, the
// record page with the grid and file panel, and the plot page with plots and summary.
#include "controls.h"
#include "fitting_text.h"
#include "picture_box.h"
#include "picture_button.h"
#include "sims/weather/weather_icons.h"
#include "sims/weather/weather_window.h"
#include "twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>

namespace qx {
namespace {

constexpr int kGridLeft = 240, kGridTop = 480, kGridHeight = 4575; // twips
// The day column's width is fixed in twips, while the field columns are measured in letters of the
// grid font.
constexpr int kDayColumnWidth = 540;                               // twips
constexpr int kButtonSize = 735;                                   // picture buttons, twips

// Black on white whatever the desktop theme: the editor and the grid's cells, and black
// on light grey for the grid's headings (drawn in the button colours).
void fixColours(QWidget* w, const QColor& back = Qt::white) {
    // Works on a copy of the widget's own palette, so roles not named below keep the theme's
    // colour. setColor without a colour group sets the active, inactive and disabled colours
    // alike, so the look holds when the window loses focus.
    QPalette pal = w->palette();
    for (const auto role : {QPalette::Base, QPalette::Window})
        pal.setColor(role, back);
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        pal.setColor(role, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    w->setPalette(pal);
}

// A picture button with its caption on a label below it.
QPushButton* pictureButton(QWidget* page, const QString& name, const QString& caption,
                           WeatherIcon icon, int left, int top) {
    // The button gets an empty text because its caption stands on the label below. The accessible
    // name set next is therefore what tells a screen reader which button this is.
    PictureButton* b =
        makePictureButton(page, name, QString(), {left, top, kButtonSize, kButtonSize});
    b->setAccessibleName(caption);
    b->setToolTip(caption);
    // Drawn at twice the size at least, so the picture stays sharp on a high-density screen.
    const int side = tw(kButtonSize) - 14;
    // The picture's side is the button's side in pixels less 14, which leaves 7 pixels free at
    // each edge. On a screen ratio of 1 or 1.5 the scale passed is 2; on a ratio of 3 it is 3.
    b->setPicture(weatherIcon(icon, side, std::max<qreal>(2, page->devicePixelRatioF())));
    b->setIconSize(QSize(side, side));
    // The label's name is the button's with its three-letter prefix replaced: cmdNew gives lblNew,
    // so `name` must begin with such a prefix. The label reaches 375 twips past the button on both
    // sides to stay centred: a button from 7680 to 8415 gets a label from 7305 to 8790.
    makeLabel(page, QStringLiteral("lbl") + name.mid(3), caption,
              {left - 375, top + kButtonSize + 30, kButtonSize + 750, 255}, arialFont(8),
              Qt::AlignHCenter);
    return b;
}

} // namespace

// Builds the grid first, because the scroll bar and the file panel take their places from its
// geometry. The editor and the panel are later siblings on the same page and so lie above the
// grid. Day d is in table row d - 1; column 0 holds the day number and columns 1 to kWeatherFields
// the fields.
void WeatherWindow::buildRecordPage(QWidget* page) {
    const QFont gridFont = arialFont(8);
    // The width of a capital A is the unit for the field columns: a field limited to 5 characters,
    // with an A of 7 pixels, gets a column of 35 pixels.
    const int a = QFontMetrics(gridFont).horizontalAdvance(QLatin1Char('A'));
    grdData_ = new QTableWidget(kWeatherDays, kWeatherFields + 1, page);
    grdData_->setObjectName(QStringLiteral("grdData"));
    grdData_->setAccessibleName(tr("Weather records"));
    grdData_->setFont(gridFont);
    // The grid takes no keyboard focus and opens no editors of its own, since typing belongs to
    // the floating txtEdit_. A mouse click can still change the current cell.
    grdData_->setFocusPolicy(Qt::NoFocus);
    grdData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling by item makes the value of the grid's own scroll bar a row number rather than a
    // pixel offset. The valueChanged handler below depends on this.
    grdData_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grdData_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid's own bar is hidden but still exists and still reports scrolling; the bar the user
    // sees is vsbRow_.
    grdData_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdData_->setFrameStyle(QFrame::Box | QFrame::Plain);
    grdData_->setLineWidth(1);
    grdData_->verticalHeader()->hide();
    grdData_->setWordWrap(false);
    fixColours(grdData_);
    QHeaderView* heads = grdData_->horizontalHeader();
    heads->setSectionResizeMode(QHeaderView::Fixed);
    heads->setSectionsClickable(false);
    heads->setHighlightSections(false);
    heads->setFixedHeight(rowHeight_);
    grdData_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Day rows have the same fixed height as the heading row, because the grid's height below is
    // worked out as a number of rows of rowHeight_.
    grdData_->verticalHeader()->setDefaultSectionSize(rowHeight_);
    grdData_->verticalHeader()->setMinimumSectionSize(rowHeight_);
    const int headingMargin = heads->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heads);
    // Starts at 2 for the one-pixel frame on the left and right. The loop adds the column widths,
    // so the grid ends up exactly wide enough to need no sideways scrolling.
    int width = 2;
    for (int c = 0; c <= kWeatherFields; ++c) {
        auto* head = new QTableWidgetItem(tr(weatherHeading(c)));
        head->setTextAlignment(Qt::AlignCenter);
        grdData_->setHorizontalHeaderItem(c, head);
        const int w = c == 0 ? tw(kDayColumnWidth) : a * weatherMaxLength(c);
        grdData_->setColumnWidth(c, w);
        // A translated heading wider than its column is drawn smaller, as a kit label's is.
        // Inside the header's margins the section's lines take a pixel on each side, and
        // a glyph may reach a pixel past its advance.
        const QRect room(0, 0, w - 2 * headingMargin - 3, rowHeight_);
        // With a column of 60 pixels and a header margin of 4, the text has 60 - 8 - 3 = 49
        // pixels. A heading that fits keeps the grid font and needs no font of its own.
        const QFont fitted = fittedFont(gridFont, head->text(), room, Qt::AlignCenter);
        if (fitted != gridFont) head->setFont(fitted);
        width += w;
    }
    for (int d = 1; d <= kWeatherDays; ++d) {
        auto* day = new QTableWidgetItem(QString::number(d));
        // Without flags the day number cannot be selected or edited, so a click on it does not
        // make it the current cell.
        day->setFlags(Qt::NoItemFlags);
        day->setTextAlignment(Qt::AlignCenter);
        day->setBackground(QColor(192, 192, 192));
        day->setForeground(Qt::black);
        grdData_->setItem(d - 1, 0, day);
        for (int f = 1; f <= kWeatherFields; ++f) {
            auto* cell = new QTableWidgetItem;
            // Leaving out ItemIsEditable keeps the cell selectable but closed to typing in place.
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(f == kComment ? Qt::AlignLeft | Qt::AlignVCenter
                                                 : Qt::AlignCenter);
            // Named here while the cell is still empty, so a screen reader can tell the day and
            // field before a text is put in.
            cell->setData(Qt::AccessibleTextRole, cellName(d, f));
            grdData_->setItem(d - 1, f, cell);
        }
    }
    // The heading row and 15 day rows, each a row high, inside the one-pixel frame.
    const int height = 2 + (kWeatherVisibleRows + 1) * rowHeight_;
    // With rowHeight_ at 19 and 15 day rows shown, the height is 2 + 16 * 19 = 306 pixels.
    grdData_->setGeometry(tw(kGridLeft), tw(kGridTop), width, height);
    // Connected after the cells are filled. The signal comes for moves made by the program as well
    // as by the user; the previous cell it also reports is not used.
    connect(grdData_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { grdDataSelChange(row, column); });
    // The hidden bar moves when the mouse wheel turns or the grid brings a cell into view. Its
    // value counts rows from 0 and vsbRowChange counts days from 1, so a value of 4 is passed on
    // as 5. Moves made under bulkUpdate_ are not passed on.
    connect(grdData_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!bulkUpdate_) vsbRowChange(v + 1);
    });
    // The filter goes on the viewport because a scroll area's mouse events arrive there and not at
    // the table itself.
    grdData_->viewport()->installEventFilter(this);

    // The rectangle given here is provisional: the bar's height depends on the grid's height in
    // pixels, so its real geometry is set just below.
    vsbRow_ = makeScrollBar(page, QStringLiteral("vsbRow"), tr("First day shown"), Qt::Vertical,
                            {0, 0, 255, 0}, 1, kWeatherLastTopRow, 1, 15,
                            [this](int v) { vsbRowChange(v); });
    // QRect::right() is the last pixel inside the rectangle, so adding 1 sets the bar flush
    // against the grid: a grid from 16 with width 500 has its right at 515, and the bar starts at
    // 516.
    vsbRow_->setGeometry(grdData_->geometry().right() + 1, grdData_->y(), tw(255), height);

    txtEdit_ = new QLineEdit(page);
    txtEdit_->setObjectName(QStringLiteral("txtEdit"));
    // Named for the day and field it is on ("Day 3 High") as it moves: showState.
    txtEdit_->setAccessibleDescription(
        tr("Tab or Enter goes to the next box, Shift+Tab back, the arrows change the day; "
           "Escape leaves the table"));
    txtEdit_->setFont(gridFont);
    txtEdit_->setFrame(true);
    fixColours(txtEdit_);
    // The window sees the editor's keys before the line edit does. Without this, Tab would move
    // the focus to another control instead of reaching the window's own handling.
    txtEdit_->installEventFilter(this);
    // textEdited, unlike textChanged, stays silent when the program calls setText, so filling the
    // editor for a new cell is not taken for typing.
    connect(txtEdit_, &QLineEdit::textEdited, this, &WeatherWindow::txtEditChange);

    // In twips. The buttons follow one another at steps of 1140: the button's 735, a gap of 30 and
    // the label's 255 make 1020, which leaves 120 before the next.
    const int right = 7680;
    fileButtons_[0] = pictureButton(page, QStringLiteral("cmdNew"), tr("New File"),
                                    WeatherIcon::NewFile, right, 480);
    fileButtons_[1] = pictureButton(page, QStringLiteral("cmdOpen"), tr("Open File"),
                                    WeatherIcon::OpenFile, right, 1620);
    fileButtons_[2] = pictureButton(page, QStringLiteral("cmdSave"), tr("Save File"),
                                    WeatherIcon::SaveFile, right, 2760);
    fileButtons_[3] = pictureButton(page, QStringLiteral("cmdPrint"), tr("Print File"),
                                    WeatherIcon::PrintFile, right, 3900);
    connect(fileButtons_[0], &QPushButton::clicked, this, &WeatherWindow::cmdNewClick);
    connect(fileButtons_[1], &QPushButton::clicked, this, &WeatherWindow::cmdOpenClick);
    connect(fileButtons_[2], &QPushButton::clicked, this, &WeatherWindow::cmdSaveClick);
    connect(fileButtons_[3], &QPushButton::clicked, this, &WeatherWindow::cmdPrintClick);

    QPushButton* help =
        makeHelpButton(page, 240, 5640, 1215, 495, ButtonLook::Plain, QStringLiteral("cmdHelp_0"));
    // A click on Help can take the focus out of the editor, so it is handed back for typing to go
    // on.
    connect(help, &QPushButton::clicked, this, &WeatherWindow::focusEditor);
    makeExitButton(page, 1575, 5640, 1215, 495, ButtonLook::Plain, QStringLiteral("cmdExit_0"));
    // Comes last so that the panel is centred on the finished grid and lies over both the grid and
    // the editor.
    buildFilePanel(page);
}

// Builds the panel hidden, centred on the grid, so grdData_ must already have its geometry. A line
// edit and a list together stand in for a combo box: choosing in the list copies the name into the
// field.
void WeatherWindow::buildFilePanel(QWidget* page) {
    constexpr int w = 3735, h = 2535;
    const QRect grid = grdData_->geometry();
    fraFiles_ = new FittingGroupBox(tr("Open File"), page);
    fraFiles_->setObjectName(QStringLiteral("fraFiles"));
    // A child widget does not paint its own background by default, and the grid would show through
    // the panel.
    fraFiles_->setAutoFillBackground(true);
    fraFiles_->setGeometry(grid.center().x() - tw(w) / 2, grid.center().y() - tw(h) / 2, tw(w),
                           tw(h));
    cboFiles_ = new QLineEdit(fraFiles_);
    cboFiles_->setObjectName(QStringLiteral("cboFiles"));
    cboFiles_->setAccessibleName(tr("File name"));
    placeTw(cboFiles_, 180, 360, 2175, 315);
    lstFiles_ = new QListWidget(fraFiles_);
    lstFiles_->setObjectName(QStringLiteral("cboFiles_list"));
    lstFiles_->setAccessibleName(tr("Data files"));
    placeTw(lstFiles_, 180, 705, 2175, 1650);
    // The signal also comes with an empty name when the list loses its current item, and copying
    // that would wipe what the user typed. Changes made under bulkUpdate_ leave the field alone
    // too.
    connect(lstFiles_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!bulkUpdate_ && !name.isEmpty()) cboFiles_->setText(name);
    });
    connect(lstFiles_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { cboFilesDblClick(item->text()); });
    QPushButton* ok =
        makeButton(fraFiles_, QStringLiteral("cmdOK"), tr("&OK"), {2520, 360, 1035, 375});
    ok->setDefault(true);
    QPushButton* cancel =
        makeButton(fraFiles_, QStringLiteral("cmdCancel"), tr("&Cancel"), {2520, 840, 1035, 375});
    connect(ok, &QPushButton::clicked, this, &WeatherWindow::cmdOKClick);
    connect(cboFiles_, &QLineEdit::returnPressed, this, &WeatherWindow::cmdOKClick);
    connect(cancel, &QPushButton::clicked, this, &WeatherWindow::cmdCancelClick);
    // Escape leaves the panel as Cancel does, from any control in it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), fraFiles_);
    // The shortcut works just while the focus is inside the panel, so Escape pressed in the cell
    // editor still reaches the editor's own handling.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &WeatherWindow::cmdCancelClick);
    // An explicit hide keeps the panel hidden when its page is shown; otherwise it would appear
    // along with the page.
    fraFiles_->hide();
}

// Lays out the page with empty plots and labels. Labels that show a summary value are stored in
// summaryLabels_ with a pointer to their WeatherSummary member, so they can be filled by going
// through the list. The axis labels repeat the plots' tops and heights as numbers: a plot that is
// moved or resized needs its labels changed too.
void WeatherWindow::buildPlotPage(QWidget* page) {
    const QFont caption = arialFont(10, true), small = arialFont(8), value = arialFont(9);
    makeLabel(page, QStringLiteral("Tem_0"), tr(" Temperatures"), {720, 420, 2400, 285}, caption);
    makeLabel(page, QStringLiteral("Tem_1"), tr("Precipitation"), {720, 3060, 2400, 285}, caption);
    makeLabel(page, QStringLiteral("Tem_2"), tr("Barometric Pressure"), {720, 4860, 3000, 285},
              caption);
    // The legend's lines lie on white, as the plot's do: blue is lost on a dark window.
    makeBox(page, QStringLiteral("shpHigh"), Qt::white, {3420, 495, 480, 180});
    // The white box must be made before its line, because a later sibling lies on top and would
    // cover it.
    makeBox(page, QStringLiteral("linHigh"), QColor(255, 0, 0), {3480, 555, 360, 30});
    makeLabel(page, QStringLiteral("Tem_3"), tr("High"), {3900, 420, 600, 285}, small);
    makeBox(page, QStringLiteral("shpLow"), Qt::white, {4500, 495, 480, 180});
    makeBox(page, QStringLiteral("linLow"), QColor(0, 0, 255), {4560, 555, 360, 30});
    makeLabel(page, QStringLiteral("Tem_4"), tr("Low"), {4980, 420, 600, 285}, small);

    picTemp_ = makePicture(page, QStringLiteral("picTemp"), {720, 720, 5055, 2295}, Qt::white, true,
                           tr("Temperature plot"));
    picPrec_ = makePicture(page, QStringLiteral("picPrec"), {720, 3360, 5055, 1455}, Qt::white,
                           true, tr("Precipitation plot"));
    picPress_ = makePicture(page, QStringLiteral("picPress"), {720, 5160, 5055, 1335}, Qt::white,
                            true, tr("Pressure plot"));

    using S = WeatherSummary;
    // Makes a right-aligned label that ends at 660 twips, 60 short of the plots' left edge.
    // `field` may be null for a label with a fixed text: it then stays out of summaryLabels_ but
    // still joins axisLabels_.
    const auto axis = [&](const char* name, std::string S::*field, int top, const QString& what) {
        QLabel* l = makeLabel(page, QString::fromLatin1(name), QString(), {60, top, 600, 255},
                              small, Qt::AlignRight);
        if (field) summaryLabels_.push_back({l, field});
        axisLabels_.push_back({l, what});
        return l;
    };
    axis("lblTempH", &S::lblTempH, 720, tr("Temperature plot top"));
    // Plot top plus plot height less label height puts the label's foot level with the plot's: 720
    // + 2295 - 255 = 2760, and 2760 + 255 = 3015, where the plot ends.
    axis("lblTempL", &S::lblTempL, 720 + 2295 - 255, tr("Temperature plot bottom"));
    axis("lblPrecH", &S::lblPrecH, 3360, tr("Precipitation plot top"));
    // The precipitation scale starts at 0, so this text is set once here and is not tied to a
    // summary member.
    axis("lblPrecL", nullptr, 3360 + 1455 - 255, tr("Precipitation plot bottom"))
        ->setText(QStringLiteral("0"));
    axis("lblPressH", &S::lblPressH, 5160, tr("Pressure plot top"));
    axis("lblPressL", &S::lblPressL, 5160 + 1335 - 255, tr("Pressure plot bottom"));

    // Left edge of the captions. The High values stand at x + 1080 = 7200 and the Low values at x
    // + 2160 = 8280.
    const int x = 6120;
    makeLabel(page, QStringLiteral("Tem_5"), tr("Temperature Summary"), {x, 420, 3240, 285},
              caption);
    makeLabel(page, QStringLiteral("Tem_6"), tr("High"), {x + 1080, 720, 900, 255}, small,
              Qt::AlignHCenter);
    makeLabel(page, QStringLiteral("Tem_7"), tr("Low"), {x + 2160, 720, 900, 255}, small,
              Qt::AlignHCenter);
    // Places a value at `left` and its caption at x on the same height. `what` carries the full
    // wording, since a short caption such as High recurs in several summaries.
    const auto row = [&](const char* name, const QString& heading, const QString& what,
                         std::string S::*field, int left, int top) {
        ValueLabel* l =
            makeValueLabel(page, QString::fromLatin1(name), what, {left, top, 900, 285}, value);
        summaryLabels_.push_back({l, field});
        // An empty heading makes no caption; the Low column uses this to share the captions
        // already drawn for the High column.
        if (!heading.isEmpty())
            makeLabel(page, QString::fromLatin1(name) + QStringLiteral("Caption"), heading,
                      {x, top, 1020, 285}, small);
    };
    const QString hi = tr("High"), ave = tr("Ave"), lo = tr("Low"), trend = tr("Trend");
    row("lblTHH", hi, tr("Highest high temperature"), &S::lblTHH, x + 1080, 1020);
    row("lblTAH", ave, tr("Average high temperature"), &S::lblTAH, x + 1080, 1365);
    row("lblTLH", lo, tr("Lowest high temperature"), &S::lblTLH, x + 1080, 1710);
    row("lblHT", trend, tr("Trend of the high temperatures"), &S::lblHT, x + 1080, 2055);
    // These tops must match those of the four High rows above, whose captions serve both columns.
    row("lblTHL", {}, tr("Highest low temperature"), &S::lblTHL, x + 2160, 1020);
    row("lblTAL", {}, tr("Average low temperature"), &S::lblTAL, x + 2160, 1365);
    row("lblTLL", {}, tr("Lowest low temperature"), &S::lblTLL, x + 2160, 1710);
    row("lblLT", {}, tr("Trend of the low temperatures"), &S::lblLT, x + 2160, 2055);
    makeLabel(page, QStringLiteral("Tem_8"), tr("Precipitation Summary"), {x, 2520, 3240, 285},
              caption);
    row("lblPH", hi, tr("Highest precipitation"), &S::lblPH, x + 1080, 2880);
    row("lblPT", tr("Total"), tr("Total precipitation"), &S::lblPT, x + 1080, 3225);
    makeLabel(page, QStringLiteral("Tem_9"), tr("Pressure Summary"), {x, 3690, 3240, 285}, caption);
    row("lblPresH", hi, tr("Highest pressure"), &S::lblPresH, x + 1080, 4050);
    row("lblPresL", lo, tr("Lowest pressure"), &S::lblPresL, x + 1080, 4395);

    QPushButton* print = pictureButton(page, QStringLiteral("cmdPrintPlots"), tr("Print Plots"),
                                       WeatherIcon::PrintPlots, 6600, 5040);
    connect(print, &QPushButton::clicked, this, &WeatherWindow::cmdPrintPlotsClick);
    // The suffix _1 keeps this page's Help and Exit names apart from the record page's _0. There
    // is no cell editor here, so Help is not connected to focusEditor.
    makeHelpButton(page, 7920, 5160, 1215, 495, ButtonLook::Plain, QStringLiteral("cmdHelp_1"));
    makeExitButton(page, 7920, 5775, 1215, 495, ButtonLook::Plain, QStringLiteral("cmdExit_1"));
}

} // namespace qx
