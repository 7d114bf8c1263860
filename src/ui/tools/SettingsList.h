#pragma once
// The property list of the settings dialog: a two-column view (label, value) over the rows of
// SettingEntries and the dialog's copy of the values. Headings are drawn apart; a click on a row
// edits its value in place, a number in an edit field and a choice in a drop-down list; a
// number the row refuses is told through the prompt and the old value stays.

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <utility>

#include "frame/settings/SettingValues.h"

class CPrompt;

class CSettingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CSettingsModel(CSettingValues& values, CPrompt& prompt, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The value column: the text typed for a number, the index chosen for a choice.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // True once after a typed number was refused.
    bool TakeRefusal() { return std::exchange(m_bRefused, false); }

private:
    CSettingValues& m_Values;
    CPrompt& m_Prompt;
    bool m_bRefused = false;
};

// The in-place editors: an edit field for numbers, a drop-down list for choices that takes the
// item as soon as it is picked.
class CSettingsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The editor open now, if any.
    QWidget* OpenEditor() const { return m_pEditor; }

protected:
    // Enter in a number's field takes the number and ends the edit, and goes no further: it does
    // not also press the dialog's "Да".
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    mutable QPointer<QWidget> m_pEditor;
};

class CSettingsList : public QTableView {
    Q_OBJECT
public:
    CSettingsList(CSettingValues& values, CPrompt& prompt, QWidget* parent);
    // The rectangle of a row's value, in the viewport (tests click there).
    QRect ValueRect(int row) const;
    // The size that shows every row, or as many as the height given allows.
    QSize ListSize(int maxHeight) const;
    // Takes the value of an editor still open; false when it was refused (the user is told).
    bool FinishEdit();
    // The in-place editor open now (an edit field or a drop-down list), or null.
    QWidget* OpenEditor() const;

private:
    CSettingsModel* m_pModel;
    CSettingsDelegate* m_pDelegate;
};
