// Any text read as a report template ends in a template or a db::Error naming
// the line: never a crash, a hang or another exception.
#include "platform/db/error.h"
#include "platform/report/template_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        report::parseTemplate(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)),
                              QStringLiteral("Fuzz.rpt"));
    } catch (const db::Error&) {
    }
    return 0;
}
