/*
 * Keeps six editing actions in step with whichever QLineEdit has the keyboard focus. The
 * constructor creates the actions disabled, wires each trigger to the focused field and follows
 * the application's focus changes. follow() moves the textChanged and selectionChanged connections
 * to the new field. Every focus change, text or selection change, clipboard change and new history
 * ends in refresh(), which sets each action's enabled state. Undo and Redo fall back to the
 * History callbacks while no writable field is focused.
 */
#include "editactions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

namespace almarin {

namespace {

// Every action starts disabled, and refresh() enables it once the focused field allows it.
QAction* MakeAction(QWidget* owner, const char* name, const QString& caption, const QString& hint,
                    QKeySequence::StandardKey key)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(key);
    action->setEnabled(false);
    return action;
}

} // namespace

EditActions::EditActions(QWidget* owner)
    : QObject(owner),
      m_undo(MakeAction(owner, "EditUndo1", QStringLiteral("Отменит&ь"), QStringLiteral("Отменить"), QKeySequence::Undo)),
      m_redo(MakeAction(owner, "EditRedo1", QStringLiteral("Верну&ть"), QStringLiteral("Вернуть"), QKeySequence::Redo)),
      m_cut(MakeAction(owner, "EditCut1", QStringLiteral("Выре&зать"), QStringLiteral("Вырезать"), QKeySequence::Cut)),
      m_copy(MakeAction(owner, "EditCopy1", QStringLiteral("Копиров&ать"), QStringLiteral("Копировать"), QKeySequence::Copy)),
      m_paste(MakeAction(owner, "EditPaste1", QStringLiteral("&Вставить"), QStringLiteral("Вставить"), QKeySequence::Paste)),
      m_selectAll(MakeAction(owner, "EditSelectAll1", QStringLiteral("Вы&брать все..."), QStringLiteral("Выделить все"),
                             QKeySequence::SelectAll))
{
    // The standard copy keys include Ctrl+Insert, which belongs to Add here.
    m_undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    // Each setShortcut call replaces the whole list that the standard key gave in MakeAction, so
    // only these single keys remain.
    m_redo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    m_cut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    m_copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    m_paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    m_selectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));

    // A writable focused field does its own undo and redo; otherwise the window history acts, if
    // act is set, so a read-only field never blocks the history. refresh() runs after either path
    // so that both actions match the new state.
    const auto undoOrRedo = [this](bool undo) {
        if (QLineEdit* f = field(); f && !f->isReadOnly())
            undo ? f->undo() : f->redo();
        else if (m_history.act)
            m_history.act(undo);
        refresh();
    };
    connect(m_undo, &QAction::triggered, this, [undoOrRedo] { undoOrRedo(true); });
    connect(m_redo, &QAction::triggered, this, [undoOrRedo] { undoOrRedo(false); });
    // These four do nothing while no QLineEdit is focused; refresh() keeps them disabled then, so
    // their shortcuts do not fire.
    connect(m_cut, &QAction::triggered, this, [this] { if (QLineEdit* f = field()) f->cut(); });
    connect(m_copy, &QAction::triggered, this, [this] { if (QLineEdit* f = field()) f->copy(); });
    connect(m_paste, &QAction::triggered, this, [this] { if (QLineEdit* f = field()) f->paste(); });
    connect(m_selectAll, &QAction::triggered, this, [this] { if (QLineEdit* f = field()) f->selectAll(); });

    // The previous widget is ignored because follow() keeps its own pointer to the old field.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    if (QClipboard* clipboard = QApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &EditActions::refresh);
    // The focus held at construction is picked up at once, because focusChanged fires only on the
    // next change.
    follow(QApplication::focusWidget());
}

QLineEdit* EditActions::field() const
{
    // m_field is null once the object is gone, and the cast fails while the field is being
    // destroyed; both cases give nullptr.
    return qobject_cast<QLineEdit*>(m_field.data());
}

void EditActions::follow(QWidget* now)
{
    // Disconnecting the old field first stops it calling refresh() after it loses focus; otherwise
    // each new visit to the same field would add another pair of connections.
    if (QObject* old = m_field.data())
        disconnect(old, nullptr, this, nullptr);
    // A widget that is not a QLineEdit, or null, leaves no field tracked, so the actions fall back
    // to the history or stay disabled.
    QLineEdit* f = qobject_cast<QLineEdit*>(now);
    m_field = f;
    if (f) {
        connect(f, &QLineEdit::textChanged, this, &EditActions::refresh);
        connect(f, &QLineEdit::selectionChanged, this, &EditActions::refresh);
    }
    refresh();
}

void EditActions::setHistory(History history)
{
    m_history = std::move(history);
    refresh();
}

void EditActions::refresh()
{
    QLineEdit* f = field();
    const bool writable = f && !f->isReadOnly();
    const bool selected = f && f->hasSelectedText();
    // Fields in any echo mode other than Normal allow neither cut nor copy, so their text never
    // reaches the clipboard.
    const bool hidden = f && f->echoMode() != QLineEdit::Normal;
    const QMimeData* clip = QApplication::clipboard() ? QApplication::clipboard()->mimeData() : nullptr;
    // A History without available counts as having nothing to undo or redo.
    const auto history = [this](bool undo) { return m_history.available && m_history.available(undo); };
    // For a read-only field, or for none, Undo and Redo follow the history instead of the field.
    m_undo->setEnabled(writable ? f->isUndoAvailable() : history(true));
    m_redo->setEnabled(writable ? f->isRedoAvailable() : history(false));
    m_cut->setEnabled(writable && selected && !hidden);
    m_copy->setEnabled(selected && !hidden);
    m_paste->setEnabled(writable && clip && clip->hasText());
    // Select all needs only a field with some text, read-only fields included.
    m_selectAll->setEnabled(f && !f->text().isEmpty());
}

} // namespace almarin
