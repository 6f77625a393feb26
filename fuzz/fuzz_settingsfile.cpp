// The settings file almarin.ini: loaded as at start, its settings and the
// remembered language read, then saved through the settings dialog's and the
// language chooser's writers with nothing changed. Every byte of the file
// stays (new keys are only added between its lines), the saved file reads
// back the same settings, and saving it again changes nothing.

#include "fuzzcommon.h"

#include "core/settings/inifile.h"
#include "core/settings/settingsfile.h"

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

namespace {

// Whether every byte of `part` stands in `whole` in its order.
bool IsSubsequence(const QByteArray& part, const QByteArray& whole)
{
    qsizetype at = 0;
    for (char c : whole)
        if (at < part.size() && part[at] == c)
            ++at;
    return at == part.size();
}

} // namespace

FUZZ_INITIALIZE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = ScratchFile(QStringLiteral("almarin.ini"));
    WriteBytes(path, input);

    IniDocument ini;
    FUZZ_CHECK(ini.load(path).ok);
    const SettingsRead read = ReadSettings(ini);
    const QString language = ReadRememberedLanguage(ini);
    // A document the user saved without changing anything.
    WriteSettings(ini, read.settings);
    WriteRememberedLanguage(ini, language);
    FUZZ_CHECK(ini.save(path).ok);
    const QByteArray saved = ReadBytes(path);
    FUZZ_CHECK(IsSubsequence(input, saved));

    IniDocument again;
    FUZZ_CHECK(again.load(path).ok);
    FUZZ_CHECK(ReadSettings(again).settings == read.settings);
    FUZZ_CHECK(ReadRememberedLanguage(again) == language);
    WriteSettings(again, read.settings);
    WriteRememberedLanguage(again, language);
    FUZZ_CHECK(again.bytes() == saved);

    // A changed setting reads back, and the file's other settings stay.
    Settings changed = read.settings;
    changed.titleText = QStringLiteral("Changed title");
    changed.pageOrientation = 1 - changed.pageOrientation;
    WriteSettings(again, changed);
    IniDocument third;
    third.setBytes(again.bytes());
    const Settings back = ReadSettings(third).settings;
    FUZZ_CHECK(back.pageOrientation == changed.pageOrientation);
    FUZZ_CHECK(back.titleText == changed.titleText);
    FUZZ_CHECK(back.fontName == read.settings.fontName);
    FUZZ_CHECK(back.backgroundFile == read.settings.backgroundFile);
    FUZZ_CHECK(ReadRememberedLanguage(third) == language);
    return 0;
}
