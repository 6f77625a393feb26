#include "finddialog.h"

#include <QHBoxLayout>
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

    auto* row = new QHBoxLayout(this);
    row->addWidget(m_field, 1);
    row->addWidget(m_find);
    row->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_find, &QPushButton::clicked, this, &FindDialog::findRequested);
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
    m_field->selectAll();
}

} // namespace almarin
