#pragma once
// The standard editing actions (undo, cut, copy, paste, select all). They act
// on the text field that has the keyboard focus and are enabled only while
// they can act on it.

#include <QObject>
#include <QPointer>

class QAction;
class QLineEdit;
class QWidget;

namespace almarin {

class EditActions : public QObject {
    Q_OBJECT
public:
    explicit EditActions(QWidget* owner);

    QAction* undo() const { return m_undo; }
    QAction* cut() const { return m_cut; }
    QAction* copy() const { return m_copy; }
    QAction* paste() const { return m_paste; }
    QAction* selectAll() const { return m_selectAll; }

    // Re-reads what the focused field allows.
    void refresh();

private:
    void follow(QWidget* now);

    QAction* m_undo;
    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_selectAll;
    QPointer<QLineEdit> m_field;
};

} // namespace almarin
