#pragma once
// The small windows of the exchange with other programs: the question before
// an import with its options (living persons only, leaving out those marked
// private, one more folder for photographs) and the birthday export's reminder.

#include "core/texts/texts.h"
#include "platform.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace almarin {

class ImportQuestionDialog : public QDialog {
    Q_OBJECT
public:
    // `chooseFolder` asks for the extra photo folder (empty: cancelled).
    ImportQuestionDialog(QWidget* parent, const ImportQuestion& question, const Texts& texts,
                         std::function<QString()> chooseFolder);
    ImportOptions options() const;

private:
    void chooseFolder();

    ImportOptions m_options;
    std::function<QString()> m_chooseFolder;
    QCheckBox* m_living = nullptr;
    QCheckBox* m_private = nullptr;
    QCheckBox* m_useFolder = nullptr;
    QLineEdit* m_folder = nullptr;
};

class BirthdayExportDialog : public QDialog {
    Q_OBJECT
public:
    BirthdayExportDialog(QWidget* parent, int reminderDays, const Texts& texts);
    // 0: no reminder.
    int reminderDays() const;

private:
    QCheckBox* m_remind = nullptr;
    QSpinBox* m_days = nullptr;
};

} // namespace almarin
