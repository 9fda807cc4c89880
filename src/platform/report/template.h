// A report template as read from its text file: parameters, queries, page,
// bands and the elements placed on them. Sizes are millimetres, as written.
#pragma once

#include "platform/db/value.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <memory>

namespace report {

enum class ParameterType { Text, Number, Date, Bit };

struct ParameterField {
    QString name;
    ParameterType type = ParameterType::Text;
};

struct Query {
    QString name;
    QString sql;  // T-SQL with {?Param} and {@Global} placeholders, and {Piece:Column} where read in pieces
    // The pieces its rows are read in, in order (the first column of each
    // row, compared where the query names {Piece:Column}); empty: read in one statement.
    QString piecesSql;
};

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class ElementKind { Text, Line, Box, Picture, Subreport };

struct Element {
    ElementKind kind = ElementKind::Text;
    double x = 0, y = 0, width = 0, height = 0;  // a line runs from (x, y) to (width, height)
    QString content;                             // text with placeholders, picture file or subreport name
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
    double penWidth = 0.2;
    QString fill;  // a box's fill colour, empty for none
};

struct Band {
    double height = 0;  // grows to fit wrapped text
    QVector<Element> elements;
};

struct Group {
    QString name;
    QString keyField;
    bool keepTogether = false;
    bool repeatHeader = false;  // the header is printed again atop each page the group runs onto
    Band header;
    Band footer;
};

struct PageSetup {
    double widthMm = 215.9;  // Letter
    double heightMm = 279.4;
    double left = 12.7, top = 12.7, right = 12.7, bottom = 12.7;
    double contentWidth() const { return widthMm - left - right; }
    double contentHeight() const { return heightMm - top - bottom; }
};

struct Template {
    QString name;
    QString folder;  // where pictures are found
    PageSetup page;
    FontSpec font;
    QVector<ParameterField> parameters;
    QVector<Query> queries;  // the first one feeds the detail band
    Band reportHeader;
    Band pageHeader;
    QVector<Group> groups;  // outermost first
    Band detail;
    Band reportFooter;
    Band pageFooter;
    QHash<QString, std::shared_ptr<Template>> subreports;  // by lower-case name
};

}  // namespace report
