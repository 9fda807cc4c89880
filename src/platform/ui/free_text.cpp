#include "free_text.h"

#include "whole_characters.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <climits>

namespace ui {

namespace {

constexpr int kNoLimit = 32767;  // a line box's own greatest length
const char* const kLimit = "wardLengthLimit";

const QChar kBlank(u' ');
const QChar kLineFeed(u'\n');

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar(0x85) || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// Characters that stand between words without being a line break.
bool isBlankControl(QChar c) {
    return c == u'\t' || c == u'\v' || c == u'\f';
}

// What a box keeps of one character: itself (a null QChar), a blank, a line
// feed, or nothing (an empty replacement).
struct Kept {
    bool same = true;
    QString replacement;
};

Kept keptOf(QChar c, bool severalLines) {
    if (isLineBreak(c)) {
        if (severalLines && c == kLineFeed) return {};
        return {false, QString(severalLines ? kLineFeed : kBlank)};
    }
    if (isBlankControl(c)) return {false, QString(kBlank)};
    if (c.category() == QChar::Other_Control) return {false, QString()};
    return {};
}

QString cleaned(const QString& text, bool severalLines) {
    qsizetype at = 0;
    while (at < text.size() && keptOf(text.at(at), severalLines).same) ++at;
    if (at == text.size()) return text;
    QString kept = text.left(at);
    kept.reserve(text.size());
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        // A CR LF pair is one line break, as a Windows box writes it.
        if (c == u'\r' && at + 1 < text.size() && text.at(at + 1) == kLineFeed) continue;
        const Kept k = keptOf(c, severalLines);
        if (k.same)
            kept.append(c);
        else
            kept.append(k.replacement);
    }
    return kept;
}

// What a text box (several lines, plain or rich) held after its last change,
// for telling an edit's own text from what was there before.
template <class Box>
class HeldText : public QObject {
public:
    explicit HeldText(Box* box) : QObject(box), box_(box), held_(box->toPlainText()) {
        setObjectName(QLatin1String(kLimit));
        connect(box, &Box::textChanged, this, &HeldText::fit);
    }

    void fit() {
        // The edits below change the text again: one pass holds them all.
        if (fitting_) return;
        fitting_ = true;
        keepFreeText();
        const int limit = box_->property(kLimit).toInt();
        const Overflow over = overflowOf(held_, box_->toPlainText(), limit > 0 ? limit : INT_MAX);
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
    // The plain text has one position per character of the document, a line
    // break included; the document has already made each CR LF, CR or LF one
    // line break.
    void keepFreeText() {
        const QString text = box_->toPlainText();
        QTextCursor cursor(box_->document());
        bool editing = false;
        for (qsizetype at = text.size(); at-- > 0;) {
            const Kept k = keptOf(text.at(at), true);
            if (k.same) continue;
            if (!editing) cursor.beginEditBlock();
            editing = true;
            cursor.setPosition(int(at));
            cursor.setPosition(int(at + 1), QTextCursor::KeepAnchor);
            if (k.replacement.isEmpty())
                cursor.removeSelectedText();
            else
                cursor.insertText(k.replacement);
        }
        if (editing) cursor.endEditBlock();
    }

    Box* box_;
    QString held_;
    bool fitting_ = false;
};

template <class Box>
HeldText<Box>* heldTextOf(Box* box) {
    return static_cast<HeldText<Box>*>(
        box->template findChild<QObject*>(QLatin1String(kLimit), Qt::FindDirectChildrenOnly));
}

template <class Box>
void holdText(Box* box, int maxLength) {
    box->setProperty(kLimit, maxLength);
    HeldText<Box>* held = heldTextOf(box);
    if (held == nullptr) held = new HeldText<Box>(box);
    held->fit();
}

// A line box's rule; its limit too: the box's own maxLength would cut a paste
// anywhere, between an emoji's halves or a letter and its accent.
class FreeTextValidator : public QValidator {
public:
    FreeTextValidator(QLineEdit* box, int limit) : QValidator(box), limit_(limit), held_(box->text()) {}

    void setLimit(int limit) { limit_ = limit; }

    State validate(QString& input, int& pos) const override {
        const QString kept = oneLineText(input);
        if (kept != input) {
            pos = int(std::min(oneLineText(input.left(pos)).size(), kept.size()));
            input = kept;
        }
        const Overflow over = overflowOf(held_, input, limit_ > 0 ? limit_ : kNoLimit);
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

FreeTextValidator* ruleOf(QLineEdit* box) {
    return dynamic_cast<FreeTextValidator*>(const_cast<QValidator*>(box->validator()));
}

void holdLine(QLineEdit* box, int maxLength) {
    if (FreeTextValidator* rule = ruleOf(box))
        rule->setLimit(maxLength);
    else
        box->setValidator(new FreeTextValidator(box, maxLength));
    box->setMaxLength(kNoLimit);
    // Text set before the rule is held to it as well.
    QString text = box->text();
    int pos = box->cursorPosition();
    box->validator()->validate(text, pos);
    if (text != box->text()) box->setText(text);
}

}  // namespace

QString oneLineText(const QString& text) {
    return cleaned(text, false);
}

QString severalLineText(const QString& text) {
    return cleaned(text, true);
}

void freeText(QLineEdit* box) {
    if (ruleOf(box) != nullptr) return;
    holdLine(box, box->maxLength() < kNoLimit ? box->maxLength() : 0);
}

void freeText(QPlainTextEdit* box) {
    if (heldTextOf(box) == nullptr) holdText(box, 0);
}

void freeText(QTextEdit* box) {
    if (heldTextOf(box) == nullptr) holdText(box, 0);
}

void freeTextBoxes(QWidget* root) {
    for (QLineEdit* box : root->findChildren<QLineEdit*>())
        if (box->validator() == nullptr || ruleOf(box) != nullptr) freeText(box);
    for (QPlainTextEdit* box : root->findChildren<QPlainTextEdit*>()) freeText(box);
    // A locked rich box shows a result laid out for reading; nothing typed in it is kept.
    for (QTextEdit* box : root->findChildren<QTextEdit*>())
        if (!box->isReadOnly()) freeText(box);
}

void limitLength(QPlainTextEdit* box, int maxLength) {
    holdText(box, maxLength);
}

void limitLength(QLineEdit* box, int maxLength) {
    holdLine(box, maxLength);
}

}  // namespace ui
