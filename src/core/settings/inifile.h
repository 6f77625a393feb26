#pragma once
// An INI document that keeps the file as it stands: every byte of it that no
// key change touches is written back as it was read (unknown sections, keys,
// comments, blank lines, line ends, text that is not UTF-8); a key set to the
// value it has keeps its line untouched; a changed key keeps its place; a new
// key goes at the end of its section, a new section at the end of the file.
// Section and key names are matched without regard to case.
//
// The file is read once and indexed once: a lookup costs the same whatever
// the size of the file.

#include "core/files/fileresult.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace almarin {

class IniDocument {
public:
    // Reads the file; a missing file is an empty document. Fails only when the
    // file exists and cannot be read, or is larger than FileLimit::Settings.
    FileResult load(const QString& path);
    // Writes the document atomically.
    FileResult save(const QString& path) const;

    // The trimmed value, or nothing when the key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    // The bytes save() writes.
    QByteArray bytes() const;
    // The document's lines as save() would write them (for tests).
    QStringList lines() const;
    // Makes the document of these lines, each ended by a line feed.
    void setLines(const QStringList& lines);
    // Makes the document of a file's bytes.
    void setBytes(QByteArray bytes);

private:
    struct Key {
        qsizetype start = -1;  // the line in m_bytes; -1 for a key added since
        qsizetype length = 0;
        std::optional<QString> line;  // the line's new text, when set since
    };
    struct Section {
        QString name;
        bool inFile = false;
        qsizetype insertAt = 0;       // where new keys go in m_bytes
        bool insertNeedsEnd = false;  // the line before insertAt has no line end
        QHash<QString, int> keys;     // folded key name -> m_keys index
        QList<int> added;             // keys added since, in order
    };

    void index();
    const Key* findKey(const QString& section, const QString& key) const;
    QString lineText(const Key& key) const;

    QByteArray m_bytes;  // the file, without a byte-order mark at its start
    bool m_crlf = false;
    bool m_bom = false;
    std::vector<Section> m_sections;
    QHash<QString, int> m_sectionIndex;  // folded name -> m_sections index
    std::vector<Key> m_keys;
};

// Values read by the settings' rules.
int IniInteger(const std::optional<QString>& value, int defaultValue);
// An integer choice 0..count-1; anything else is 0.
int IniChoice(const std::optional<QString>& value, int count);
// True only when the first character is "1"; missing or empty is the default.
bool IniBoolean(const std::optional<QString>& value, bool defaultValue);

} // namespace almarin
