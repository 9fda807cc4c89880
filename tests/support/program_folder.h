// The folder the build puts the program in, with the files it reads beside it
// (Reports/, the pictures, the character), so tests read what the program reads.
#pragma once

#include <QDir>
#include <QString>

inline QString ProgramFolder() {
    return QStringLiteral(WARD_PROGRAM_DIR);
}

inline QString ProgramReportsFolder() {
    return QDir(ProgramFolder()).filePath(QStringLiteral("Reports"));
}
