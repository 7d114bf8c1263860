/*
 * Shows SettingEntries as a two-column table, label and value, through a model, a delegate and the
 * view. Headings are bold, span both columns and cannot be edited. The delegate opens a line edit,
 * or a combo box for choices, and remembers it. Its commit reaches setData, which passes the value
 * to ChooseSetting or EnterSetting. A text refused by EnterSetting sets m_bRefused and shows its
 * message later. FinishEdit lets the dialog commit an open editor and learn whether that commit
 * was refused.
 */
#include "ui/tools/SettingsList.h"

#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>

#include "core/Prompt.h"
#include "frame/settings/SettingEntries.h"
#include "ui/ports/QtText.h"

namespace {

constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;

// Rows map straight onto SettingEntries indices; at() throws for a row outside the list.
const CSettingEntry& EntryOf(const QModelIndex& index) { return SettingEntries().at(static_cast<size_t>(index.row())); }

bool IsHeading(const QModelIndex& index) { return EntryOf(index).m_eKind == ESettingKind::Heading; }

}  // namespace

CSettingsModel::CSettingsModel(CSettingValues& values, CPrompt& prompt, QObject* parent)
    : QAbstractTableModel(parent), m_Values(values), m_Prompt(prompt) {}

int CSettingsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(SettingEntries().size());
}

int CSettingsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant CSettingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const CSettingEntry& entry = EntryOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return ToQt(index.column() == kLabelColumn ? entry.m_strLabel : SettingText(entry, m_Values));
    case Qt::EditRole:
        if (index.column() != kValueColumn) return {};
        // A choice's edit value is its index, which setEditorData uses as the combo's current
        // index.
        if (entry.m_eKind == ESettingKind::Choice) return SettingChoice(entry, m_Values);
        return ToQt(SettingText(entry, m_Values));
    case Qt::FontRole:
        if (IsHeading(index)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        if (IsHeading(index)) return QPalette().brush(QPalette::AlternateBase);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags CSettingsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the value cell of a non-heading row is editable; the click handler checks this flag.
    if (index.column() == kValueColumn && !IsHeading(index)) flags |= Qt::ItemIsEditable;
    return flags;
}

bool CSettingsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != kValueColumn || role != Qt::EditRole) return false;
    const CSettingEntry& entry = EntryOf(index);
    if (entry.m_eKind == ESettingKind::Choice) {
        // A refused choice returns false without a message and without setting m_bRefused.
        if (!ChooseSetting(entry, m_Values, value.toInt())) return false;
    } else {
        const std::string message = EnterSetting(entry, m_Values, FromQt(value.toString()));
        if (!message.empty()) {
            m_bRefused = true;
            // Told once the editor has closed, so the message box does not take its focus and
            // make it commit again.
            QTimer::singleShot(0, this, [this, message] { m_Prompt.Inform(message, kProgramCaption, EPromptIcon::Warning); });
            return false;
        }
    }
    // Only the changed cell is redrawn.
    emit dataChanged(index, index);
    return true;
}

QWidget* CSettingsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const CSettingEntry& entry = EntryOf(index);
    if (entry.m_eKind != ESettingKind::Choice) {
        // The editor is remembered so OpenEditor can hand it to FinishEdit.
        m_pEditor = new QLineEdit(parent);
        return m_pEditor;
    }
    auto* combo = new QComboBox(parent);
    m_pEditor = combo;
    for (const std::string& choice : entry.m_Choices) combo->addItem(ToQt(choice));
    // The choice is taken as soon as it is picked.
    connect(combo, &QComboBox::activated, this, [this, combo] {
        // The casts are needed because createEditor is const and signals cannot be emitted from a
        // const object.
        emit const_cast<CSettingsDelegate*>(this)->commitData(combo);
        emit const_cast<CSettingsDelegate*>(this)->closeEditor(combo);
    });
    // The popup opens on the next event loop pass, after the view has placed and shown the combo.
    QTimer::singleShot(0, combo, &QComboBox::showPopup);
    return combo;
}

