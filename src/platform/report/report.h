// One report: a template opened by name, its parameter values and the global
// texts it prints, run on the one connection into laid-out pages.
#pragma once

#include "document.h"
#include "template.h"

#include <QHash>
#include <QVector>
#include <memory>

namespace db {
class Connection;
}

namespace report {

class Report {
public:
    // The template named as the screens name it ("NursesNotes.rpt"), or a
    // path to it ("C:\\App\\Reports\\NursesNotes.rpt"): found in its folder
    // (the reports folder when none is given) without regard to case.
    // Throws db::Error when it is missing or does not read.
    static Report load(const QString& nameOrPath);
    static Report fromText(const QString& text, const QString& name, const QString& folder = {});

    // The folder beside the program unless set (tests point it at their own).
    static QString reportsFolder();
    static void setReportsFolder(const QString& folder);

    const QString& name() const { return template_->name; }
    const Template& definition() const { return *template_; }

    // Fills the parameter fields in order; see parameters.h. On a refused
    // value the report keeps the values it had.
    void setParameters(const QVector<db::Value>& values);
    const QVector<db::Value>& parameters() const { return parameters_; }

    // Texts every template may print as {@Name}: Company, Address.
    void setGlobal(const QString& name, const QString& text);
    QString global(const QString& name) const { return globals_.value(name.toLower()); }

    // A named subreport, to be given its own parameters. Throws db::Error when absent.
    Report& subreport(const QString& name);

    // Runs the queries and lays out the pages. Throws db::Error when a query fails.
    Document run(db::Connection& connection) const;
    // Runs the queries and lays out the first page; the document lays out the
    // rest when asked (Document::layOutMore). The main query's rows are read
    // a batch at a time, the first batch here and the rest as the layout or
    // Document::readAhead asks, so a long list's first page does not wait for
    // its last row (the database is let go of once the last row is read, or
    // the layout is stopped). Throws as run does; a later batch's failure
    // throws from layOutMore when the layout reaches it.
    Document begin(db::Connection& connection) const;

    // The main query's rows read at a time (tests read in small batches).
    static int rowsPerRead();
    static void setRowsPerRead(int rows);

private:
    explicit Report(std::shared_ptr<const Template> t);
    struct Run;

    std::shared_ptr<const Template> template_;
    QVector<db::Value> parameters_;
    QHash<QString, QString> globals_;
    // By lower-case name; a copied Report shares its subreports' parameters with the original.
    QHash<QString, std::shared_ptr<Report>> subreports_;
};

// The file of a template within its folder, whatever the case of either; empty when none.
QString findTemplateFile(const QString& nameOrPath, const QString& defaultFolder);

}  // namespace report
