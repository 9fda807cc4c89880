// Writes the program's background picture beside the binary at build time:
//   make_pictures "<folder>/Main Menu1.jpg"
#include "shell/artwork.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_pictures <output.jpg>\n";
        return 2;
    }
    if (!shell::artwork::MainMenuPicture().save(QString::fromLocal8Bit(argv[1]), "JPG", 92)) {
        QTextStream(stderr) << "make_pictures: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
