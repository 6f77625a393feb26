/*
 * Shows the program settings on tabs, applies them on OK and writes them on Save. controlValues
 * and setControlValues convert between the widgets and a Settings value, and m_snapshot keeps the
 * values of the last opening or confirm: cancel restores the widgets from it, and confirm compares
 * with it to act only on what changed. confirm sets the login reminder and loads changed
 * backgrounds before storing the values in the app state. save writes the settings, holiday and
 * moving holiday files, stopping at the first failure, and then confirms. Escape goes through
 * cancel as well.
 */
#include "settingsdialog.h"

#include "startsettings.h"

#include "ui/reminder/autostart.h"

#include "holidaydialog.h"
#include "movingholidaydialog.h"
#include "core/calendar/holidaypresets.h"
#include "ui/widgets/texture.h"
#include "core/state/appstate.h"
#include "ui/platform/platform.h"
#include "ui/texts/applylanguage.h"
#include "core/settings/settingsfile.h"
#include "core/pages/stylepreview.h"
#include "ui/widgets/colorbutton.h"
#include "ui/widgets/filenameedit.h"
#include "ui/widgets/radiogroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace almarin {


SettingsDialog::SettingsDialog(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), m_state(state), m_platform(platform)
{
    setObjectName(QStringLiteral("TuneForm"));
    setWindowTitle(QStringLiteral("Tune"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(720, 540);
    PaintWithBarTexture(this);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    buildCommonTab();
    buildBackgroundTab();
    buildFontTab();
    buildTitleTab();
    buildPhotoTab();
    buildHolidayTab();
    buildBirthdayTab();
    buildButtonBar();
    // The tabs keep the system's look over the textured window.
    m_tabs->setAutoFillBackground(true);
    m_tabs->setPalette(QPalette());
    // A child of this dialog, made after the tabs.
    m_movingDialog = new MovingHolidayDialog(m_state.texts, this);

    showSettings();
    showMovingTexts();
}

Settings SettingsDialog::controlValues() const
{
    Settings s;
    s.pageOrientation = m_orientation->currentIndex();
    s.landscapeStyle = m_landscapeStyle->currentIndex();
    s.portraitStyle = m_portraitStyle->currentIndex();
    s.weekOrientation = m_weekOrientation->currentIndex();
    s.weekStart = m_weekStart->currentIndex();
    s.collage = m_collage->isChecked();
    for (int slot = 0; slot < BackgroundCount; ++slot)
        s.backgroundFile[size_t(slot)] = m_backgroundFields[size_t(slot)]->fileName();
    // Fonts use indexes 1 to 5 and colours 1 to 6; each font's three style boxes are packed as
    // bits, e.g. the first and third checked give FontStyleBits[0] | FontStyleBits[2].
    for (int n = 1; n <= 5; ++n) {
        s.fontName[size_t(n)] = m_fontNames[size_t(n)]->currentText();
        int style = 0;
        for (int i = 0; i < 3; ++i)
            if (m_styleBoxes[size_t(n)][size_t(i)]->isChecked())
                style |= FontStyleBits[i];
        s.fontStyle[size_t(n)] = style;
    }
    for (int n = 1; n <= 6; ++n)
        s.fontColor[size_t(n)] = m_colorButtons[size_t(n)]->value();
    s.titleMode = m_titleMode->itemIndex();
    s.titleText = m_titleEdit->text();
    s.titleVertical = m_titleVertical->currentIndex();
    s.titleHorizontal = m_titleHorizontal->currentIndex();
    s.titleTransparent = m_titleTransparent->itemIndex();
    s.photoInsert = m_photoInsert->itemIndex();
    s.birthdays.showAge = m_showAge->isChecked();
    s.birthdays.leapBirthdays = m_leapBirthdays->itemIndex();
    s.birthdays.markFullCells = m_markFullCells->isChecked();
    s.pageStyle = m_pageStyle->itemIndex();
    // The pane is shown and hidden from the View menu, not here.
    s.upcoming.panelShown = m_state.settings.upcoming.panelShown;
    s.upcoming.days = m_upcomingDays->value();
    s.upcoming.remindAtLogin = m_remindAtLogin->isChecked();
    return s;
}

void SettingsDialog::setControlValues(const Settings& s)
{
    // An index outside the list selects the first entry.
    const auto select = [](QComboBox* list, int index) {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
    };
    select(m_orientation, s.pageOrientation);
    select(m_landscapeStyle, s.landscapeStyle);
    select(m_portraitStyle, s.portraitStyle);
    select(m_weekOrientation, s.weekOrientation);
    select(m_weekStart, s.weekStart);
    m_collage->setChecked(s.collage);
    for (int slot = 0; slot < BackgroundCount; ++slot)
        m_backgroundFields[size_t(slot)]->setFileName(s.backgroundFile[size_t(slot)]);
    for (int n = 1; n <= 5; ++n) {
        // The name stands even when no installed font has it.
        m_fontNames[size_t(n)]->setCurrentText(s.fontName[size_t(n)]);
        for (int i = 0; i < 3; ++i)
            m_styleBoxes[size_t(n)][size_t(i)]->setChecked(s.fontStyle[size_t(n)] & FontStyleBits[i]);
    }
    for (int n = 1; n <= 6; ++n)
        m_colorButtons[size_t(n)]->setValue(s.fontColor[size_t(n)]);
    m_titleMode->setItemIndex(s.titleMode);
    m_titleEdit->setText(s.titleText);
    select(m_titleVertical, s.titleVertical);
    select(m_titleHorizontal, s.titleHorizontal);
    m_titleTransparent->setItemIndex(s.titleTransparent);
    m_photoInsert->setItemIndex(s.photoInsert);
    m_showAge->setChecked(s.birthdays.showAge);
    m_leapBirthdays->setItemIndex(s.birthdays.leapBirthdays);
    m_markFullCells->setChecked(s.birthdays.markFullCells);
    m_pageStyle->setItemIndex(s.pageStyle);
    m_upcomingDays->setValue(s.upcoming.days);
    m_remindAtLogin->setChecked(s.upcoming.remindAtLogin);
}

void SettingsDialog::showSettings()
{
    // A title the user saved stays when the language changes; until then the
    // field shows the language's title.
    keepTitle(m_state.titleSaved);
    // The snapshot is taken after the widgets are filled, so cancel returns to these values.
    setControlValues(m_state.settings);
    showOrientation();
    showHolidays();
    showMovingHolidays();
    m_snapshot = controlValues();
}

bool SettingsDialog::writeSettingsFile()
{
    const QString path = m_state.locations.settingsFilePath();
    IniDocument ini;
    FileResult result = ini.load(path);
    // If loading fails, nothing is written and the error is shown.
    if (result.ok) {
        WriteSettings(ini, controlValues());
        result = ini.save(path);
    }
    if (!result.ok) {
        m_platform.showError(this, windowTitle(),
                             m_state.texts.program.settingsNotWritten.arg(path, result.error));
        return false;
    }
    // After a successful write the title field keeps the user's text through language changes.
    m_state.titleSaved = true;
    keepTitle(true);
    return true;
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    startEditing();
}

void SettingsDialog::startEditing()
{
    // Later showEvents within one opening change nothing.
    if (m_opened)
        return;
    m_opened = true;
    const Texts& t = m_state.texts;
    m_buttonOK->setText(t.buttonOK);
    m_buttonCancel->setText(t.buttonCancel);
    m_buttonSave->setText(t.buttonSave);
    m_buttonAdd->setText(t.buttonAdd);
    m_buttonEdit->setText(t.buttonEdit);
    m_buttonDelete->setText(t.buttonDelete);
    showMovingTexts();
    // Retaken each opening, so cancel returns to the values the dialog opened with.
    m_snapshot = controlValues();
    m_tabs->setFocus();
}

void SettingsDialog::done(int result)
{
    m_opened = false;
    QDialog::done(result);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape restores the widgets through cancel instead of only closing.
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SettingsDialog::showOrientation()
{
    // Index 0 of the orientation list is landscape; only that orientation's list, label and panel
    // show.
    const bool landscape = m_orientation->currentIndex() == 0;
    m_landscapeStyle->setVisible(landscape);
    m_landscapeLabel->setVisible(landscape);
    m_landscapePanel->setVisible(landscape);
    m_portraitStyle->setVisible(!landscape);
    m_portraitLabel->setVisible(!landscape);
    m_portraitPanel->setVisible(!landscape);
    drawPreview();
}

void SettingsDialog::drawPreview()
{
    const bool landscape = m_orientation->currentIndex() == 0;
    QLabel* image = landscape ? m_landscapePreview : m_portraitPreview;
    const int style = landscape ? m_landscapeStyle->currentIndex() : m_portraitStyle->currentIndex();
    // The thumbnail is drawn for the shown orientation and its chosen style.
    image->setPixmap(QPixmap::fromImage(DrawStyleThumbnail(landscape ? 0 : 1, style)));
}

void SettingsDialog::confirm()
{
    Settings values = controlValues();
    // The login entry is touched only when the box changed; on failure the box shows whether the
    // entry actually exists.
    if (values.upcoming.remindAtLogin != m_snapshot.upcoming.remindAtLogin) {
        const FileResult set = SetRemindAtLogin(values.upcoming.remindAtLogin);
        if (!set.ok) {
            m_platform.showError(this, windowTitle(),
                                 m_state.texts.reminder.notSetUp.arg(AutostartEntryPath(), set.error));
            values.upcoming.remindAtLogin = AutostartEntryExists();
            m_remindAtLogin->setChecked(values.upcoming.remindAtLogin);
        }
    }
    QList<WordedProblem> problems;
    for (int slot = 0; slot < BackgroundCount; ++slot) {
        const QString& file = values.backgroundFile[size_t(slot)];
        // Only changed background files are loaded; their problems are gathered and shown in one
        // message.
        if (file != m_snapshot.backgroundFile[size_t(slot)])
            LoadBackground(m_state, slot, file, problems);
    }
    // The values are stored even when some background failed to load.
    m_state.settings = values;
    m_snapshot = values;
    if (!problems.isEmpty())
    {
        QStringList lines;
        for (const WordedProblem& problem : std::as_const(problems))
            lines << problem(m_state.texts);
        m_platform.showError(this, windowTitle(), lines.join(QLatin1Char('\n')));
    }
    accept();
}

void SettingsDialog::save()
{
    if (!writeSettingsFile())
        return;
    // The holiday file is written only when the holidays changed.
    if (m_state.holidays.changed) {
        const QString path = m_state.locations.holidayFilePath;
        if (const FileResult written = WriteHolidayFile(path, m_state.holidays); !written.ok) {
            m_platform.showError(this, windowTitle(),
                                 m_state.texts.program.holidaysNotWritten.arg(path, written.error));
            return;
        }
    }
    const QString moving = MovingFilePath(m_state.locations);
    // An empty moving file path skips that file.
    if (m_state.holidays.moving.changed && !moving.isEmpty()) {
        if (const FileResult written = WriteMovingFile(moving, m_state.holidays.moving); !written.ok) {
            m_platform.showError(this, windowTitle(), m_state.texts.moving.notWritten.arg(moving, written.error));
            return;
        }
    }
    confirm();
}

void SettingsDialog::cancel()
{
    // Cancel puts the snapshot back into the widgets and redraws the orientation before closing.
    setControlValues(m_snapshot);
    showOrientation();
    reject();
}

void SettingsDialog::keepTitle(bool kept)
{
    // The flag lives on the title field as a property.
    m_titleEdit->setProperty(KeepsUserText, kept);
}

} // namespace almarin
