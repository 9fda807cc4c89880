#include "whole_characters.h"

#include "key_filters.h"

#include <algorithm>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QValidator>

namespace ui {

namespace {

// The last boundary between whole characters at or before `at`.
qsizetype wholeAtOrBefore(const QString& text, qsizetype at) {
    if (at >= text.size()) return text.size();
    if (at <= 0) return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    if (finder.isAtBoundary()) return at;
    return std::max<qsizetype>(0, finder.toPreviousBoundary());
}

bool splitsPair(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

}  // namespace

QString leftWhole(const QString& text, int width) {
    if (width <= 0) return QString();
    if (text.size() <= width) return text;
    return text.left(wholeAtOrBefore(text, width));
}

Overflow overflowOf(const QString& before, const QString& after, int limit) {
    if (after.size() <= limit) return {};
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix)) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    // An emoji replaced by another shares its first half with it: the edit starts at the pair.
    if (splitsPair(after, prefix)) --prefix;
    if (splitsPair(after, after.size() - suffix)) --suffix;
    const qsizetype room = limit - prefix - suffix;
    if (room < 0) {
        const qsizetype keep = wholeAtOrBefore(after, std::max(0, limit));
        return {keep, after.size() - keep};
    }
    // A mark typed onto a letter already there joins it: the mark alone is taken back.
    const qsizetype keep = std::max(prefix, wholeAtOrBefore(after, prefix + room));
    return {keep, after.size() - suffix - keep};
}

namespace {

const char* const kLimit = "wardLengthLimit";

// A NUL, a Tab or an escape pasted into free text is nothing the nurse can
// see, and the server would refuse or keep it; a several-line box keeps its
// line breaks only.
bool isStrayControl(QChar c, bool keepLineBreaks) {
    return c.category() == QChar::Other_Control && !(keepLineBreaks && c == QLatin1Char('\n'));
}

// What a several-line box held after its last change, for telling an edit's
// own text from what was there before.
class HeldText : public QObject {
public:
    explicit HeldText(QPlainTextEdit* box) : QObject(box), box_(box), held_(box->toPlainText()) {
        setObjectName(QLatin1String(kLimit));
        connect(box, &QPlainTextEdit::textChanged, this, &HeldText::fit);
    }

    void fit() {
        // The edits below change the text again: one pass holds them all.
        if (fitting_) return;
        fitting_ = true;
        dropControls();
        const int limit = box_->property(kLimit).toInt();
        const Overflow over = overflowOf(held_, box_->toPlainText(), limit);
        if (over.length > 0) {
            // Taken back where it came in, as a line box refuses it; the undo history stays whole.
            QTextCursor cursor(box_->document());
            cursor.setPosition(int(over.start));
            cursor.setPosition(int(over.start + over.length), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            box_->setTextCursor(cursor);
        }
        held_ = box_->toPlainText();
        fitting_ = false;
    }

private:
    // The plain text has one position per character of the document, a line break included.
    void dropControls() {
        const QString text = box_->toPlainText();
        QTextCursor cursor(box_->document());
        bool editing = false;
        for (qsizetype at = text.size(); at-- > 0;) {
            if (!isStrayControl(text.at(at), true)) continue;
            if (!editing) cursor.beginEditBlock();
            editing = true;
            cursor.setPosition(int(at));
            cursor.setPosition(int(at + 1), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        if (editing) cursor.endEditBlock();
    }

    QPlainTextEdit* box_;
    QString held_;
    bool fitting_ = false;
};

// A line box's limit: the box's own maxLength would cut a paste anywhere,
// between an emoji's halves or a letter and its accent.
class LengthValidator : public QValidator {
public:
    LengthValidator(QLineEdit* box, int limit) : QValidator(box), limit_(limit), held_(box->text()) {}

    void setLimit(int limit) { limit_ = limit; }

    State validate(QString& input, int& pos) const override {
        for (qsizetype at = input.size(); at-- > 0;) {
            if (!isStrayControl(input.at(at), false)) continue;
            input.remove(at, 1);
            if (at < pos) --pos;
        }
        const Overflow over = overflowOf(held_, input, limit_);
        if (over.length > 0) {
            input.remove(over.start, over.length);
            pos = int(over.start);
        }
        held_ = input;
        return Acceptable;
    }

private:
    int limit_;
    mutable QString held_;
};

}  // namespace

void limitLength(QPlainTextEdit* box, int maxLength) {
    box->setProperty(kLimit, maxLength);
    auto* held = box->findChild<HeldText*>(QLatin1String(kLimit), Qt::FindDirectChildrenOnly);
    if (held == nullptr) held = new HeldText(box);
    held->fit();
}

void limitLength(QLineEdit* box, int maxLength) {
    box->setMaxLength(32767);
    if (auto* limit = dynamic_cast<LengthValidator*>(const_cast<QValidator*>(box->validator()))) {
        limit->setLimit(maxLength);
    } else {
        box->setValidator(new LengthValidator(box, maxLength));
    }
    // Text set before the limit is held to it as well.
    QString text = box->text();
    int pos = box->cursorPosition();
    box->validator()->validate(text, pos);
    if (text != box->text()) box->setText(text);
}

}  // namespace ui
