#pragma once
// An INI document that keeps the file as it stands: unknown sections, keys,
// comments and blank lines stay byte for byte (also when they are not UTF-8);
// a key set to the value it has keeps its line untouched; a changed key keeps
// its place; a new key goes at the end of its section, a new section at the
// end of the file. Section and key names are matched without regard to case.

#include "common/fileresult.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace almarin {

class IniDocument {
public:
    // Reads the file; a missing file is an empty document. Fails only when the
    // file exists and cannot be read.
    FileResult load(const QString& path);
    // Writes the document atomically.
    FileResult save(const QString& path) const;

    // The trimmed value, or nothing when the key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    const QStringList& lines() const { return m_lines; }
    void setLines(QStringList lines);

private:
    // Index of the section's header line, or -1.
    qsizetype findSection(const QString& section) const;
    // Index of the key's line inside the section starting at `header`, or -1.
    qsizetype findKey(qsizetype header, const QString& key) const;
    // First line after the section's last line.
    qsizetype sectionEnd(qsizetype header) const;

    void insertLine(qsizetype at, const QString& line);

    QStringList m_lines;
    // Per line: the bytes it was read from when its text, written as UTF-8,
    // would not give them back; empty otherwise. Always as long as m_lines.
    QList<QByteArray> m_kept;
    bool m_crlf = false;
    bool m_bom = false;
};

// Values read by the settings' rules.
int IniInteger(const std::optional<QString>& value, int defaultValue);
// An integer choice 0..count-1; anything else is 0.
int IniChoice(const std::optional<QString>& value, int count);
// True only when the first character is "1"; missing or empty is the default.
bool IniBoolean(const std::optional<QString>& value, bool defaultValue);

} // namespace almarin
