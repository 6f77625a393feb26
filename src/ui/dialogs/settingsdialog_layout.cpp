// The settings dialog's controls, tab by tab, with their built-in captions.

#include "settingsdialog.h"

#include "ui/widgets/named.h"

#include "core/program/pictures.h"
#include "ui/platform/platform.h"
#include "ui/widgets/colorbutton.h"
#include "ui/widgets/filenameedit.h"
#include "ui/widgets/radiogroup.h"
#include "ui/widgets/texture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace almarin {

namespace {

// Makes a combo box passed through Named with the given name and fills it in order, so each item's
// index is its position in items.
QComboBox* List(const QString& name, const QStringList& items, QWidget* parent)
{
    auto* box = Named(new QComboBox(parent), name);
    box->addItems(items);
    return box;
}

QLabel* Label(const QString& name, const QString& text, QWidget* parent)
{
    return Named(new QLabel(text, parent), name);
}

QGroupBox* Group(const QString& name, const QString& title, QWidget* parent)
{
    return Named(new QGroupBox(title, parent), name);
}

// The page is made without a parent and addTab hands it to the tab widget. Tabs appear in the
// order these build calls run.
QWidget* Tab(QTabWidget* tabs, const QString& name, const QString& title)
{
    auto* page = Named(new QWidget, name);
    tabs->addTab(page, title);
    return page;
}

// The two style lists match index by index, except at 3, 4, 5 and 11: there the landscape captions
// name top and bottom where the portrait ones name left and right.
const QStringList LandscapeStyles = {
    QStringLiteral("3 ряда "), QStringLiteral("2 ряда"), QStringLiteral("2 ряда в центре"),
    QStringLiteral("2 ряда сверху"), QStringLiteral("2 ряда снизу"), QStringLiteral("Сверху и снизу"),
    QStringLiteral("Круговой"), QStringLiteral("Слева и внизу"), QStringLiteral("Сверху и справа"),
    QStringLiteral("Снизу и справа"), QStringLiteral("Слева и сверху"), QStringLiteral("Слева и справо")};
const QStringList PortraitStyles = {
    QStringLiteral("3 ряда "), QStringLiteral("2 ряда"), QStringLiteral("2 ряда в центре"),
    QStringLiteral("2 ряда слева"), QStringLiteral("2 ряда справа"), QStringLiteral("Слева и справа"),
    QStringLiteral("Круговой"), QStringLiteral("Слева и внизу"), QStringLiteral("Сверху и справа"),
    QStringLiteral("Снизу и справа"), QStringLiteral("Слева и сверху"), QStringLiteral("Сверху и снизу")};
// Calendar order: entry m-1 names month m in the background tab's loop.
const QStringList MonthsRu = {
    QStringLiteral("Январь"), QStringLiteral("Февраль"), QStringLiteral("Март"), QStringLiteral("Апрель"),
    QStringLiteral("Май"), QStringLiteral("Июнь"), QStringLiteral("Июль"), QStringLiteral("Август"),
    QStringLiteral("Сентябрь"), QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь")};

} // namespace

void SettingsDialog::buildCommonTab()
{
    QWidget* page = Tab(m_tabs, QStringLiteral("TabSheet1"), QStringLiteral("Общие"));
    auto* style = Group(QStringLiteral("BoxStyle1"), QStringLiteral("Стиль календаря"), page);
    auto* grid = new QGridLayout(style);

    // Index 0 of the orientation list is landscape and index 1 is portrait, matching the order of
    // the two style lists and panels.
    m_orientation = List(QStringLiteral("TypeList1"), {QStringLiteral("Альбомная"), QStringLiteral("Книжная")}, style);
    m_weekOrientation = List(QStringLiteral("TypeWeek1"), {QStringLiteral("Горизонтальная"), QStringLiteral("Вертикальная")}, style);
    m_landscapeStyle = List(QStringLiteral("HorzLines1"), LandscapeStyles, style);
    m_portraitStyle = List(QStringLiteral("VertLines1"), PortraitStyles, style);
    m_landscapeLabel = Label(QStringLiteral("LabelOrient3"), QStringLiteral("Горизонтальный стиль"), style);
    m_portraitLabel = Label(QStringLiteral("LabelOrient4"), QStringLiteral("Вертикальный стиль"), style);
    grid->addWidget(Label(QStringLiteral("LabelOrient1"), QStringLiteral("Ориентация страницы"), style), 0, 0);
    grid->addWidget(m_orientation, 1, 0);
    grid->addWidget(Label(QStringLiteral("LabelOrient2"), QStringLiteral("Ориентация недели"), style), 2, 0);
    grid->addWidget(m_weekOrientation, 3, 0);
    // The landscape and portrait style lists share one place.
    grid->addWidget(m_landscapeLabel, 4, 0);
    // Widgets added to the same grid cell overlap. Which of each pair shows is left to
    // showOrientation, which is connected below.
    grid->addWidget(m_portraitLabel, 4, 0);
    grid->addWidget(m_landscapeStyle, 5, 0);
    grid->addWidget(m_portraitStyle, 5, 0);

    m_landscapePanel = Named(new QFrame(style), QStringLiteral("PanelH"));
    m_landscapePanel->setFrameShape(QFrame::StyledPanel);
    // A 2-pixel border surrounds the 150 by 90 preview: 2 + 150 + 2 = 154 and 2 + 90 + 2 = 94.
    m_landscapePanel->setFixedSize(154, 94);
    m_landscapePreview = Named(new QLabel(m_landscapePanel), QStringLiteral("ImageH"));
    m_landscapePreview->setGeometry(2, 2, 150, 90);
    m_portraitPanel = Named(new QFrame(style), QStringLiteral("PanelV"));
    m_portraitPanel->setFrameShape(QFrame::StyledPanel);
    // The portrait panel is the same turned on its side: 94 by 154 around a 90 by 150 preview.
    m_portraitPanel->setFixedSize(94, 154);
    m_portraitPreview = Named(new QLabel(m_portraitPanel), QStringLiteral("ImageV"));
    m_portraitPreview->setGeometry(2, 2, 90, 150);
    // Both panels span rows 0 to 5 of column 1 and overlap, like the style lists.
    grid->addWidget(m_landscapePanel, 0, 1, 6, 1, Qt::AlignCenter);
    grid->addWidget(m_portraitPanel, 0, 1, 6, 1, Qt::AlignCenter);
    grid->setColumnStretch(0, 1);
    // A minimum width of 170 leaves room for the wider panel, which is 154 pixels.
    grid->setColumnMinimumWidth(1, 170);

    auto* local = Group(QStringLiteral("BoxLocal1"), QStringLiteral("Локализация"), page);
    auto* localLayout = new QVBoxLayout(local);
    // Index 0 starts the week on Monday and index 1 on Sunday.
    m_weekStart = List(QStringLiteral("Localizat1"),
                       {QStringLiteral("Понедельник (Европа)"), QStringLiteral("Воскресение (США, Канада)")}, local);
    localLayout->addWidget(Label(QStringLiteral("LabelLocal1"), QStringLiteral("Первый день недели"), local));
    localLayout->addWidget(m_weekStart);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(style);
    layout->addWidget(local);
    layout->addStretch(1);

    // The connections are made only after the lists are filled. addItems on an empty combo moves
    // its index from -1 to 0, and reacting then would call showOrientation before the style lists
    // exist.
    connect(m_orientation, &QComboBox::currentIndexChanged, this, [this] { showOrientation(); });
    connect(m_landscapeStyle, &QComboBox::currentIndexChanged, this, [this] { drawPreview(); });
    connect(m_portraitStyle, &QComboBox::currentIndexChanged, this, [this] { drawPreview(); });
}

void SettingsDialog::buildBackgroundTab()
{
    QWidget* page = Tab(m_tabs, QStringLiteral("TabSheet2"), QStringLiteral("Фон"));
    // The filter in the window's language at the time of the click.
    const auto browse = [this](QWidget* parent, const QString& current) {
        const Texts::Program& t = m_state.texts.program;
        // The filter has two entries, pictures and all files, separated by ";;". The caption is
        // empty and current is the starting file.
        return m_platform.openFileName(
            parent, QString(),
            QStringLiteral("%1 (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff *.webp);;%2 (*)").arg(t.pictures, t.allFiles),
            current);
    };
    const auto field = [&](const QString& name, QWidget* parent) {
        return Named(new FileNameEdit(browse, parent), name);
    };

    auto* year = Group(QStringLiteral("BoxGroundYear1"), QStringLiteral("Фон календаря Год"), page);
    // The year's field takes the BackgroundYear slot of m_backgroundFields.
    m_backgroundFields[BackgroundYear] = field(QStringLiteral("FileNameEditY"), year);
    (new QVBoxLayout(year))->addWidget(m_backgroundFields[BackgroundYear]);

    auto* months = Group(QStringLiteral("BoxGroundMonth1"), QStringLiteral("Фон календаря Месяц"), page);
    auto* grid = new QGridLayout(months);
    // Month m takes slot m of m_backgroundFields.
    for (int m = 1; m <= 12; ++m) {
        // The months form two columns of six. For example, month 7 gives row (7-1)%6 = 0 and
        // column (7-1)/6*2 = 2, with its field in column 3. Month 6 gives row 5, column 0.
        const int row = (m - 1) % 6;
        const int col = (m - 1) / 6 * 2;
        grid->addWidget(Label(QStringLiteral("StaticText%1").arg(m), MonthsRu[m - 1], months), row, col);
        m_backgroundFields[size_t(m)] = field(QStringLiteral("FileNameEdit%1").arg(m), months);
        grid->addWidget(m_backgroundFields[size_t(m)], row, col + 1);
    }
    m_collage = Named(new QCheckBox(QStringLiteral("Коллаж"), months), QStringLiteral("CheckCollag1"));
    // The collage box sits in row 6, below both columns, spanning all four grid columns.
    grid->addWidget(m_collage, 6, 0, 1, 4);
    // Only the field columns stretch, so the month labels keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* day = Group(QStringLiteral("BoxGroundDay1"), QStringLiteral("Фон календаря День"), page);
    m_backgroundFields[BackgroundDay] = field(QStringLiteral("FileNameEditD"), day);
    (new QVBoxLayout(day))->addWidget(m_backgroundFields[BackgroundDay]);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(year);
    layout->addWidget(months);
    layout->addWidget(day);
    layout->addStretch(1);
}

QWidget* SettingsDialog::buildFontSlot(int slot, bool secondColor)
{
    // The slot is made without a parent. The group box's layout adopts it, and the day slots are
    // given the days box explicitly.
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(Label(QStringLiteral("LabelFont%1").arg(slot), QStringLiteral("Font Name:"), box), 0, 0);
    // The list offers every installed font family. It is editable so any name can be typed, and
    // NoInsert keeps typed names out of the list.
    auto* font = List(QStringLiteral("Edit1Font%1").arg(slot), QFontDatabase::families(), box);
    font->setEditable(true);
    font->setInsertPolicy(QComboBox::NoInsert);
    // A name from the settings file is kept whole, however long.
    font->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // The slots passed in this file are 1 to 5, so entry 0 of m_fontNames is never filled here.
    m_fontNames[size_t(slot)] = font;
    grid->addWidget(font, 1, 0);

    const auto picker = [this](QWidget* parent, QColor initial) { return m_platform.pickColor(parent, initial); };
    auto* colors = new QHBoxLayout;
    // Each slot gets its own color button. Slot 5 alone asks for a second one, which is button 6,
    // so entries 1 to 6 of m_colorButtons are filled here.
    for (int c : secondColor ? QList<int>{slot, 6} : QList<int>{slot}) {
        colors->addWidget(Label(QStringLiteral("LabelColor%1").arg(c), QStringLiteral("Font Color:"), box));
        m_colorButtons[size_t(c)] = Named(new ColorButton(picker, box), QStringLiteral("ColorButton%1").arg(c));
        colors->addWidget(m_colorButtons[size_t(c)]);
    }
    colors->addStretch(1);
    // The color buttons span both rows of column 1, beside the font list.
    grid->addLayout(colors, 0, 1, 2, 1);

    // The two day slots share one row: their styles go below.
    const bool half = slot == 3 || slot == 4;
    // The label is made before the layout is chosen, so it can go either beside or above the
    // checks.
    auto* styleLabel = Label(QStringLiteral("LabelStyle%1").arg(slot), QStringLiteral("Font Style"), box);
    auto* styles = Named(new QWidget(box), QStringLiteral("CheckGroup%1").arg(slot));
    auto* row = new QHBoxLayout(styles);
    row->setContentsMargins(0, 0, 0, 0);
    const QStringList captions{QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Under")};
    for (int i = 0; i < 3; ++i) {
        // Checks 0, 1 and 2 are bold, italic and underline, named like "CheckGroup3_0".
        auto* check = Named(new QCheckBox(captions[i], styles), QStringLiteral("CheckGroup%1_%2").arg(slot).arg(i));
        m_styleBoxes[size_t(slot)][size_t(i)] = check;
        row->addWidget(check);
    }
    // Half-width day slots put the label and checks on row 2 across both columns. The other slots
    // put them in column 2, label over checks.
    if (half) {
        auto* line = new QHBoxLayout;
        line->addWidget(styleLabel);
        line->addWidget(styles, 1);
        grid->addLayout(line, 2, 0, 1, 2);
    } else {
        grid->addWidget(styleLabel, 0, 2);
        grid->addWidget(styles, 1, 2);
    }
    grid->setColumnStretch(0, 1);
    return box;
}

void SettingsDialog::buildFontTab()
{
    QWidget* page = Tab(m_tabs, QStringLiteral("TabSheet3"), QStringLiteral("Шрифт"));
    auto* layout = new QVBoxLayout(page);
    // Each call adds a group box holding the given slots to the page, in call order.
    const auto group = [&](const QString& name, const QString& title, const QList<QWidget*>& slots) {
        auto* box = Group(name, title, page);
        auto* inner = new QVBoxLayout(box);
        inner->setContentsMargins(4, 4, 4, 4);
        for (QWidget* slot : slots)
            inner->addWidget(slot);
        layout->addWidget(box);
    };
    group(QStringLiteral("BoxFontYear1"), QStringLiteral("Font Year"), {buildFontSlot(1, false)});
    group(QStringLiteral("BoxFontMonth1"), QStringLiteral("Font Month"), {buildFontSlot(2, false)});

    auto* days = Group(QStringLiteral("BoxFontDay1"), QStringLiteral("Font Day"), page);
    auto* dayLayout = new QGridLayout(days);
    dayLayout->setContentsMargins(4, 4, 4, 4);
    dayLayout->addWidget(Label(QStringLiteral("StaticWorkDay1"), QStringLiteral("Work Day"), days), 0, 0);
    dayLayout->addWidget(Label(QStringLiteral("StaticHollyDay1"), QStringLiteral("Holly Day"), days), 0, 1);
    // Slot 3 is the work day and slot 4 the holiday. They sit side by side, so each is half-width.
    QWidget* work = buildFontSlot(3, false);
    QWidget* holiday = buildFontSlot(4, false);
    // The two slots are given the days box as their parent before going into its grid.
    work->setParent(days);
    holiday->setParent(days);
    dayLayout->addWidget(work, 1, 0);
    dayLayout->addWidget(holiday, 1, 1);
    layout->addWidget(days);

    // The birthday slot is number 5 and also carries color button 6.
    group(QStringLiteral("BoxFontBirth1"), QStringLiteral("Font Birthday"), {buildFontSlot(5, true)});
    layout->addStretch(1);
}

void SettingsDialog::buildTitleTab()
{
    QWidget* page = Tab(m_tabs, QStringLiteral("TabSheet4"), QStringLiteral("Заголовок"));
    auto* title = Group(QStringLiteral("TitleTtl1"), QStringLiteral("Заголовок календаря"), page);
    auto* titleLayout = new QHBoxLayout(title);
    m_titleMode = Named(new RadioGroup(QString(),
                                        {QStringLiteral("Выводить"), QStringLiteral("Произвольный"),
                                         QStringLiteral("Не показывать")},
                                        1, title),
                         QStringLiteral("TitleInput1"));
    // The title starts as "Календарь". The length limit is lifted so a long title from the
    // settings file stays whole.
    m_titleEdit = Named(new QLineEdit(QStringLiteral("Календарь"), title), QStringLiteral("TitleEdit1"));
    m_titleEdit->setMaxLength(std::numeric_limits<int>::max());
    titleLayout->addWidget(m_titleMode);
    titleLayout->addWidget(m_titleEdit, 1, Qt::AlignVCenter);

    auto* position = Group(QStringLiteral("TitlePos1"), QStringLiteral("Положение заголовка"), page);
    auto* positionLayout = new QGridLayout(position);
    m_titleVertical = List(QStringLiteral("AlignVert1"),
                       {QStringLiteral("В центре"), QStringLiteral("Вверху"), QStringLiteral("Внизу")}, position);
    m_titleHorizontal = List(QStringLiteral("AlignHorz1"),
                       {QStringLiteral("В центре"), QStringLiteral("Слева"), QStringLiteral("Справа")}, position);
    positionLayout->addWidget(Label(QStringLiteral("LabelPos1"), QStringLiteral("Позиция по горизонтали"), position), 0, 0);
    positionLayout->addWidget(m_titleVertical, 1, 0);
    positionLayout->addWidget(Label(QStringLiteral("LabelPos2"), QStringLiteral("Позиция по вертикали"), position), 0, 1);
    positionLayout->addWidget(m_titleHorizontal, 1, 1);

    m_titleTransparent = Named(new RadioGroup(QStringLiteral("Прозрачность заголовка"),
                                        {QStringLiteral("не прозрачный"), QStringLiteral("прозрачный")}, 2, page),
                         QStringLiteral("TitleTrnsp1"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(title);
    layout->addWidget(position);
    layout->addWidget(m_titleTransparent);
    layout->addStretch(1);
}

void SettingsDialog::buildPhotoTab()
{
    QWidget* page = Tab(m_tabs, QStringLiteral("TabSheet5"), QStringLiteral("Фото"));
    m_photoInsert = Named(new RadioGroup(QStringLiteral("Вставка фотографии"),
                                        {QStringLiteral("с фотографиями"), QStringLiteral("без фотографий")}, 2, page),
                         QStringLiteral("InsertFoto1"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_photoInsert);
    layout->addStretch(1);
}

void SettingsDialog::buildHolidayTab()
{
    QWidget* page = Tab(m_tabs, QStringLiteral("TabSheet6"), QStringLiteral("Праздники"));
    auto* box = Group(QStringLiteral("HoliDayBox1"), QStringLiteral("Официальные"), page);
    // Single row selection lets SelectedRow see at most one item. Double-clicking a row edits it.
    m_holidayView = Named(new QTreeWidget(box), QStringLiteral("ListView1"));
    m_holidayView->setColumnCount(3);
    m_holidayView->setHeaderLabels({QStringLiteral("Праздник"), QStringLiteral("Месяц"), QStringLiteral("Число")});
    m_holidayView->setRootIsDecorated(false);
    m_holidayView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_holidayView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_holidayView->setColumnWidth(0, 400);
    m_holidayView->setColumnWidth(1, 100);
    m_holidayView->setColumnWidth(2, 190);
    // The header's month and day captions are centered, like the cells that showHolidays fills.
    m_holidayView->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_holidayView->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    connect(m_holidayView, &QTreeWidget::itemDoubleClicked, this, [this] { editHoliday(); });

    auto* bar = Named(new QWidget(box), QStringLiteral("HolidayButtonBar"));
    PaintWithBarTexture(bar);
    auto* buttons = new QHBoxLayout(bar);
    m_buttonAdd = Named(new QPushButton(QStringLiteral("Add"), bar), QStringLiteral("BitBtnAdd"));
    m_buttonEdit = Named(new QPushButton(QStringLiteral("Edit"), bar), QStringLiteral("BitBtnEdit"));
    m_buttonDelete = Named(new QPushButton(QStringLiteral("Delete"), bar), QStringLiteral("BitBtnDel"));
    m_buttonAdd->setIcon(ActionIcon(QStringLiteral("add")));
    m_buttonEdit->setIcon(ActionIcon(QStringLiteral("edit")));
    m_buttonDelete->setIcon(ActionIcon(QStringLiteral("del")));
    for (QPushButton* b : {m_buttonAdd, m_buttonEdit, m_buttonDelete})
        buttons->addWidget(b);
    buttons->addStretch(1);
    connect(m_buttonAdd, &QPushButton::clicked, this, &SettingsDialog::addHoliday);
    connect(m_buttonEdit, &QPushButton::clicked, this, &SettingsDialog::editHoliday);
    connect(m_buttonDelete, &QPushButton::clicked, this, &SettingsDialog::deleteHoliday);

    auto* inner = new QVBoxLayout(box);
    inner->addWidget(m_holidayView, 1);
    inner->addWidget(bar);

    // The holidays that move, their buttons and the countries' presets; the
    // captions follow the language (showMovingTexts).
    m_movingBox = Group(QStringLiteral("MovingBox1"), QString(), page);
    m_movingView = Named(new QTreeWidget(m_movingBox), QStringLiteral("MovingView1"));
    m_movingView->setColumnCount(2);
    m_movingView->setRootIsDecorated(false);
    m_movingView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_movingView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only the name column gets a fixed width, and the rule column takes the rest.
    m_movingView->setColumnWidth(0, 340);
    connect(m_movingView, &QTreeWidget::itemDoubleClicked, this, [this] { editMovingHoliday(); });

    auto* movingBar = Named(new QWidget(m_movingBox), QStringLiteral("MovingButtonBar"));
    PaintWithBarTexture(movingBar);
    auto* movingButtons = new QHBoxLayout(movingBar);
    m_movingAdd = Named(new QPushButton(QStringLiteral("Add"), movingBar), QStringLiteral("MovingAdd1"));
    m_movingEdit = Named(new QPushButton(QStringLiteral("Edit"), movingBar), QStringLiteral("MovingEdit1"));
    m_movingDelete = Named(new QPushButton(QStringLiteral("Delete"), movingBar), QStringLiteral("MovingDel1"));
    m_movingAdd->setIcon(ActionIcon(QStringLiteral("add")));
    m_movingEdit->setIcon(ActionIcon(QStringLiteral("edit")));
    m_movingDelete->setIcon(ActionIcon(QStringLiteral("del")));
    for (QPushButton* b : {m_movingAdd, m_movingEdit, m_movingDelete})
        movingButtons->addWidget(b);
    movingButtons->addStretch(1);
    // How many a country's presets added, at the row's right end: beside the
    // presets it would squeeze their caption.
    m_presetResult = Named(new QLabel(movingBar), QStringLiteral("PresetResult1"));
    // Being last in the row after the stretch, the count sits at the bar's right end.
    movingButtons->addWidget(m_presetResult);
    // The presets in a row of their own, under the list's buttons.
    auto* presetRow = Named(new QWidget(m_movingBox), QStringLiteral("PresetBar"));
    PaintWithBarTexture(presetRow);
    auto* presets = new QHBoxLayout(presetRow);
    // Taking the bar's left margin lines the preset label up with the Add button above it.
    presets->setContentsMargins(movingButtons->contentsMargins().left(), 0, 0, 0);
    m_presetLabel = Named(new QLabel(presetRow), QStringLiteral("PresetLabel1"));
    m_presetList = Named(new QComboBox(presetRow), QStringLiteral("PresetList1"));
    m_presetAdd = Named(new QPushButton(presetRow), QStringLiteral("PresetAdd1"));
    m_presetAdd->setIcon(ActionIcon(QStringLiteral("add")));
    presets->addWidget(m_presetLabel);
    presets->addWidget(m_presetList);
    presets->addWidget(m_presetAdd);
    presets->addStretch(1);
    connect(m_movingAdd, &QPushButton::clicked, this, &SettingsDialog::addMovingHoliday);
    connect(m_movingEdit, &QPushButton::clicked, this, &SettingsDialog::editMovingHoliday);
    connect(m_movingDelete, &QPushButton::clicked, this, &SettingsDialog::deleteMovingHoliday);
    // The preset list's current index is passed on. It is -1 while the list is empty, which
    // addPreset rejects.
    connect(m_presetAdd, &QPushButton::clicked, this, [this] { addPreset(m_presetList->currentIndex()); });

    auto* movingInner = new QVBoxLayout(m_movingBox);
    movingInner->addWidget(m_movingView, 1);
    movingInner->addWidget(movingBar);
    movingInner->addWidget(presetRow);

    auto* layout = new QVBoxLayout(page);
    // Both boxes stretch equally, so they share the extra height.
    layout->addWidget(box, 1);
    layout->addWidget(m_movingBox, 1);
}

void SettingsDialog::buildBirthdayTab()
{
    QWidget* page = Tab(m_tabs, QStringLiteral("TabSheet7"), QStringLiteral("Дни рождения"));
    auto* box = Group(QStringLiteral("BoxBirthdays1"), QStringLiteral("Дни рождения на страницах"), page);
    m_showAge = Named(new QCheckBox(QStringLiteral("Показывать исполняющийся возраст"), box), QStringLiteral("CheckAge1"));
    m_leapBirthdays = Named(new RadioGroup(QStringLiteral("Дни рождения 29 февраля в невисокосные годы"),
                                     {QStringLiteral("Не показывать"), QStringLiteral("28 февраля"),
                                      QStringLiteral("1 марта")},
                                     1, box),
                      QStringLiteral("LeapDay1"));
    m_markFullCells = Named(new QCheckBox(QStringLiteral("Заполненные клетки заканчивать строкой «+N ещё»"), box),
                        QStringLiteral("CheckMore1"));
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(m_showAge);
    inner->addWidget(m_leapBirthdays);
    inner->addWidget(m_markFullCells);
    m_pageStyle = Named(new RadioGroup(QStringLiteral("Вид страниц"),
                                      {QStringLiteral("Классический"), QStringLiteral("Настенный календарь")}, 2, page),
                        QStringLiteral("PageStyle1"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addWidget(m_pageStyle);
    layout->addWidget(buildUpcomingBox(page));
    layout->addStretch(1);
}

QWidget* SettingsDialog::buildUpcomingBox(QWidget* page)
{
    auto* box = Group(QStringLiteral("BoxUpcoming1"), QStringLiteral("Ближайшие дни рождения"), page);
    auto* label = Named(new QLabel(QStringLiteral("Дней в списке:"), box), QStringLiteral("LabelUpcomingDays1"));
    m_upcomingDays = Named(new QSpinBox(box), QStringLiteral("UpcomingDays1"));
    // The spin box keeps the day count within MinUpcomingDays to MaxUpcomingDays.
    m_upcomingDays->setRange(MinUpcomingDays, MaxUpcomingDays);
    // The label is tied to the spin box as its buddy.
    label->setBuddy(m_upcomingDays);
    m_remindAtLogin = Named(new QCheckBox(QStringLiteral("Напоминать при входе в систему"), box),
                            QStringLiteral("CheckRemind1"));
    auto* days = new QHBoxLayout;
    days->addWidget(label);
    days->addWidget(m_upcomingDays);
    days->addStretch(1);
    auto* inner = new QVBoxLayout(box);
    inner->addLayout(days);
    inner->addWidget(m_remindAtLogin);
    return box;
}

void SettingsDialog::buildButtonBar()
{
    auto* bar = Named(new QWidget(this), QStringLiteral("ButtonBar"));
    bar->setFixedHeight(53);
    auto* layout = new QHBoxLayout(bar);
    m_buttonOK = Named(new QPushButton(QStringLiteral("OK"), bar), QStringLiteral("BitBtnOK"));
    m_buttonSave = Named(new QPushButton(QStringLiteral("Save"), bar), QStringLiteral("BitBtnSave"));
    m_buttonCancel = Named(new QPushButton(QStringLiteral("Cancel"), bar), QStringLiteral("BitBtnCancel"));
    for (QPushButton* b : {m_buttonOK, m_buttonSave, m_buttonCancel}) {
        // No button is auto-default, so Enter goes only to OK, the one default button.
        b->setFixedSize(120, 30);
        b->setAutoDefault(false);
        layout->addWidget(b);
    }
    layout->addStretch(1);
    m_buttonOK->setDefault(true);
    connect(m_buttonOK, &QPushButton::clicked, this, &SettingsDialog::confirm);
    connect(m_buttonSave, &QPushButton::clicked, this, &SettingsDialog::save);
    connect(m_buttonCancel, &QPushButton::clicked, this, &SettingsDialog::cancel);

    // The dialog's layout stacks the tabs over the button bar with no margins or spacing. m_tabs
    // must already exist when this runs.
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // The tabs take all the extra height, while the bar keeps its fixed 53 pixels.
    main->addWidget(m_tabs, 1);
    main->addWidget(bar);
}

} // namespace almarin
