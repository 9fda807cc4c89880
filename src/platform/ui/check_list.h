// The check-box list of the exam lists (VB's ListBox with check boxes and
// Sorted on): lines kept in the order of their text, each with a tick box.
// Only the nurse ticks: a click or the space bar on a line toggles its box
// and raises Click; code never sets a tick, and adding or removing a line
// raises nothing, so a refused tick is taken back by removing the line and
// adding its text again.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <vector>

namespace ui {

class CheckListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Puts the line in its sorted place, unticked; the position it took.
    int AddItem(const QString& text);
    void RemoveItem(int index);  // VbError 381 outside the list
    void Clear();
    int ListCount() const { return int(lines_.size()); }
    QString List(int index) const;
    bool Selected(int index) const;
    void toggle(int index);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Line {
        QString text;
        bool ticked = false;
    };
    void checkIndex(int index) const;
    std::vector<Line> lines_;
};

class CheckList : public QListView {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);

    int AddItem(const QString& text) { return model_.AddItem(text); }
    void RemoveItem(int index) { model_.RemoveItem(index); }
    void Clear() { model_.Clear(); }
    int ListCount() const { return model_.ListCount(); }
    QString List(int index) const { return model_.List(index); }
    bool Selected(int index) const { return model_.Selected(index); }
    // The line last clicked; -1 when none.
    int ListIndex() const;
    void Refresh() { viewport()->update(); }
    const CheckListModel& lines() const { return model_; }

    // What the nurse's click does: the line becomes current, its box turns and Click follows.
    void clickLine(int index);

Q_SIGNALS:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CheckListModel model_;
};

}  // namespace ui
