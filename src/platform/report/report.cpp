#include "report.h"

#include "band_builder.h"
#include "paginator.h"
#include "parameters.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/fonts.h"
#include "query_rows_reader.h"
#include "template_parser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>

namespace report {
namespace {

QString& folderSetting() {
    static QString folder;
    return folder;
}

int& rowsPerReadSetting() {
    static int rows = 250;
    return rows;
}

QueryData queryData(const QString& name, const db::Columns& columns) {
    QueryData data;
    data.name = name;
    for (int i = 0; i < int(columns.size()); ++i) data.columns.insert(columns[i].name.toLower(), i);
    return data;
}

// Every query read whole, save the first when `firstRows` is given: that one
// is opened there, its rows read as the layout asks for them.
std::vector<QueryData> runQueries(const Template& t, const QVector<db::Value>& parameters,
                                  const QHash<QString, QString>& globals, db::Connection& connection,
                                  std::unique_ptr<db::RowStream>* firstRows = nullptr) {
    std::vector<QueryData> out;
    for (const Query& q : t.queries) {
        if (firstRows && out.empty()) {
            *firstRows = openQueryRows(connection, q, t.parameters, parameters, globals);
            out.push_back(queryData(q.name, (*firstRows)->columns()));
            continue;
        }
        if (!q.piecesSql.isEmpty()) {
            const std::unique_ptr<db::RowStream> pieces =
                openQueryRows(connection, q, t.parameters, parameters, globals);
            out.push_back(queryData(q.name, pieces->columns()));
            for (bool more = true; more;) {
                db::Rows batch;
                more = pieces->fetch(batch, std::size_t(Report::rowsPerRead()));
                out.back().rows.append(std::move(batch));
            }
            continue;
        }
        db::Recordset rs = connection.execute(bindQuery(q.sql, t.parameters, parameters, globals));
        if (!rs.isOpen()) {
            out.push_back(queryData(q.name, {}));
            continue;
        }
        // Taken over, not copied: a long list's rows are most of what its report holds.
        db::ResultSet result = rs.release();
        out.push_back(queryData(q.name, result.columns));
        out.back().rows.append(std::move(result.rows));
    }
    return out;
}

}  // namespace

QString findTemplateFile(const QString& nameOrPath, const QString& defaultFolder) {
    QString path = nameOrPath;
    path.replace(u'\\', u'/');
    const int slash = path.lastIndexOf(u'/');
    const QString fileName = path.mid(slash + 1);
    QStringList folders;
    if (slash >= 0) folders << path.left(slash);
    folders << defaultFolder;  // a Windows path of the program's folder lands here
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (QFileInfo(dir.filePath(fileName)).isFile()) return dir.filePath(fileName);
        for (const QString& entry : dir.entryList(QDir::Files))
            if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}

QString Report::reportsFolder() {
    if (!folderSetting().isEmpty()) return folderSetting();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports"));
}

void Report::setReportsFolder(const QString& folder) {
    folderSetting() = folder;
}

Report::Report(std::shared_ptr<const Template> t) : template_(std::move(t)) {
    parameters_.resize(template_->parameters.size());
    for (auto it = template_->subreports.begin(); it != template_->subreports.end(); ++it)
        subreports_.insert(it.key(), std::shared_ptr<Report>(new Report(it.value())));
}

Report Report::load(const QString& nameOrPath) {
    const QString file = findTemplateFile(nameOrPath, reportsFolder());
    if (file.isEmpty())
        throw db::Error(QStringLiteral("The report template %1 was not found").arg(nameOrPath));
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw db::Error(
            QStringLiteral("The report template %1 could not be read: %2").arg(file, in.errorString()));
    return fromText(QString::fromUtf8(in.readAll()), QFileInfo(file).fileName(),
                    QFileInfo(file).absolutePath());
}

Report Report::fromText(const QString& text, const QString& name, const QString& folder) {
    return Report(parseTemplate(text, name, folder));
}

void Report::setParameters(const QVector<db::Value>& values) {
    parameters_ = assignParameters(template_->parameters, values);
}

void Report::setGlobal(const QString& name, const QString& text) {
    globals_.insert(name.toLower(), text);
    for (auto& sub : subreports_) sub->setGlobal(name, text);
}

Report& Report::subreport(const QString& name) {
    auto it = subreports_.find(name.toLower());
    if (it == subreports_.end())
        throw db::Error(QStringLiteral("The report %1 has no subreport %2").arg(template_->name, name));
    return **it;
}

namespace {

// What a report's bands are evaluated from, for as long as its pages are
// painted, and the main query's rows still to read.
struct Evaluation : FlowSource {
    std::shared_ptr<const Template> definition;
    RunData data;
    std::optional<BandBuilder> builder;
    std::unique_ptr<db::RowStream> rows;  // while the statement has rows to give
    std::deque<db::Rows> ahead;           // read, not yet handed to the flow
    // The statement failed after the rows ahead: told once the layout reaches it.
    std::optional<db::Error> failure;
    std::chrono::steady_clock::duration lastFetch{};

