// Every template the program prints, read as it stands beside the program: a
// page of a report that runs over several says whose it is and what its
// columns are, so a page read alone (the one a watcher signs) is not blank
// about either.
#include "program_folder.h"

#include "platform/report/template_parser.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace report {
namespace {

// A placeholder of the patient: {?PatientName}, {patient.PatientName}...
bool namesThePatient(const Band& band) {
    static const QRegularExpression patient(QStringLiteral("\\{[^}]*patient[^}]*\\}"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const Element& e : band.elements)
        if (e.kind == ElementKind::Text && e.content.contains(patient)) return true;
    return false;
}

// What the report header of a template (or a subreport) holds that a second
// page would lack: the patient, or, in a subreport, its column captions.
void checkOnePageOnly(const Template& t, bool subreport, const QString& where) {
    EXPECT_FALSE(namesThePatient(t.reportHeader)) << where.toStdString() << ": the patient only on page 1";
    if (subreport)
        EXPECT_TRUE(t.reportHeader.elements.isEmpty())
            << where.toStdString() << ": a subreport's headings only where it starts";
    for (const Group& g : t.groups)
        EXPECT_TRUE(g.repeatHeader || g.header.elements.isEmpty())
            << where.toStdString() << ": group " << g.name.toStdString() << " not named on its next page";
}

TEST(ReportTemplates, EveryPageNamesThePatientAndItsGroupWhereTheFirstDoes) {
    const QDir folder(ProgramReportsFolder());
    const QStringList files = folder.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    ASSERT_GE(files.size(), 50);
    for (const QString& file : files) {
        QFile in(folder.filePath(file));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        const std::shared_ptr<Template> t = parseTemplate(QString::fromUtf8(in.readAll()), file);
        checkOnePageOnly(*t, false, file);
        for (auto it = t->subreports.begin(); it != t->subreports.end(); ++it)
            checkOnePageOnly(**it, true, file + QLatin1Char('/') + it.key());
    }
}

}  // namespace
}  // namespace report
