/*
 * Keeps two on/off import choices in the IMPORT section of an IniDocument. Only a value that trims
 * to "1" reads as on. A write touches only the keys whose stored meaning differs from the wanted
 * one.
 */
#include "importchoices.h"

namespace almarin {

namespace {

const QString Section = QStringLiteral("IMPORT");
const QString LivingKey = QStringLiteral("LIVING");
const QString PrivateKey = QStringLiteral("PRIVATE");

bool ReadFlag(const IniDocument& ini, const QString& key)
{
    // " 1 " reads as on, while "0", "yes" or a missing key read as off.
    return ini.value(Section, key).value_or(QString()).trimmed() == QLatin1String("1");
}

bool WriteFlag(IniDocument& ini, const QString& key, bool on)
{
    // A present key that already reads as wanted stays as written; a stored "yes" is not rewritten
    // when off is wanted.
    if (ini.value(Section, key).has_value() && ReadFlag(ini, key) == on)
        return false;
    if (!ini.value(Section, key).has_value() && !on)
        return false;  // off is what a missing key reads as
    ini.setValue(Section, key, on ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

} // namespace

ImportOptions ReadImportChoices(const IniDocument& ini)
{
    ImportOptions options;
    options.livingOnly = ReadFlag(ini, LivingKey);
    options.leaveOutPrivate = ReadFlag(ini, PrivateKey);
    return options;
}

bool WriteImportChoices(IniDocument& ini, const ImportOptions& options)
{
    // Both writes run before the ||, so a change to the first key does not skip the second.
    const bool living = WriteFlag(ini, LivingKey, options.livingOnly);
    const bool hidden = WriteFlag(ini, PrivateKey, options.leaveOutPrivate);
    return living || hidden;
}

} // namespace almarin
