#pragma once

#include <QByteArray>
#include <QStringList>

namespace almarin {

// Splits UTF-8 file text into lines at LF, CR or CR LF. A last line without a
// line end is a line; a final line end opens no further line.
QStringList SplitLines(const QByteArray& bytes);

} // namespace almarin
