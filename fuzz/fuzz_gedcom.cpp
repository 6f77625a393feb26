// A GEDCOM file from another genealogy program, in any character set the
// reader knows (ANSEL included), with OBJE links that may lead anywhere: the
// text decodes to valid Unicode, every person becomes a valid record, and
// only pictures inside the file's folder are copied, into the photo folder
// alone (importcheck.h).

#include "importcheck.h"

#include "core/exchange/ansel.h"
#include "core/exchange/gedcom.h"

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

FUZZ_INITIALIZE(ImportWorld::Get())

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(DecodeAnsel(bytes).isValidUtf16());
    const GedcomText text = DecodeGedcomText(bytes);
    FUZZ_CHECK(text.text.isValidUtf16());
    // The import's options, chosen by the input's length so that every mix is tried.
    ImportOptions options;
    options.livingOnly = size % 2 == 1;
    options.leaveOutPrivate = size % 4 >= 2;
    const ImportSource source = ReadGedcomBytes(bytes, ImportWorld::Get().tree, options);
    if (source.read.ok && LooksLikeGedcom(bytes))
        FUZZ_CHECK(source.format.startsWith(QLatin1String("GEDCOM")));
    CheckImport(source, bytes.size());
    return 0;
}
