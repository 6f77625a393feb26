/*
 * Builds the non-modal find dialog: a text field and the default button in the first row, and an
 * answer label across both columns below them. Pressing the button re-emits findRequested, which
 * the owner answers by reading text() and, when nothing matches, calling showNotFound(). An edit
 * to the field, or bringUp(), empties the answer again.
 */
#include "finddialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace almarin {

FindDialog::FindDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDialog1"));
    setModal(false);
    setSizeGripEnabled(false);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("FindEdit1"));
    m_field->setMinimumWidth(220);
    m_find = new QPushButton(QStringLiteral("Find next"), this);
    m_find->setObjectName(QStringLiteral("FindButton1"));
    m_find->setDefault(true);

    // The answer's line is kept free, so the dialog does not change its size.
    m_answer = new QLabel(this);
    m_answer->setObjectName(QStringLiteral("FindAnswer1"));
    // The label is given one text line of height while empty, so showing an answer does not grow
    // the dialog.
    m_answer->setMinimumHeight(m_answer->fontMetrics().height());

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_field, 0, 0);
    grid->addWidget(m_find, 0, 1);
    grid->addWidget(m_answer, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // SetFixedSize keeps the dialog at its layout's size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_find, &QPushButton::clicked, this, &FindDialog::findRequested);
    connect(m_field, &QLineEdit::textChanged, m_answer, &QLabel::clear);
}

QString FindDialog::text() const
{
    return m_field->text();
}

void FindDialog::bringUp()
{
    show();
    raise();
    activateWindow();
    m_field->setFocus();
    // The old search text is selected, so typing replaces it.
    m_field->selectAll();
    m_answer->clear();
}

void FindDialog::showNotFound(const QString& text)
{
    m_answer->setText(text);
}

} // namespace almarin
