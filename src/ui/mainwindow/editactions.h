#pragma once
// The standard editing actions (undo, redo, cut, copy, paste, select all).
// They act on the text field that has the keyboard focus and are enabled only
// while they can act on it. While no writable field has the focus, Undo and
// Redo act on the window's own history, when one is given.

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QLineEdit;
class QWidget;

namespace almarin {

class EditActions : public QObject {
    Q_OBJECT
public:
    explicit EditActions(QWidget* owner);

    QAction* undo() const { return m_undo; }
    QAction* redo() const { return m_redo; }
    QAction* cut() const { return m_cut; }
    QAction* copy() const { return m_copy; }
    QAction* paste() const { return m_paste; }
    QAction* selectAll() const { return m_selectAll; }

    // Re-reads what the focused field allows.
    void refresh();

    // What Undo and Redo do while no writable text field has the focus:
    // whether each can act, and acting (true: undo, false: redo).
    struct History {
        std::function<bool(bool undo)> available;
        std::function<void(bool undo)> act;
    };
    void setHistory(History history);

private:
    void follow(QWidget* now);

    QAction* m_undo;
    QAction* m_redo;
    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_selectAll;
    // The focused text field, held as an object: a field that is being
    // destroyed (focus moves away in its destructor) is no longer a QLineEdit.
    QLineEdit* field() const;
    QPointer<QObject> m_field;
    History m_history;
};

} // namespace almarin