bool CSettingsDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return or Enter in a line edit commits and closes with no hint, so the current cell
        // stays. Returning true swallows the key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit commitData(edit);
            emit closeEditor(edit, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void CSettingsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(index.data(Qt::EditRole).toInt());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(index.data(Qt::EditRole).toString());
        // The whole text is selected, so typing replaces it.
        edit->selectAll();
    }
}

void CSettingsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // setData's default role is EditRole, the only role the model accepts.
    if (auto* combo = qobject_cast<QComboBox*>(editor)) model->setData(index, combo->currentIndex());
    else if (auto* edit = qobject_cast<QLineEdit*>(editor)) model->setData(index, edit->text());
}

CSettingsList::CSettingsList(CSettingValues& values, CPrompt& prompt, QWidget* parent)
    : QTableView(parent), m_pModel(new CSettingsModel(values, prompt, this)), m_pDelegate(new CSettingsDelegate(this)) {
    setModel(m_pModel);
    setItemDelegate(m_pDelegate);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows have a fixed height, so ListSize's sum of row heights does not change after layout.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Compact rows, with room for the in-place editors.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Clicks are handled below; F2 or typing edits the current row.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    // The label column is sized to its texts before the last column is set to stretch over the
    // rest.
    resizeColumnToContents(kLabelColumn);
    horizontalHeader()->setStretchLastSection(true);
    // Headings span the row: they have no value.
    const std::vector<CSettingEntry>& entries = SettingEntries();
    for (size_t row = 0; row < entries.size(); ++row)
        if (entries[row].m_eKind == ESettingKind::Heading) setSpan(static_cast<int>(row), kLabelColumn, 1, 2);
    // A click on a row edits its value.
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        const QModelIndex value = index.siblingAtColumn(kValueColumn);
        // A heading's value index is not editable, so clicks on headings do nothing.
        if (value.flags() & Qt::ItemIsEditable) {
            setCurrentIndex(value);
            edit(value);
        }
    });
    setCurrentIndex(model()->index(0, kValueColumn));
}

QWidget* CSettingsList::OpenEditor() const {
    // The delegate's remembered editor counts only while the view is editing.
    return state() == QAbstractItemView::EditingState ? m_pDelegate->OpenEditor() : nullptr;
}

bool CSettingsList::FinishEdit() {
    // The result of this first call is dropped, so only the second call, made after this commit,
    // decides the answer.
    m_pModel->TakeRefusal();
    if (QWidget* editor = OpenEditor()) {
        // The view's commitData runs the delegate's setModelData, and so the model's setData.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return !m_pModel->TakeRefusal();
}

QRect CSettingsList::ValueRect(int row) const { return visualRect(model()->index(row, kValueColumn)); }

// With 20 rows of 25 pixels and a 1-pixel frame, height is 502. If maxHeight is 400, a scroll
// bar's width is added and the height becomes 400.
QSize CSettingsList::ListSize(int maxHeight) const {
    const int rows = model()->rowCount();
    const int frame = 2 * frameWidth();
    int height = frame;
    for (int row = 0; row < rows; ++row) height += rowHeight(row);
    const int scrollBar = height > maxHeight ? verticalScrollBar()->sizeHint().width() : 0;
    // The value column takes the widest value text or choice.
    int valueWidth = 0;
    for (const CSettingEntry& entry : SettingEntries())
        for (const std::string& choice : entry.m_Choices)
            valueWidth = std::max(valueWidth, fontMetrics().horizontalAdvance(ToQt(choice)));
    // The value column is the widest choice plus 48 pixels, but never narrower than "00000.000"
    // plus 24.
    valueWidth = std::max(valueWidth + 48, fontMetrics().horizontalAdvance(QStringLiteral("00000.000")) + 24);
    return {columnWidth(kLabelColumn) + valueWidth + scrollBar + frame, std::min(height, maxHeight)};
}
