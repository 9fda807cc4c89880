/*
 * Turns a server name into its label by the first test that fits; a hidden name matching neither
 * setting becomes "UNKNOWN SERVER".
 */
#include "shell/server_label.h"

namespace shell {

QString ServerLabel(const QString& servername, bool hideServerIP, const QString& liveServer,
                    const QString& testServer) {
    if (!hideServerIP) return servername;
    if (servername == liveServer) return QStringLiteral("LIVE SERVER");
    if (servername == testServer) return QStringLiteral("TEST SERVER");
    return QStringLiteral("UNKNOWN SERVER");
}

}  // namespace shell
