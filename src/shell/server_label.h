// The status bar's server label: the server's own name, or a word for it
// when the station hides the server's address from the nurses.
#pragma once

#include <QString>

namespace shell {

// The live server is tested first, and the comparison is exact (case and
// blanks count), so a name equal to both is "LIVE SERVER".
QString ServerLabel(const QString& servername, bool hideServerIP, const QString& liveServer,
                    const QString& testServer);

}  // namespace shell
