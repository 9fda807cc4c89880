// The letters a window offers with Alt: the underlined letter of each control
// the nurse sees (buttons, check boxes, group boxes, labels that lead to a
// box, tabs), so a test can say that every letter presses one control only.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>

// The letter after the single ampersand of a caption ("&&" is an ampersand
// shown as such), in capitals; a null QChar when the caption has none.
inline QChar accessKeyOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

// The captions shown in `window` with an access key, by letter.
inline QMap<QChar, QStringList> accessKeysShown(const QWidget* window) {
    QMap<QChar, QStringList> keys;
    const auto add = [&keys](const QString& caption) {
        const QChar key = accessKeyOf(caption);
        if (!key.isNull()) keys[key] << caption;
    };
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(window)) continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(child)) add(button->text());
        if (const auto* frame = qobject_cast<const QGroupBox*>(child)) add(frame->title());
        if (const auto* label = qobject_cast<const QLabel*>(child); label && label->buddy())
            add(label->text());
        if (const auto* tabs = qobject_cast<const QTabBar*>(child))
            for (int tab = 0; tab < tabs->count(); ++tab) add(tabs->tabText(tab));
    }
    return keys;
}

// The letters that more than one control of `window` shows, each with its
// captions: empty when every letter presses one control only.
inline QStringList accessKeyClashes(const QWidget* window) {
    QStringList clashes;
    const QMap<QChar, QStringList> keys = accessKeysShown(window);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (it.value().size() > 1)
            clashes << QString(it.key()) + QLatin1String(": ") + it.value().join(QLatin1String(", "));
    return clashes;
}

// Alt with the letter, sent where the focus is; then the moment a button
// pressed by its letter shows itself down, until it has clicked.
inline void pressAccessKey(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) return;
    const QPointer<QWidget> window = focused->window();
    QTest::keyClick(focused, key, Qt::AltModifier);
    // A button still down after the wait fails the test's own checks.
    (void)QTest::qWaitFor(
        [&window] {
            if (window.isNull()) return true;
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (button->isDown()) return false;
            return true;
        },
        5000);
}
