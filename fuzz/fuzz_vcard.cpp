// A vCard address book from another program: folded lines, quoted-printable
// and base64 values, inline photographs and photographs named by a path or a
// file address that may lead anywhere. Every card becomes a valid record and
// only photographs from the file itself or from inside its folder are written,
// into the photo folder alone (importcheck.h).

#include "importcheck.h"

#include "core/exchange/vcard.h"

#include <cstdint>

using namespace almarin;
using namespace almarin::fuzz;

FUZZ_INITIALIZE(ImportWorld::Get())

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // A small limit for inline pictures, so that the limit is reached too.
    const ImportSource source = ReadVCardBytes(bytes, ImportWorld::Get().tree, {}, 4096);
    for (const ImportItem& item : source.items)
        FUZZ_CHECK(item.photoData.size() <= qsizetype(size));
    CheckImport(source, bytes.size());
    return 0;
}
