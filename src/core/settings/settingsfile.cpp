/*
 * Maps the Settings record to and from the keys of an IniDocument. ReadSettings takes each field
 * through IniChoice, IniInteger, IniBoolean or a plain text lookup, falling back to the defaults
 * of a fresh Settings. WriteSettings walks the same keys in the same order through a Writer that
 * leaves a key alone when its stored value already reads as the value to write. The BIRTHDAYS and
 * PAGES keys are written only once they leave their defaults or already exist, and the UPCOMING
 * keys are handed to ReadUpcomingOptions and WriteUpcomingOptions.
 */
#include "settingsfile.h"

#include "upcomingsettings.h"

namespace almarin {

namespace {

const QString Common = QStringLiteral("COMMON");
const QString Background = QStringLiteral("BACKGROUND");
const QString Font = QStringLiteral("FONT");
const QString Title = QStringLiteral("TITLE");
const QString Foto = QStringLiteral("FOTO");
// The birthday options have a section of their own, written only once they
// were changed: a file without it reads as it always did.
const QString Birthdays = QStringLiteral("BIRTHDAYS");
const QString AgeKey = QStringLiteral("AGE");
const QString LeapKey = QStringLiteral("LEAPDAY");
const QString MoreKey = QStringLiteral("MORE");
// The page style too: a file without the section has the classic pages.
const QString Pages = QStringLiteral("PAGES");
const QString StyleKeyName = QStringLiteral("STYLE");

// Slot 0 gives YEAR and slot 13 gives DAY; slots 1 to 12 give their number, e.g. slot 3 gives
// "MONTH3".
QString BackgroundKey(int slot)
{
    if (slot == BackgroundYear)
        return QStringLiteral("YEAR");
    if (slot == BackgroundDay)
        return QStringLiteral("DAY");
    return QStringLiteral("MONTH%1").arg(slot);
}

// The letter at index which goes with FontStyleBits[which], so the key and its bit always agree.
const char StyleLetters[3] = {'b', 'l', 's'};

// For example slot 2 and which 1 give "STYLE2l".
QString StyleKey(int slot, int which)
{
    return QStringLiteral("STYLE%1%2").arg(slot).arg(QLatin1Char(StyleLetters[which]));
}

// IniBoolean reads "1" back as true and "0" as false.
QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

SettingsRead ReadSettings(const IniDocument& ini)
{
    // Supplies the fallbacks for font names, colours and the title text; every other field falls
    // back to the 0 of IniChoice or the false of IniBoolean.
    const Settings defaults;
    SettingsRead read;
    Settings& s = read.settings;
    // A missing or out-of-range choice is 0, e.g. TYPELIST "2" with a count of 2 reads as
    // landscape.
    s.pageOrientation = IniChoice(ini.value(Common, QStringLiteral("TYPELIST")), 2);
    s.landscapeStyle = IniChoice(ini.value(Common, QStringLiteral("HORZLINES")), 12);
    s.portraitStyle = IniChoice(ini.value(Common, QStringLiteral("VERTLINES")), 12);
    s.weekOrientation = IniChoice(ini.value(Common, QStringLiteral("TYPEWEEK")), 2);
    s.weekStart = IniChoice(ini.value(Common, QStringLiteral("LOCALIZAT")), 2);
    s.collage = IniBoolean(ini.value(Common, QStringLiteral("COLLAG")), false);

    // A missing background key is an empty file name; there is no default picture.
    for (int slot = 0; slot < BackgroundCount; ++slot)
        s.backgroundFile[size_t(slot)] = ini.value(Background, BackgroundKey(slot)).value_or(QString());

    // Font slot 0 is unused, so the loops start at 1; colours run to 6 for the highlight colour.
    for (int n = 1; n <= 5; ++n)
        s.fontName[size_t(n)] = ini.value(Font, QStringLiteral("FONT%1").arg(n)).value_or(defaults.fontName[size_t(n)]);
    for (int n = 1; n <= 6; ++n)
        s.fontColor[size_t(n)] = IniInteger(ini.value(Font, QStringLiteral("COLOR%1").arg(n)), defaults.fontColor[size_t(n)]);
    // Each STYLE key that reads true adds its bit, e.g. STYLE1b=1 and STYLE1s=1 give 1 | 8 = 9.
    for (int n = 1; n <= 5; ++n) {
        int style = 0;
        for (int which = 0; which < 3; ++which)
            if (IniBoolean(ini.value(Font, StyleKey(n, which)), false))
                style |= FontStyleBits[which];
        s.fontStyle[size_t(n)] = style;
    }

    s.titleMode = IniChoice(ini.value(Title, QStringLiteral("INPUT")), 3);
    const auto title = ini.value(Title, QStringLiteral("EDIT"));
    // Set when the key exists even if it is empty, so a saved title can be told from the default
    // "2010".
    read.hasTitleText = title.has_value();
    s.titleText = title.value_or(defaults.titleText);
    s.titleVertical = IniChoice(ini.value(Title, QStringLiteral("VERT")), 3);
    s.titleHorizontal = IniChoice(ini.value(Title, QStringLiteral("HORZ")), 3);
    s.titleTransparent = IniChoice(ini.value(Title, QStringLiteral("TRNSP")), 2);
    s.photoInsert = IniChoice(ini.value(Foto, QStringLiteral("INSERT")), 2);

    s.birthdays.showAge = IniBoolean(ini.value(Birthdays, AgeKey), false);
    s.birthdays.leapBirthdays = IniChoice(ini.value(Birthdays, LeapKey), LeapChoiceCount);
    s.birthdays.markFullCells = IniBoolean(ini.value(Birthdays, MoreKey), false);
    s.pageStyle = IniChoice(ini.value(Pages, StyleKeyName), PageStyleCount);
    s.upcoming = ReadUpcomingOptions(ini);
    return read;
}

namespace {

// Each key is written unless the file already holds a value that reads as the
// one to write: a setting the user did not change keeps its line as it is
// ("01", "1abc" or an out-of-range choice included).
class Writer {
public:
    explicit Writer(IniDocument& ini) : m_ini(ini) {}
    // Compared through IniChoice, so a stored value that is out of range and reads as 0 stays when
    // 0 is written, e.g. "7" with a count of 2.
    void choice(const QString& section, const QString& key, int value, int count)
    {
        const auto old = m_ini.value(section, key);
        if (!old || IniChoice(old, count) != value)
            m_ini.setValue(section, key, QString::number(value));
    }
    // The default passed is the one ReadSettings uses, so an unreadable stored value that falls
    // back to it counts as equal when the value to write is that default.
    void integer(const QString& section, const QString& key, int value, int defaultValue)
    {
        const auto old = m_ini.value(section, key);
        if (!old || IniInteger(old, defaultValue) != value)
            m_ini.setValue(section, key, QString::number(value));
    }
    // An empty stored value reads as false here, so it stays when false is written.
    void boolean(const QString& section, const QString& key, bool value)
    {
        const auto old = m_ini.value(section, key);
        if (!old || IniBoolean(old, false) != value)
            m_ini.setValue(section, key, Flag(value));
    }
    // No comparison here: IniDocument::setValue itself keeps a line untouched when the value is
    // the one it already holds.
    void text(const QString& section, const QString& key, const QString& value)
    {
        m_ini.setValue(section, key, value);
    }

private:
    IniDocument& m_ini;
};

} // namespace

void WriteSettings(IniDocument& ini, const Settings& s)
{
    const Settings defaults;
    Writer w(ini);
    // The order of these calls is the order in which new keys land in a fresh file, since each new
    // key goes to the end of its section and each new section to the end of the file.
    w.choice(Common, QStringLiteral("TYPELIST"), s.pageOrientation, 2);
    w.choice(Common, QStringLiteral("HORZLINES"), s.landscapeStyle, 12);
    w.choice(Common, QStringLiteral("VERTLINES"), s.portraitStyle, 12);
    w.choice(Common, QStringLiteral("TYPEWEEK"), s.weekOrientation, 2);
    w.choice(Common, QStringLiteral("LOCALIZAT"), s.weekStart, 2);
    w.boolean(Common, QStringLiteral("COLLAG"), s.collage);

    for (int slot = 0; slot < BackgroundCount; ++slot)
        w.text(Background, BackgroundKey(slot), s.backgroundFile[size_t(slot)]);

    for (int n = 1; n <= 5; ++n)
        w.text(Font, QStringLiteral("FONT%1").arg(n), s.fontName[size_t(n)]);
    for (int n = 1; n <= 6; ++n)
        w.integer(Font, QStringLiteral("COLOR%1").arg(n), s.fontColor[size_t(n)], defaults.fontColor[size_t(n)]);
    for (int n = 1; n <= 5; ++n)
        for (int which = 0; which < 3; ++which)
            w.boolean(Font, StyleKey(n, which), s.fontStyle[size_t(n)] & FontStyleBits[which]);

    w.choice(Title, QStringLiteral("INPUT"), s.titleMode, 3);
    w.text(Title, QStringLiteral("EDIT"), s.titleText);
    w.choice(Title, QStringLiteral("VERT"), s.titleVertical, 3);
    w.choice(Title, QStringLiteral("HORZ"), s.titleHorizontal, 3);
    w.choice(Title, QStringLiteral("TRNSP"), s.titleTransparent, 2);
    w.choice(Foto, QStringLiteral("INSERT"), s.photoInsert, 2);

    // When any one of the three keys exists, all three are written, so the section stays complete
    // once it is there.
    const bool known = ini.value(Birthdays, AgeKey) || ini.value(Birthdays, LeapKey) || ini.value(Birthdays, MoreKey);
    if (known || s.birthdays != BirthdayOptions{}) {
        w.boolean(Birthdays, AgeKey, s.birthdays.showAge);
        w.choice(Birthdays, LeapKey, s.birthdays.leapBirthdays, LeapChoiceCount);
        w.boolean(Birthdays, MoreKey, s.birthdays.markFullCells);
    }
    // Same rule for the page style: a file without PAGES gains it only when the style is not
    // classic.
    if (ini.value(Pages, StyleKeyName) || s.pageStyle != PageClassic)
        w.choice(Pages, StyleKeyName, s.pageStyle, PageStyleCount);
    WriteUpcomingOptions(ini, s.upcoming);
}

QString ReadRememberedLanguage(const IniDocument& ini)
{
    // A key present but empty gives an empty name, not "Russian".
    return ini.value(QStringLiteral("LANGUAGES"), QStringLiteral("LANGUAGE")).value_or(QStringLiteral("Russian"));
}

void WriteRememberedLanguage(IniDocument& ini, const QString& language)
{
    // Written without comparison; an unchanged language keeps its line through setValue.
    ini.setValue(QStringLiteral("LANGUAGES"), QStringLiteral("LANGUAGE"), language);
}

} // namespace almarin
