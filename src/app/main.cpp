// Starts the station client on the hospital's databases (the embedded demo
// hospital unless told otherwise).
#include "localdb/hospital.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wardstation"));
    QTextStream out(stdout);
    try {
        localdb::install();
        const QString folder = localdb::defaultDataFolder();
        auto connection = localdb::openHospital(folder);
        // The main window arrives with the start-up work; until then the
        // program prepares the embedded hospital and says where it is.
        out << "Embedded hospital ready in " << folder << Qt::endl;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "wardstation: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