    bool allRead() const { return !rows && ahead.empty(); }
    bool whole() const { return allRead() && !failure; }
    // A batch from the statement into `ahead`.
    void fetch() {
        db::Rows batch;
        bool more = false;
        try {
            more = rows->fetch(batch, std::size_t(Report::rowsPerRead()));
        } catch (const db::Error& error) {
            failure = error;
            rows.reset();
            return;
        }
        batch.shrinkToFit();
        if (!batch.empty()) ahead.push_back(std::move(batch));
        if (!more) rows.reset();
    }
    // Hands the flow's rows a batch: the oldest read ahead, else one read
    // now. False once the last is handed; a failure of the statement throws
    // once the rows read before it are handed.
    bool read() {
        if (ahead.empty() && rows) fetch();
        if (ahead.empty()) {
            if (failure) throw *failure;
            return false;
        }
        data.queries.front().rows.append(std::move(ahead.front()));
        ahead.pop_front();
        return !allRead() || failure;
    }
    bool grow(Flow& flow) override {
        const bool more = read();
        builder->extend(flow, !more);
        return more;
    }
    // No batch more is begun that would end past `until` if it took as long
    // as the last. A batch that crosses into a run the database sorts (a
    // station's patients by name) reads and sorts that whole run, so the
    // next after it waits for another turn.
    bool readAhead(std::chrono::steady_clock::time_point until) override {
        using Clock = std::chrono::steady_clock;
        if (!rows) return false;
        Clock::time_point now = Clock::now();
        do {
            const Clock::time_point started = now;
            fetch();
            now = Clock::now();
            lastFetch = now - started;
        } while (rows && now + lastFetch < until);
        return true;
    }
    bool reading() const override { return rows != nullptr; }
    std::size_t ready(const Flow& flow) const override { return builder->ready(flow); }
    void close() override {
        rows.reset();
        ahead.clear();
    }
};

// A subreport's flow outlives its builder: its bands are evaluated at once.
Flow evaluated(const BandBuilder& builder, Flow flow) {
    for (FlowEntry& entry : flow)
        if (const auto* ref = std::get_if<BandRef>(&entry)) entry = builder.evaluate(*ref);
    return flow;
}

}  // namespace

Document Report::begin(db::Connection& connection) const {
    static const bool fontsMapped = (ui::installFontSubstitutions(), true);
    (void)fontsMapped;
    auto held = std::make_shared<Evaluation>();
    held->definition = template_;
    held->data = RunData{runQueries(*template_, parameters_, globals_, connection, &held->rows), parameters_,
                         globals_, QDateTime::currentDateTime()};
    const bool more = held->read();
    const QDateTime now = held->data.now;
    // Subreports run on the same connection when their band is reached, all
    // of them within this call (a template with subreports reads every row
    // here): the builder kept for painting never calls this.
    held->builder.emplace(*template_, held->data, [&, now](const QString& name) -> Flow {
        const auto found = subreports_.constFind(name.toLower());
        if (found == subreports_.constEnd())
            throw db::Error(QStringLiteral("The report %1 has no subreport %2").arg(template_->name, name));
        const Report& sub = **found;
        RunData subRun{runQueries(*sub.template_, sub.parameters_, sub.globals_, connection), sub.parameters_,
                       sub.globals_, now};
        BandBuilder builder(*sub.template_, subRun, [](const QString&) { return Flow(); });
        Flow flow = builder.build();
        return evaluated(builder, std::move(flow));
    });
    if (more && (held->builder->pageBandsNeedEveryRow() || !template_->subreports.isEmpty()))
        while (held->read()) {
        }
    Flow flow;
    held->builder->open(flow);
    held->builder->extend(flow, held->whole());
    Document document;
    document.title = template_->name;
    FlowBand header = held->builder->pageHeader(), footer = held->builder->pageFooter();
    // The paginator takes the rest of the rows a batch a step, read then or
    // read ahead of its layout (Document::readAhead).
    std::shared_ptr<FlowSource> source;
    if (!held->whole()) source = held;
    document.layout = std::make_shared<Paginator>(
        std::move(flow), std::move(header), std::move(footer), template_->page,
        [held](const BandRef& ref) { return held->builder->evaluate(ref); }, std::move(source));
    document.layout->start(document);
    // The first page at once, whatever the report's length.
    while (document.pageCount() == 0 && document.layout->step(document, 32)) {
    }
    return document;
}

int Report::rowsPerRead() {
    return rowsPerReadSetting();
}

void Report::setRowsPerRead(int rows) {
    rowsPerReadSetting() = std::max(1, rows);
}

Document Report::run(db::Connection& connection) const {
    Document document = begin(connection);
    document.layOutAll();
    return document;
}

}  // namespace report
