/*
 * A line edit and a "…" tool button in one borderless row; the button hands the injected browser
 * the window and the current name and takes any non-empty answer as the new file name.
 */
#include "filenameedit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <limits>

namespace almarin {

FileNameEdit::FileNameEdit(Browser browse, QWidget* parent)
    : QWidget(parent), m_field(new QLineEdit(this)), m_button(new QToolButton(this)), m_browse(std::move(browse))
{
    auto* layout = new QHBoxLayout(this);
    // Zero margins, so the pair lines up like a single field in a form.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_button);
    m_field->setClearButtonEnabled(true);
    // A file name from the settings file is kept whole, however long.
    m_field->setMaxLength(std::numeric_limits<int>::max());
    m_button->setText(QStringLiteral("…"));
    connect(m_button, &QToolButton::clicked, this, [this] {
        const QString chosen = m_browse(window(), fileName());
        // An empty answer is a cancel, and the typed name stays.
        if (!chosen.isEmpty())
            setFileName(chosen);
    });
}

QString FileNameEdit::fileName() const
{
    return m_field->text();
}

void FileNameEdit::setFileName(const QString& name)
{
    m_field->setText(name);
}

} // namespace almarin
